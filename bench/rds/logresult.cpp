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

bool isMix(const QString& shown, const QStringList& values)
{
    QStringList padded;
    for (const QString& v : values) {
        if (v.trimmed() == shown.trimmed())
            return false;
        padded << v.leftJustified(8, ' ', true);
    }
    const QString target = shown.leftJustified(8, ' ', true);
    for (const QString& a : padded) {
        for (const QString& b : padded) {
            if (a == b)
                continue;
            for (int mask = 1; mask < 15; ++mask) {
                QString mixed;
                for (int seg = 0; seg < 4; ++seg)
                    mixed += (mask >> seg & 1 ? b : a).mid(seg * 2, 2);
                if (mixed.trimmed() == target.trimmed())
                    return true;
            }
        }
    }
    return false;
}
