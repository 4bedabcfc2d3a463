// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/storelog.h"

// Defines the lcStore category, "fmradio.store", that every warning in store is logged under.
Q_LOGGING_CATEGORY(lcStore, "fmradio.store")
