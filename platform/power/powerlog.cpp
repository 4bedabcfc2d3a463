// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/power/powerlog.h"

// Defines the fmradio.power logging category, with debug messages off by default.
Q_LOGGING_CATEGORY(lcPower, "fmradio.power", QtInfoMsg)
