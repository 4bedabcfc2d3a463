// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// One received RDS block: its 16 information bits, the offset word it was
// found with, and what the error correction made of it. The V4L2 tuner and
// the software receiver both deliver blocks in this form.
struct RdsBlock
{
    quint16 data = 0;           // the 16 information bits
    quint8 offset = 0;          // 0 = A, 1 = B, 2 = C, 3 = C', 4 = D
    bool corrected = false;     // errors were corrected (still usable)
    bool uncorrectable = false; // errors could not be corrected: ignore its data
};
