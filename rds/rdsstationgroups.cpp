// SPDX-License-Identifier: GPL-3.0-or-later
#include "rds/rdsstationgroups.h"

namespace {

quint16 word(const QByteArray& text, int at)
{
    // The first byte goes in the high eight bits, the second in the low.
    return quint16((quint8(text.at(at)) << 8) | quint8(text.at(at + 1)));
}

// Block C of the groups 0A, one round of the list: the count with the first
// frequency, then pairs; 0xE0CD (none) without a list.
QVector<quint16> afWords(const QList<int>& afKHz)
{
    QVector<int> codes;
    for (const int kHz : afKHz) {
        // Integer division truncates: 87600 and 87650 both give 1, 107900 gives 204; codes outside
        // 1 to 204 and any after the 25th are dropped.
        const int code = (kHz - 87500) / 100;
        if (code >= 1 && code <= 204 && codes.size() < 25)
            codes << code;
    }
    if (codes.isEmpty())
        return {0xe0cd};
    // The count goes in the high byte: codes 1, 5, 9 give 0xE301 then 0x0509, while codes 1, 5
    // give 0xE201 then 0x05CD, the filler closing the odd last pair.
    QVector<quint16> out{quint16(((224 + codes.size()) << 8) | codes[0])};
    for (int i = 1; i < codes.size(); i += 2)
        out << quint16((codes[i] << 8) | (i + 1 < codes.size() ? codes[i + 1] : 0xcd));
    return out;
}

} // namespace

RdsStationGroups::RdsStationGroups(quint16 pi, const QByteArray& ps, const QByteArray& rt, int pty,
                                   const QList<int>& afKHz)
    : m_pi(pi)
{
    const QVector<quint16> af = afWords(afKHz);
    int nextAf = 0;
    const QByteArray name = ps.leftJustified(8, ' ', true);
    QByteArray text = rt.left(64);
    // A 10-character text becomes 11 with the carriage return, then 12 with one blank, making
    // three segments.
    if (!text.isEmpty() && text.size() < 64)
        text += '\r';
    while (text.size() % 4)
        text += ' ';
    const quint16 ptyBits = quint16((pty & 0x1f) << 5);
    const int textSegments = int(text.size() / 4);
    int next = 0;
    // Each round takes four AF words, so with three words the loop runs until 4k is a multiple of
    // 3, i.e. three rounds, even after the text is done.
    do {
        // Group 0A: music.
        for (int seg = 0; seg < 4; ++seg) {
            // Block B holds the PTY, the music bit 0x0008 and the segment address in its low two
            // bits.
            group(quint16(ptyBits | 0x0008 | seg), af[nextAf], word(name, seg * 2));
            nextAf = (nextAf + 1) % int(af.size());
        }
        for (int n = 0; n < 2 && next < textSegments; ++n, ++next)
            group(quint16((2 << 12) | ptyBits | next), word(text, next * 4), word(text, next * 4 + 2));
    } while (next < textSegments || nextAf != 0);
}

void RdsStationGroups::group(quint16 b, quint16 c, quint16 d)
{
    m_blocks.append({m_pi, 0, false, false});
    m_blocks.append({b, 1, false, false});
    m_blocks.append({c, 2, false, false});
    m_blocks.append({d, 4, false, false});
}
