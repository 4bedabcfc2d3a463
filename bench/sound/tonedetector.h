// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <utility>
#include <vector>

// Recognises a station by its tones in what the sound server plays: over
// the last WindowFrames of the mix of both channels, the stronger of the
// station's two tones must be clearly there and several times stronger than
// either tone of the station it replaces. A click or hiss carries every
// tone alike and is not taken for the station.
class ToneDetector
{
public:
    static constexpr int Rate = 48000;
    static constexpr int WindowFrames = 480; // 10 ms: tones 150 Hz apart tell apart
    using Tones = std::pair<double, double>;

    ToneDetector(Tones wanted, Tones other);
    // Takes interleaved stereo; true once the wanted station is heard.
    bool operator()(const float* interleavedStereo, int frames);

    // Amplitude of `hz` over the window (a sine of amplitude A gives about A).
    double amplitude(double hz) const;

private:
    Tones m_wanted;
    Tones m_other;
    std::vector<float> m_window; // a ring of the last WindowFrames mono samples
    int m_next = 0;
    int m_filled = 0;
};
