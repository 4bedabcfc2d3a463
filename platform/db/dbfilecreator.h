// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/db/dbstatus.h"

#include <QString>

// Makes a new, empty WAL-mode database file readable by the owner only.
// The file is built under a temporary name and linked into place, so a
// crash never leaves a half-made file at `path`.
class DbFileCreator
{
public:
    static DbStatus create(const QString& path);
};
