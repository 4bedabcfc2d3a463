// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/toolkit/skin/vxpixelgrid.h"

#include <cmath>

namespace {
int gridStep = 1;
}

void VxPixelGrid::setScale(double scale)
{
    // The fewest logical pixels that make a whole number of the window
    // system's; past 8 the grid would show more than the seams do.
    gridStep = 1;
    for (int n = 1; n <= 8; ++n) {
        if (std::abs(n * scale - std::round(n * scale)) < 1e-6) {
            gridStep = n;
            return;
        }
    }
}

int VxPixelGrid::step()
{
    return gridStep;
}

int VxPixelGrid::snap(int value)
{
    if (gridStep <= 1)
        return value;
    return int(std::lround(double(value) / gridStep)) * gridStep;
}

QRect VxPixelGrid::snapped(const QRect& rect)
{
    if (gridStep <= 1)
        return rect;
    const int left = snap(rect.left());
    const int top = snap(rect.top());
    return QRect(left, top, snap(rect.left() + rect.width()) - left, snap(rect.top() + rect.height()) - top);
}
