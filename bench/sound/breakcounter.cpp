// SPDX-License-Identifier: GPL-3.0-or-later
#include "breakcounter.h"

#include <cmath>

namespace {
// A jump of a tenth of the amplitude is heard as a click.
constexpr double JumpShare = 0.1;
// Silence this long amid the tone is a gap (a sine crosses zero far faster).
constexpr int GapSamples = BreakCounter::Rate / 200;
constexpr double QuietShare = 0.02;
constexpr int MergeSamples = BreakCounter::Rate / 10;
} // namespace

BreakCounter::BreakCounter(std::vector<double> notesHz, double amplitude) : m_amplitude(amplitude)
{
    for (double hz : notesHz)
        m_twoCos.push_back(2.0 * std::cos(2.0 * M_PI * hz / Rate));
}

void BreakCounter::mark()
{
    if (m_samples - m_lastBreak >= MergeSamples)
        ++m_breaks;
    m_lastBreak = m_samples;
}

void BreakCounter::operator()(const float* interleavedStereo, int frames)
{
    for (int i = 0; i < frames; ++i) {
        const float x = interleavedStereo[2 * i];
        if (m_samples >= 2) {
            double residual = 1e9;
            for (double c : m_twoCos)
                residual = std::min(residual, std::abs(double(x) + m_before - c * m_last));
            if (residual > JumpShare * m_amplitude)
                mark();
        }
        if (std::abs(x) < QuietShare * m_amplitude) {
            if (++m_quietRun == GapSamples)
                mark();
        } else {
            m_quietRun = 0;
            if (std::abs(x) > 0.5 * m_amplitude)
                ++m_loud;
        }
        m_before = m_last;
        m_last = x;
        ++m_samples;
    }
}
