// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

typedef int SETUP_FLEX_ID_T;

// Reads the platform's flag bits from $XDG_CONFIG_HOME/vesk/setup.cfg,
// group FLEX, one boolean key per flag id.
class SETUP_Utility
{
public:
    SETUP_Utility() = default;
    ~SETUP_Utility() = default;

    // False when the file or the key is missing or the value is not a
    // boolean (true/false/1/0); `value` is then left alone.
    bool getFlexBit(SETUP_FLEX_ID_T id, bool& value);
};
