// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rds/rdsblock.h"
#include "rds/rdsdecoder.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QVector>

// RDS groups as stations send them, and what a decoder shows of them, for
// the RDS tests.
namespace rdsfixture {

using Blocks = QList<RdsBlock>;

constexpr quint16 Pi = 0xd301;
constexpr int Pty = 10;

Blocks group(quint16 b, quint16 c, quint16 d, quint16 pi = Pi, bool cPrime = false);
quint16 word(const QByteArray& text, int at);

// Whole cycles of group 0A carrying an 8-character name, segments in the
// order given.
Blocks psCycles(const QByteArray& name, int cycles, quint16 pi = Pi, QVector<int> order = {0, 1, 2, 3});

// Whole cycles of RadioText: group 2A (4 characters a segment) or 2B (2),
// with the text A/B flag. The text is sent up to its end, as stations do.
Blocks rtCycles(const QByteArray& text, int cycles, bool flagB, bool versionB = false);

// Group 4A: clock time at `hour`:`minute` UTC on day `mjd`, local offset in
// half hours (negative west of Greenwich).
Blocks clockGroup(int mjd, int hour, int minute, int offsetHalfHours);

// Block `index` of `blocks` damaged: garbage data, flagged uncorrectable or
// only corrected.
Blocks damaged(Blocks blocks, int index, bool flagged = true);
Blocks withoutOffset(const Blocks& blocks, int offset);

// The groups of an RDS log excerpt (hex group lines).
Blocks logLines(const QByteArray& lines);

// Every value a text took while the blocks went in, in order; an empty
// string where it was cleared.
struct History
{
    QStringList ps;
    QStringList rt;
    QList<int> pty;
    QStringList titles; // RadioText Plus "artist / title" as it changed
};

History feed(RdsDecoder& decoder, const Blocks& blocks);

} // namespace rdsfixture
