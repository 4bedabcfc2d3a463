// SPDX-License-Identifier: GPL-3.0-or-later
#include "rds/rdslogline.h"

namespace {

// These are the offsets of A, B, C and D as RdsBlock numbers them; C' (3) replaces C in version B.
constexpr int Offsets[4] = {0, 1, 2, 4};
constexpr int CPrime = 3;

// One block word: four hex digits, or "----". -1: missing, -2: not a word.
int word(const QByteArray& token)
{
    if (token == "----")
        return -1;
    if (token.size() != 4)
        return -2;
    bool ok = false;
    const int value = token.toInt(&ok, 16);
    return ok ? value : -2;
}

} // namespace

bool RdsLogLine::parse(const QByteArray& line, QList<RdsBlock>* blocks)
{
    QList<QByteArray> tokens = line.simplified().split(' ');
    // Sixteen digits run together are split into four words, which are put back in front.
    if (!tokens.isEmpty() && tokens.first().size() == 16) {
        const QByteArray run = tokens.takeFirst();
        for (int i = 3; i >= 0; --i)
            tokens.prepend(run.mid(i * 4, 4));
    }
    if (tokens.size() < 4)
        return false;
    int words[4];
    for (int i = 0; i < 4; ++i) {
        words[i] = word(tokens.at(i));
        if (words[i] == -2)
            return false;
    }
    // A fifth token that is itself a word means the line is no single group; a time stamp in that
    // place is accepted.
    if (tokens.size() > 4 && word(tokens.at(4)) != -2)
        return false; // more than four words: not a group
    // A missing block B counts as version A.
    const bool versionB = words[1] >= 0 && (words[1] & 0x0800);
    QList<RdsBlock> out;
    for (int i = 0; i < 4; ++i) {
        RdsBlock b;
        // A missing word becomes data 0, marked uncorrectable.
        b.data = quint16(qMax(words[i], 0));
        b.offset = quint8(i == 2 && versionB ? CPrime : Offsets[i]);
        b.uncorrectable = words[i] < 0;
        out.append(b);
    }
    *blocks = out;
    return true;
}
