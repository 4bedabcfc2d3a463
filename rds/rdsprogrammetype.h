// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

// Programme type names: the European RDS table, or the North American RBDS
// table where the locale's territory is the United States, Canada or
// Mexico; in German under a German locale, else in English.
namespace RdsProgrammeType {

bool usesRbds(const QLocale& locale);
// The name of type `pty` (0 to 31); empty for 0 (none), for types the
// table leaves unassigned and for values outside the table.
QString name(int pty, const QLocale& locale = QLocale());

} // namespace RdsProgrammeType
