// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/toolkit/skin/vxtouch.h"

#include <algorithm>

namespace {
// 0 until setTargetSize is called, which means no minimum.
int target = 0;
}

void VxTouch::setTargetSize(int pixels)
{
    // Negative sizes are stored as 0.
    target = std::max(0, pixels);
}

int VxTouch::targetSize()
{
    return target;
}
