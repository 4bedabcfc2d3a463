// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Takes a window out of sight while the program runs on, as the phone's
// return to the idle screen does: minimised where a window manager keeps it
// in a task bar (X11 with a window manager), else hidden (Wayland, whose
// phone shells and tiling compositors do not minimise, and X11 without a
// window manager). A raise shows it again either way.
void vxPutOutOfSight(QWidget* window);

// True where minimising takes a window out of sight: an X11 display whose
// window manager says it runs (_NET_SUPPORTING_WM_CHECK).
bool vxWindowManagerMinimises();
