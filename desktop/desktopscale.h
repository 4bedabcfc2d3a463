// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The whole-number scale the phone screen is drawn at on a desktop. Qt's
// high-DPI scaling does the drawing: widgets keep their phone sizes in
// logical pixels, text is drawn at the scale and the pictures are read at
// the scale's size, so the screen is sharp at every scale.
class DesktopScale
{
public:
    // Height of the phone screen in logical pixels.
    static constexpr int PhoneHeight = 320;

    // The largest scale: the pictures are drawn up to 4 times their size.
    static constexpr int MaxScale = 4;

    // The scale at which the phone screen takes about a third of a screen
    // `screenHeight` logical pixels high; 1 to MaxScale.
    static int forScreenHeight(int screenHeight);

    // Draws every window `scale` times its size; 0 picks forScreenHeight()
    // of the primary screen. Call before the first window opens. Returns
    // the scale in use.
    static int apply(int scale);
};
