#pragma once

#include <QtGlobal>

// One RDS block as a receiver delivers it.
struct RdsBlock
{
    quint16 data;       // the 16 information bits
    quint8 offset;      // 0 = A, 1 = B, 2 = C, 3 = C', 4 = D
    bool corrected;     // errors were corrected (still usable)
    bool uncorrectable; // errors could not be corrected: ignore its data
};
