// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

// Counts the breaks in steady tones heard at a sink's monitor: a gap of
// silence, a lost or repeated block, a jump of phase. For a sine at w,
// x[n+1] + x[n-1] - 2 cos(w) x[n] is zero and stays near zero while its
// pitch moves slowly; a break makes it jump. Where the sound takes turns
// between notes (the simulated tuner's), the note that fits best counts.
// Breaks closer than 100 ms to each other are one.
class BreakCounter
{
public:
    static constexpr int Rate = 48000;

    BreakCounter(std::vector<double> notesHz, double amplitude);
    // Interleaved stereo; the left channel is looked at.
    void operator()(const float* interleavedStereo, int frames);
    int breaks() const { return m_breaks; }
    // The samples looked at, and the share of them loud enough to be the tone.
    long long samples() const { return m_samples; }
    double loudShare() const { return m_samples > 0 ? double(m_loud) / double(m_samples) : 0.0; }

private:
    void mark();

    std::vector<double> m_twoCos;
    double m_amplitude;
    float m_before = 0;
    float m_last = 0;
    long long m_samples = 0;
    long long m_loud = 0;
    long long m_lastBreak = -Rate;
    int m_quietRun = 0;
    int m_breaks = 0;
};
