// SPDX-License-Identifier: GPL-3.0-or-later
#include "dsp/firdecimator.h"

#include "dsp/floatvector.h"

#include <cstring>

using namespace floatvector;

namespace {
constexpr size_t BlockFloats = 2 * Floats;
} // namespace

FirDecimator::FirDecimator(const std::vector<float>& taps, int factor) : m_factor(factor)
{
    // The interleaved taps are rounded up to whole blocks of two vectors: with blocks of eight
    // floats, 15 taps (30 floats) take 32, the two extra zeros in front.
    const size_t floats = (2 * taps.size() + BlockFloats - 1) / BlockFloats * BlockFloats;
    m_taps.assign(floats, 0.0f);
    // Oldest sample first: the last tap meets it.
    float* t = m_taps.data() + floats - 2 * taps.size();
    for (size_t k = 0; k < taps.size(); ++k) {
        // The taps are stored reversed so the window's oldest sample meets the last tap, and each
        // is doubled to multiply the real and imaginary parts alike.
        t[2 * k] = t[2 * k + 1] = taps[taps.size() - 1 - k];
    }
    reset();
}

void FirDecimator::reset()
{
    // A cleared history less the one sample that completes the first output.
    m_window.assign(m_taps.size() - 2, 0.0f);
}

void FirDecimator::process(const std::complex<float>* in, int count, std::vector<std::complex<float>>& out)
{
    const float* samples = reinterpret_cast<const float*>(in);
    m_window.insert(m_window.end(), samples, samples + 2 * size_t(count));
    const size_t length = m_taps.size();
    const size_t step = 2 * size_t(m_factor);
    out.clear();
    const float* taps = m_taps.data();
    size_t start = 0;
    // Each full window yields one output, then the start slides by `factor` samples; windows not
    // yet full wait for the next call.
    for (; start + length <= m_window.size(); start += step) {
        const float* x = m_window.data() + start;
        Vector a = {0, 0, 0, 0};
        Vector b = {0, 0, 0, 0};
        for (size_t k = 0; k < length; k += BlockFloats) {
            a += load(x + k) * load(taps + k);
            b += load(x + k + Floats) * load(taps + k + Floats);
        }
        a += b;
        // Lanes 0 and 2 hold the real parts of two samples' products, lanes 1 and 3 the imaginary
        // parts, so adding them pairwise gives the complex sum.
        out.emplace_back(a[0] + a[2], a[1] + a[3]);
    }
    // Everything before the next output's first sample is dropped, so the window again begins with
    // the oldest sample that output needs.
    m_window.erase(m_window.begin(), m_window.begin() + long(start));
}
