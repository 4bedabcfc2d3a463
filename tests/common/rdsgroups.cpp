// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/common/rdsgroups.h"

namespace {
// The offset expected at each position of a group; position 2 also accepts offset 3, as checked in
// push().
constexpr quint8 Expected[4] = {0, 1, 2, 4};
}

void RdsGroups::push(const RdsRawBlock& block)
{
    // Counts every correctable block, whether or not it ends up in a group.
    if (!block.uncorrectable)
        ++usableBlocks;
    const int pos = m_current.size();
    const bool inOrder =
        !block.uncorrectable && (block.offset == Expected[pos] || (pos == 2 && block.offset == 3));
    // A block out of order drops the partial group; if that block has offset 0, it starts a new
    // group.
    if (!inOrder) {
        m_current.clear();
        if (!block.uncorrectable && block.offset == 0)
            m_current.append(block);
        return;
    }
    m_current.append(block);
    if (m_current.size() < 4)
        return;
    ++groups;
    const quint16 a = m_current[0].data, b = m_current[1].data, c = m_current[2].data, d = m_current[3].data;
    m_current.clear();
    pis.append(a);
    // The group type is the top 4 bits of block B, and bit 0x0800 clear marks version A.
    const int type = b >> 12;
    const bool versionA = !(b & 0x0800);
    if (type == 0) {
        // Type 0 carries two name characters in block D: with b & 3 equal to 2 they go to ps[4]
        // and ps[5].
        const int seg = b & 3;
        ps[2 * seg] = QChar(d >> 8);
        ps[2 * seg + 1] = QChar(d & 0xFF);
    } else if (type == 2 && versionA) {
        // Type 2A carries four text characters in blocks C and D: segment 15 fills rt[60] to
        // rt[63].
        const int seg = b & 15;
        rt[4 * seg] = QChar(c >> 8);
        rt[4 * seg + 1] = QChar(c & 0xFF);
        rt[4 * seg + 2] = QChar(d >> 8);
        rt[4 * seg + 3] = QChar(d & 0xFF);
    }
}
