// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/toolkit/app/frameworklog.h"

// Messages below info level, such as qCDebug, are off by default in this category.
Q_LOGGING_CATEGORY(lcFramework, "fmradio.framework", QtInfoMsg)
