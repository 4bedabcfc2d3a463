// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tuner/tunerlog.h"

// The category that tuner messages are logged under and filtered by.
Q_LOGGING_CATEGORY(lcTuner, "fmradio.tuner")
