// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/toolkit/input/vxkeys.h"

#include <Qt>

namespace VxKeys {

int phoneKeyCode(int qtKey)
{
    // Qt gives the digit keys their character codes, so 1 to 9 pass through unchanged; Qt::Key_0
    // is outside the range and falls to the default, 0.
    if (qtKey >= Qt::Key_1 && qtKey <= Qt::Key_9)
        return qtKey; // 0x31..0x39
    switch (qtKey) {
    case Qt::Key_NumberSign:
        return 0x23;
    case Qt::Key_Asterisk:
        return 0x2a;
    // Backspace and F3 both give ClearKey, so a caller sees one code and cannot tell which desktop
    // key made it.
    case Qt::Key_Backspace:
    case Qt::Key_F3:
        return ClearKey;
    default:
        return 0;
    }
}

int fiveWayDirection(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Left:
        return Left;
    case Qt::Key_Up:
        return Up;
    case Qt::Key_Right:
        return Right;
    case Qt::Key_Down:
        return Down;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Select:
        return Centre;
    default:
        return -1;
    }
}

int softKeyIndex(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_F1:
    case Qt::Key_Context1:
        return 0;
    // Escape and Back share the right soft key with F2, so any of the three gives index 1.
    case Qt::Key_F2:
    case Qt::Key_Escape:
    case Qt::Key_Back:
    case Qt::Key_Context2:
        return 1;
    default:
        return -1;
    }
}

} // namespace VxKeys
