// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <complex>
#include <vector>

// A low-pass that keeps one complex sample out of every `factor`, computing
// only the samples it keeps. The taps are real; the dot product runs on four
// floats at a time (two complex samples), which the compiler maps to the
// machine's vector unit on any target, where liquid-dsp's generic build
// multiplies one sample at a time.
class FirDecimator
{
public:
    FirDecimator(const std::vector<float>& taps, int factor);

    void reset();
    // Replaces `out` with the outputs that `count` more inputs complete.
    void process(const std::complex<float>* in, int count, std::vector<std::complex<float>>& out);

    int factor() const { return m_factor; }

private:
    int m_factor;
    // Each tap twice (for the real and the imaginary part), oldest sample's
    // first, zero-padded in front to a whole number of vectors.
    std::vector<float> m_taps;
    // Interleaved history: the oldest sample the next output needs comes first.
    std::vector<float> m_window;
};
