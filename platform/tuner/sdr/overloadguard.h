// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <vector>

// Watches a dongle's unsigned 8-bit samples for the ADC's limits while its
// gain is automatic: the tuner's own gain control does not see the ADC, and
// a strong station nearby drives it into clipping, which splatters across
// the span. When more than MaxClipped of the values in a window of about
// half a second sit at 0 or 255, the gain is to go down: first to a fixed
// gain two thirds up the tuner's list, then one step further at every window
// that still clips, down to the lowest.
class OverloadGuard
{
public:
    static constexpr double MaxClipped = 1e-3;
    static constexpr double WindowSeconds = 0.5;

    explicit OverloadGuard(double sampleRate);

    // The tuner's gains in tenths of a dB, as librtlsdr lists them (ascending).
    void setGains(std::vector<int> tenthsDb);
    // Counts the clipped values; true when a window ended overloaded and the
    // gain should become gainTenthsDb().
    bool push(const unsigned char* iq, size_t bytes);
    int gainTenthsDb() const { return m_index >= 0 ? m_gains[size_t(m_index)] : -1; }
    // The gain is down to the lowest: nothing more to do.
    bool exhausted() const { return m_index == 0; }

private:
    std::vector<int> m_gains;
    size_t m_windowBytes;
    size_t m_seen = 0;
    size_t m_clipped = 0;
    int m_index = -1; // -1 while the gain is still automatic
};
