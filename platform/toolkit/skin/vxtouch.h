// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The smallest side a tappable region of the toolkit may have, in the
// windows' logical pixels: 0 (no minimum) on a desktop, where the pictures'
// own sizes hold; set once at start-up where the screen is a phone's touch
// screen. Rows of lists and menus grow to it, and the five-way control grows
// until each of its directions holds a square of that side.
namespace VxTouch {
void setTargetSize(int pixels);
int targetSize();
} // namespace VxTouch
