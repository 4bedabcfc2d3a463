// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/toolkit/toolkitlog.h"

// Defines the fmradio.toolkit category that the header declares, for logging rules.
Q_LOGGING_CATEGORY(lcToolkit, "fmradio.toolkit")
