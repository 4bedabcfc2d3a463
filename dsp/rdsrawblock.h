// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// One RDS block as the block sync finds it: its 16 information bits, the
// offset word it was found with, and what the error correction made of it.
struct RdsRawBlock
{
    uint16_t data = 0;          // the 16 information bits
    uint8_t offset = 0;         // 0 = A, 1 = B, 2 = C, 3 = C', 4 = D
    bool corrected = false;     // errors were corrected (still usable)
    bool uncorrectable = false; // errors could not be corrected: ignore its data
};
