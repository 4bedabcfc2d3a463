// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/config/configlog.h"

// Messages logged through lcConfig can be filtered by the rule name fmradio.config.
Q_LOGGING_CATEGORY(lcConfig, "fmradio.config")
