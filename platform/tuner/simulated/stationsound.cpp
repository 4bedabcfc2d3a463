// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tuner/simulated/stationsound.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double TwoPi = 6.283185307179586;

} // namespace

std::pair<double, double> StationSound::notesFor(int kHz)
{
    // Each 100 kHz step is one channel, and the pattern repeats every 40 channels. For 96700: 967
    // % 40 = 7, so the notes are 440 Hz and 660 Hz.
    const double first = 300.0 + 20.0 * ((kHz / 100) % 40);
    return {first, first * 1.5};
}

void StationSound::tune(int kHz, int level)
{
    m_kHz = kHz;
    m_level = level;
}

void StationSound::generate(float* interleavedStereo, int frames)
{
    const int level = m_level.load();
    const auto notes = notesFor(m_kHz.load());
    // 0.4 × 48000 gives 19200 frames per note.
    const std::int64_t noteFrames = std::int64_t(NoteSeconds * SampleRate);
    // A weak station carries some of the hiss.
    const float hiss = level > 0 ? HissAmplitude * float(100 - std::min(level, 100)) / 100.0f : HissAmplitude;
    for (int i = 0; i < frames; ++i, ++m_frame) {
        float sample = 0.0f;
        if (level > 0) {
            // One phase for both notes: a change of note never jumps.
            const double note = (m_frame / noteFrames) % 2 == 0 ? notes.first : notes.second;
            m_phase += TwoPi * note / SampleRate;
            if (m_phase > TwoPi)
                m_phase -= TwoPi;
            sample = ToneAmplitude * float(std::sin(m_phase));
        }
        // A 32-bit linear congruential step that wraps modulo 2^32. Its top 24 bits divided by
        // 2^23 lie in [0, 2), so after subtracting 1 the noise sits in [-1, 1).
        m_noise = m_noise * 1664525u + 1013904223u;
        sample += hiss * (float(m_noise >> 8) / float(1u << 23) - 1.0f);
        interleavedStereo[2 * i] = sample;
        interleavedStereo[2 * i + 1] = sample;
    }
}
