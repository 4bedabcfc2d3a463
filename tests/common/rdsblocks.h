// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rds/rdsblock.h"

#include <QByteArray>
#include <QList>

// RDS blocks as a station sends them, for tests that need a station heard.
namespace rdsblocks {

// `cycles` rounds of the name `ps` (up to 8 characters) in groups 0A and,
// when `rt` is not empty, of the RadioText `rt` in groups 2A, ended by a
// carriage return when shorter than 64 characters; programme type `pty`.
QList<RdsBlock> station(const QByteArray& ps, const QByteArray& rt = QByteArray(), int cycles = 2,
                        quint16 pi = 0xd3a1, int pty = 0);

// Hands `blocks` to the radio's RDS reception, as a tuner would.
void hear(const QList<RdsBlock>& blocks);

} // namespace rdsblocks
