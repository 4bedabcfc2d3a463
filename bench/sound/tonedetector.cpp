// SPDX-License-Identifier: GPL-3.0-or-later
#include "tonedetector.h"

#include <algorithm>
#include <cmath>

namespace {
// A tone counts from this amplitude (the radio at its start volume plays its
// stations' tones about ten times louder).
constexpr double HeardAmplitude = 0.015;
// And where it stands this far above the other station's tones.
constexpr double Dominance = 3.0;
} // namespace

ToneDetector::ToneDetector(Tones wanted, Tones other)
    : m_wanted(wanted), m_other(other), m_window(WindowFrames, 0.0f)
{}

double ToneDetector::amplitude(double hz) const
{
    // Goertzel over the window, oldest sample first.
    const double w = 2 * M_PI * hz / Rate;
    const double coefficient = 2 * std::cos(w);
    double s1 = 0, s2 = 0;
    for (int i = 0; i < WindowFrames; ++i) {
        const double s = m_window[size_t((m_next + i) % WindowFrames)] + coefficient * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    const double power = s1 * s1 + s2 * s2 - coefficient * s1 * s2;
    return 2 * std::sqrt(std::max(power, 0.0)) / WindowFrames;
}

bool ToneDetector::operator()(const float* interleavedStereo, int frames)
{
    for (int i = 0; i < frames; ++i) {
        m_window[size_t(m_next)] = 0.5f * (interleavedStereo[2 * i] + interleavedStereo[2 * i + 1]);
        m_next = (m_next + 1) % WindowFrames;
    }
    m_filled = std::min(WindowFrames, m_filled + frames);
    if (m_filled < WindowFrames)
        return false;
    const double wanted = std::max(amplitude(m_wanted.first), amplitude(m_wanted.second));
    const double other = std::max(amplitude(m_other.first), amplitude(m_other.second));
    return wanted >= HeardAmplitude && wanted >= Dominance * other;
}
