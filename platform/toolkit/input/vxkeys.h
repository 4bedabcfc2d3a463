// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The phone's key codes and the desktop keys that stand for them.
namespace VxKeys {

// Five-way directions.
enum Direction
{
    Left = 0,
    Up = 1,
    Right = 2,
    Down = 3,
    Centre = 4,
    DirectionCount = 5
};

// Keypad codes beyond the digits (0x31..0x39), '#' (0x23) and '*' (0x2a).
constexpr int ClearKey = 0x1032;

// A press held this long is a press-and-hold.
constexpr int HoldMilliseconds = 800;

// The keypad code of a desktop key: digits 1 to 9, '#', '*', and Backspace
// or F3 for the clear key; 0 for any other key.
int phoneKeyCode(int qtKey);

// The five-way direction of a desktop key: the arrows, and Return, Enter,
// Space or Select for the centre; -1 for any other key.
int fiveWayDirection(int qtKey);

// The soft key of a desktop key: F1 left (0); F2, Escape or Back right (1);
// -1 for any other key.
int softKeyIndex(int qtKey);

} // namespace VxKeys
