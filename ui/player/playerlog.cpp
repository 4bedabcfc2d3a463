// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/player/playerlog.h"

// Defines lcPlayer; its messages are filtered as fmradio.player.
Q_LOGGING_CATEGORY(lcPlayer, "fmradio.player")
