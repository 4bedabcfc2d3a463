// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QtGlobal>

// The RDS character table (basic set G0) mapped to Unicode.
namespace RdsCharset {

// The character of code `code`. Control codes (below 0x20) and the unused
// codes 0x7f and 0xff come out as a space: they are never shown raw.
QChar toUnicode(quint8 code);

} // namespace RdsCharset
