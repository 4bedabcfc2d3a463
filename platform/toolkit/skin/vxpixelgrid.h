// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

// Where the windows are drawn at a scale that is no whole number (1.5 on a
// phone whose 360-pixel side shows the 240-pixel screen), an edge between
// two widgets at an odd logical pixel falls inside one of the window
// system's pixels, and a line of it is painted by neither. Layouts put their
// edges on this grid: every step() logical pixels, 1 at whole-number scales.
namespace VxPixelGrid {
// Set once at start-up with the scale the windows are drawn at.
void setScale(double scale);
int step();
// The nearest multiple of step().
int snap(int value);
// `rect` with each of its four edges snapped.
QRect snapped(const QRect& rect);
} // namespace VxPixelGrid
