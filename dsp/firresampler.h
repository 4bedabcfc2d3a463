// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <complex>
#include <vector>

// Changes the rate of complex samples by the ratio of two whole numbers,
// `interpolation` / `decimation`: a polyphase filter that computes only the
// samples it keeps, one branch of `taps` per output. The taps are those of a
// low-pass at `interpolation` times the input rate (unity gain at 0 Hz for
// that rate's samples); as in FirDecimator, the dot product runs on four
// floats (two complex samples) at a time.
class FirResampler
{
public:
    FirResampler(const std::vector<float>& taps, int interpolation, int decimation);
    // A low-pass for `inputRate`: flat to `passHz`, `stopbandDb` down from
    // `stopHz` on (what folds into the band up to passHz when the output rate
    // less stopHz is no more than passHz).
    static FirResampler lowPass(double inputRate, int interpolation, int decimation, double passHz,
                                double stopHz, float stopbandDb);

    void reset();
    // Replaces `out` with the outputs that `count` more inputs complete.
    void process(const std::complex<float>* in, int count, std::vector<std::complex<float>>& out);

    int interpolation() const { return m_interpolation; }
    int decimation() const { return m_decimation; }

private:
    int m_interpolation;
    int m_decimation;
    // Inputs each branch spans, padded to a whole number of vectors.
    size_t m_length = 0;
    // Branch p (for outputs at p modulo `interpolation` on the fine grid):
    // its taps twice each (real and imaginary part), oldest sample's first.
    std::vector<float> m_branches;
    // Interleaved history, oldest first, and where the next output falls on
    // the fine grid counted from the history's first sample.
    std::vector<float> m_window;
    long m_position = 0;
};
