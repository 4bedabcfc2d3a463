// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/presets/presetslog.h"

// Category lcPresets, filtering the preset and band rename warnings.
Q_LOGGING_CATEGORY(lcPresets, "fmradio.presets")
