// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dsp/rdsrawblock.h"
#include "rds/rdsblock.h"

#include <QString>
#include <QVector>

// A minimal reading of RDS blocks for the tests, independent of the radio's
// own decoder: whole groups only (A, B, C or C', D in order, none
// uncorrectable), PI from block A, the name from groups 0A and the text from
// groups 2A.
struct RdsGroups
{
    void push(const RdsRawBlock& block);
    void push(const RdsBlock& block)
    {
        push(RdsRawBlock{block.data, block.offset, block.corrected, block.uncorrectable});
    }

    int groups = 0;
    int usableBlocks = 0;
    QVector<quint16> pis;
    QString ps = QString(8, QChar('?'));
    QString rt = QString(64, QChar('?'));

private:
    QVector<RdsRawBlock> m_current;
};
