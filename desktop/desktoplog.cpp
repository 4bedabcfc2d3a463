// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/desktoplog.h"

// Defines the desktop logging category; by default only info and more severe messages show.
Q_LOGGING_CATEGORY(lcDesktop, "fmradio.desktop", QtInfoMsg)
