// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

// Programme type names: the European RDS table, or the North American RBDS
// table where the locale's territory is the United States, Canada or
// Mexico. Each name has a text id, under which the program's translations
// keep it; the screens show it in the user's language.
namespace RdsProgrammeType {

struct Text
{
    const char* id;      // "TXT_RID_PTY_..."; null where the table assigns none
    const char* english; // "" where the table assigns none
};

bool usesRbds(const QLocale& locale);
// Type `pty` (0 to 31) of the RDS or the RBDS table; no id for 0 (none), for
// types the table leaves unassigned and for values outside the table.
Text text(int pty, bool rbds);
// The English name of type `pty` in the table of `locale`'s region; empty
// where text() has no id.
QString name(int pty, const QLocale& locale = QLocale());

} // namespace RdsProgrammeType
