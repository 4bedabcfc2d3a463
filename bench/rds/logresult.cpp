// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/rds/logresult.h"

#include "rds/rdsdecoder.h"
#include "rds/rdslogline.h"

#include <QFile>
#include <QHash>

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
    if (target.isEmpty() || target.size() > 8)
        return false;
    // Which values could have sent each two characters at each segment.
    QHash<QString, QSet<int>> at[4];
    for (int i = 0; i < values.size(); ++i) {
        if (values[i].trimmed() == target)
            return false;
        for (const QString& p : placements(values[i])) {
            for (int seg = 0; seg < 4; ++seg)
                at[seg][p.mid(seg * 2, 2)].insert(i);
        }
    }
    // Pieced from them, and not from one alone (a name shifting through
    // the eight places, as scrolling names do, is no mix).
    for (const QString& p : placements(target)) {
        QSet<int> common = at[0].value(p.mid(0, 2));
        bool pieced = !common.isEmpty();
        for (int seg = 1; seg < 4 && pieced; ++seg) {
            const QSet<int> from = at[seg].value(p.mid(seg * 2, 2));
            pieced = !from.isEmpty();
            common &= from;
        }
        if (pieced && common.isEmpty())
            return true;
    }
    return false;
}

bool isDamaged(const QString& shown, const QStringList& values)
{
    const QString target = shown.trimmed();
    for (const QString& v : values) {
        const QString value = v.trimmed();
        if (value == target)
            return false;
    }
    for (const QString& v : values) {
        const QString value = v.trimmed();
        if (value.size() != target.size())
            continue;
        int differ = 0;
        for (int i = 0; i < value.size(); ++i)
            differ += value.at(i) != target.at(i);
        if (differ <= 2)
            return true;
    }
    return false;
}
