// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace testsupport {

// Sends the X11 close request a window manager sends when its close button
// is pressed (WM_PROTOCOLS / WM_DELETE_WINDOW), over a connection of its own.
// Needs a real X server; link the test with xcb.
bool askWindowToClose(WId window);

} // namespace testsupport
