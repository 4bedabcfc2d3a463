// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tuner/sdr/overloadguard.h"

#include <algorithm>

// The window is counted in bytes, two per I/Q pair: at 2.4 MS/s and 0.5 s that is 1,200,000 pairs,
// so 2,400,000 bytes.
OverloadGuard::OverloadGuard(double sampleRate) : m_windowBytes(size_t(sampleRate * WindowSeconds) * 2)
{}

void OverloadGuard::setGains(std::vector<int> tenthsDb)
{
    std::sort(tenthsDb.begin(), tenthsDb.end());
    m_gains = std::move(tenthsDb);
    m_index = -1;
}

bool OverloadGuard::push(const unsigned char* iq, size_t bytes)
{
    bool lower = false;
    for (size_t i = 0; i < bytes; ++i) {
        m_clipped += (iq[i] == 0 || iq[i] == 255) ? 1 : 0;
        if (++m_seen < m_windowBytes)
            continue;
        const bool overloaded = double(m_clipped) > MaxClipped * double(m_seen);
        m_seen = m_clipped = 0;
        if (!overloaded || m_gains.empty() || exhausted())
            continue;
        // The first overload jumps to index size*2/3 (29 gains give 19), and each later one steps
        // down by one until exhausted() at index 0.
        m_index = m_index < 0 ? int(m_gains.size() * 2 / 3) : m_index - 1;
        lower = true;
    }
    return lower;
}
