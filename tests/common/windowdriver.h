// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Drives the real program's windows from outside, as a user at the keyboard
// would: on X11 (Xvfb) with xdotool, on Wayland (a headless sway) with wtype
// for the keys, swaymsg for the windows and grim for pictures. Keys go to
// whatever window has the keyboard: no window is given it by hand. Key names are
// X keysym names ("F1", "Return", "BackSpace", "1"), or "ctrl+a".
namespace windowdriver {

bool onWayland();

// The id of the first visible window whose title matches `pattern` (a
// regular expression), or empty when none shows within `timeoutMs`.
QString findWindow(const QString& pattern, int timeoutMs = 8000);
// True once no visible window's title matches `pattern`.
bool windowGone(const QString& pattern, int timeoutMs = 8000);
// Presses and releases each key in turn, to whatever window has the keyboard.
void keys(const QStringList& names, int gapMs = 250);
// Holds one key down for `ms`, then lets it go (the window system repeats
// it meanwhile, as a held key does).
void hold(const QString& name, int ms);
// Types `text` as key presses.
void type(const QString& text);

// A picture of the whole screen into `path` (PNG), on Wayland; false where
// none was taken (and always on X11).
bool screenshot(const QString& path);

} // namespace windowdriver
