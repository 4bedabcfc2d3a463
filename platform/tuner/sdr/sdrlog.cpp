// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tuner/sdr/sdrlog.h"

// Defines lcSdr, the logging category named fmradio.sdr that the receiver's qCInfo and qCWarning
// calls write to.
Q_LOGGING_CATEGORY(lcSdr, "fmradio.sdr")
