// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/db/dblog.h"

// Database log lines are enabled or silenced under this category name.
Q_LOGGING_CATEGORY(lcDb, "fmradio.db")
