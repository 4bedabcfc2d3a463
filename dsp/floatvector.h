// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstring>

// Four floats as one value, which the compiler maps to the machine's vector
// unit on any target (and to plain code where it has none).
namespace floatvector {

constexpr std::size_t Floats = 4;
using Vector = float __attribute__((vector_size(Floats * sizeof(float))));

// From memory that need not be aligned.
inline Vector load(const float* p)
{
    Vector v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

inline void store(float* p, Vector v)
{
    std::memcpy(p, &v, sizeof v);
}

} // namespace floatvector
