// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/rds/logresult.h"

#include "rds/rdsdecoder.h"
#include "rds/rdslogline.h"

#include <QFile>

bool LogResult::run(const QString& path)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    RdsDecoder decoder;
    QList<RdsBlock> blocks;
    while (!in.atEnd()) {
        if (!RdsLogLine::parse(in.readLine(), &blocks))
            continue;
        for (const RdsBlock& b : blocks)
            decoder.pushBlock(b);
        ++groups;
        const RdsStation& s = decoder.station();
        if (s.psValid) {
            ps.insert(s.ps.trimmed());
            if (firstPs < 0)
                firstPs = groups;
        }
        if (s.rtValid) {
            rt.insert(s.rt.trimmed());
            if (firstRt < 0)
                firstRt = groups;
        }
    }
    return true;
}

namespace {

// Every way `value` (stored without its blanks) can have stood in the
// eight characters of a name: a name may begin with blanks.
QStringList placements(const QString& value)
{
    QStringList out;
    const QString v = value.trimmed().left(8);
    for (int lead = 0; lead + v.size() <= 8; ++lead)
        out << (QString(lead, ' ') + v).leftJustified(8, ' ');
    return out;
}

} // namespace

bool isMix(const QString& shown, const QStringList& values)
{
    const QString target = shown.trimmed();
    QList<QStringList> placed;
    for (const QString& v : values) {
        if (v.trimmed() == target)
            return false;
        placed << placements(v);
    }
    for (int i = 0; i < placed.size(); ++i) {
        for (int j = 0; j < placed.size(); ++j) {
            if (i == j)
                continue;
            for (const QString& a : placed[i]) {
                for (const QString& b : placed[j]) {
                    for (int mask = 1; mask < 15; ++mask) {
                        QString mixed;
                        for (int seg = 0; seg < 4; ++seg)
                            mixed += (mask >> seg & 1 ? b : a).mid(seg * 2, 2);
                        if (mixed.trimmed() == target)
                            return true;
                    }
                }
            }
        }
    }
    return false;
}
