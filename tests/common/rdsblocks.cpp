// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/common/rdsblocks.h"

#include "rds/rdsreception.h"
#include "rds/rdsstationgroups.h"

// The groups are built once, and cycle() is appended `cycles` times; cycles 0 gives an empty list.
QList<RdsBlock> rdsblocks::station(const QByteArray& ps, const QByteArray& rt, int cycles, quint16 pi,
                                   int pty)
{
    const RdsStationGroups groups(pi, ps, rt, pty);
    QList<RdsBlock> out;
    for (int n = 0; n < cycles; ++n)
        out += groups.cycle();
    return out;
}

void rdsblocks::hear(const QList<RdsBlock>& blocks)
{
    // Blocks reach the shared reception one by one, in list order.
    for (const RdsBlock& b : blocks)
        RdsReception::instance().push(b);
}
