// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rds/rdsblock.h"

#include <QByteArray>
#include <QList>
#include <QVector>

// The RDS groups a station sends over and over, as blocks A, B, C, D: its
// name (PS) in four groups 0A, with its alternative frequencies in their
// block C (method A: the count, then two a group, a filler after an odd
// last one; rounds repeat until the cycle ends on a whole round), and its
// RadioText in groups 2A, two of them after every round of the name until
// the text has gone out whole (a text shorter than 64 characters ends with
// a carriage return). Characters are
// bytes of the RDS character table, which matches ASCII for the printable
// ones.
class RdsStationGroups
{
public:
    // `afKHz`: alternative frequencies, 87600 to 107900 kHz (up to 25).
    RdsStationGroups(quint16 pi, const QByteArray& ps, const QByteArray& rt = QByteArray(), int pty = 0,
                     const QList<int>& afKHz = {});

    // One whole cycle: every segment of the name and of the text.
    const QList<RdsBlock>& cycle() const { return m_blocks; }

private:
    void group(quint16 b, quint16 c, quint16 d);

    quint16 m_pi;
    QList<RdsBlock> m_blocks;
};
