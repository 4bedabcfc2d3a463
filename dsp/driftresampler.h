// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

struct resamp_crcf_s;

// Resamples interleaved stereo float frames by a ratio near 1 that may
// change from one block to the next without a click: what a sound output
// needs to play a source whose clock runs a little fast or slow against the
// sound card's. Both channels go through one polyphase filter bank
// (liquid-dsp's arbitrary resampler, left and right as the two parts of one
// complex sample).
class DriftResampler
{
public:
    DriftResampler();
    ~DriftResampler();
    DriftResampler(const DriftResampler&) = delete;
    DriftResampler& operator=(const DriftResampler&) = delete;

    // Output frames per input frame, clamped to 0.5 to 2.
    void setRatio(double ratio);
    double ratio() const { return m_ratio; }
    void reset();
    // Appends the output frames of `frames` more input frames to `out`.
    void process(const float* interleavedStereo, int frames, std::vector<float>& out);

private:
    resamp_crcf_s* m_resampler;
    double m_ratio = 1.0;
};
