// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/db/dbstatus.h"

#include <QString>

// Makes a new WAL-mode database file readable by the owner only, with
// `sql` (statements, if any) run in it. The file is built under a temporary
// name, synced and linked into place, so a crash never leaves a half-made
// file at `path`, and what `sql` writes costs no sync of its own.
class DbFileCreator
{
public:
    static DbStatus create(const QString& path, const QByteArray& sql = {});
};
