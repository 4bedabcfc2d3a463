// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <cstdint>
#include <utility>

// What the simulated tuner sounds like: on a station a pattern of two notes
// of its own, taking turns every NoteSeconds; between stations a quiet hiss.
// The tuned frequency may change from any thread; generate() runs on the
// sound output's thread.
class StationSound
{
public:
    static constexpr int SampleRate = 48000;
    static constexpr double NoteSeconds = 0.4;
    static constexpr float ToneAmplitude = 0.4f;
    static constexpr float HissAmplitude = 0.02f;

    // The two notes of the station at `kHz`, in Hz: 300 Hz and up in 20 Hz
    // steps over 40 channels, and a fifth above.
    static std::pair<double, double> notesFor(int kHz);

    // `level` is the station's signal level there; 0 means no station.
    void tune(int kHz, int level);
    void generate(float* interleavedStereo, int frames);

private:
    std::atomic<int> m_kHz{0};
    std::atomic<int> m_level{0};
    // Output thread only.
    double m_phase = 0.0;
    std::int64_t m_frame = 0;
    std::uint32_t m_noise = 22222;
};
