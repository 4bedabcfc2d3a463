// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

// Resamples interleaved stereo float frames by a ratio near 1 that may
// change from one block to the next without a click: what a sound output
// needs to play a source whose clock runs a little fast or slow against the
// sound card's. A windowed-sinc filter bank of 64 fractional delays, read
// between its two nearest delays for the exact position of each output.
class DriftResampler
{
public:
    DriftResampler();

    // Output frames per input frame, clamped to 0.5 to 2.
    void setRatio(double ratio);
    double ratio() const { return m_ratio; }
    void reset();
    // Appends the output frames of `frames` more input frames to `out`.
    void process(const float* interleavedStereo, int frames, std::vector<float>& out);

private:
    void push(float left, float right);
    void produce(double position, std::vector<float>& out) const;

    // (Filters + 1) rows of Taps coefficients: row k delays by k / Filters.
    std::vector<float> m_bank;
    // The last Taps frames, twice over, so that they lie in one piece.
    std::vector<float> m_history;
    int m_newest = 0;
    // Where the next output lies after the frame before the newest, in frames.
    double m_position = 0;
    double m_step = 1.0;
    double m_ratio = 1.0;
};
