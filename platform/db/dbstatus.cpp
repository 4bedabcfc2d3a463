// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/db/dbstatus.h"

#include <sqlite3.h>

DbStatus DbStatus::failure(const QString& message)
{
    return DbStatus(SQLITE_ERROR, message);
}

bool DbStatus::isBusy() const
{
    // Extended codes keep the primary code in the low 8 bits. For example, SQLITE_BUSY_SNAPSHOT
    // (517, 0x205) masks to 5, which is SQLITE_BUSY.
    const int primary = m_code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}
