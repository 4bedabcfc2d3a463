// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/remotecall.h"

#include <QList>

// Whether the window system Qt would be asked for can be reached: the
// platform named by -platform or QT_QPA_PLATFORM (else X11 or Wayland, as
// Qt picks), with DISPLAY for X11 and WAYLAND_DISPLAY (or the compositor's
// usual socket) for Wayland. Platforms that need neither count as reachable.
bool displayReachable(int argc, char** argv);

// A start with no display to open a window on: a radio that runs takes the
// commands (none: it is raised), a named tuner that cannot be used is
// refused as always (status 2), and otherwise one line says that there is no
// display (status 1). Never opens a window system connection.
int runWithoutDisplay(int& argc, char** argv, const QList<RemoteCommand>& commands);
