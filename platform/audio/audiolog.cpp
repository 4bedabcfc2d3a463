// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/audiolog.h"

// Debug messages in this category stay off unless logging rules enable them; info and above are
// shown.
Q_LOGGING_CATEGORY(lcAudio, "fmradio.audio", QtInfoMsg)
