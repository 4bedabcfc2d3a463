// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rds/rdsblock.h"

#include <QByteArray>
#include <QList>

// Lines of RDS group logs as RDS Spy and other decoders write them: blocks
// A, B, C, D as four hexadecimal words (`2D5F 2013 6520 2620`, or the
// sixteen digits run together), `----` for a block not received, anything
// after the fourth word (a time stamp) ignored.
namespace RdsLogLine {

// The four blocks of the group on `line`, in the form a tuner delivers
// them (a missing block is marked uncorrectable; block C is C' in a version
// B group). Returns false, leaving `blocks` alone, for a line that holds no
// group: a header, a comment, an empty line.
bool parse(const QByteArray& line, QList<RdsBlock>* blocks);

} // namespace RdsLogLine
