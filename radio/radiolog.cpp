// SPDX-License-Identifier: GPL-3.0-or-later
#include "radio/radiolog.h"

// Qt logging rules can switch these messages under the name fmradio.radio.
Q_LOGGING_CATEGORY(lcRadio, "fmradio.radio")
