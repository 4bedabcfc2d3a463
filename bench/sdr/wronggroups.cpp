// SPDX-License-Identifier: GPL-3.0-or-later
#include "wronggroups.h"

#include <algorithm>

// Accepts blocks in the order A, B, C or C', D, restarting on a break while keeping a fresh A. It
// compares each whole group with the sent words at multiples of four and counts it wrong when it
// matches none.
void WrongGroups::push(const RdsRawBlock& b)
{
    static constexpr int Expected[4] = {0, 1, 2, 4};
    const size_t pos = m_current.size();
    if (b.uncorrectable || !(b.offset == Expected[pos] || (pos == 2 && b.offset == 3))) {
        m_current.clear();
        if (!b.uncorrectable && b.offset == 0)
            m_current.push_back(b.data);
        return;
    }
    m_current.push_back(b.data);
    if (m_current.size() < 4)
        return;
    ++groups;
    bool found = false;
    for (size_t g = 0; g + 4 <= m_sent.size() && !found; g += 4)
        found = std::equal(m_current.begin(), m_current.end(), m_sent.begin() + long(g));
    wrong += found ? 0 : 1;
    m_current.clear();
}
