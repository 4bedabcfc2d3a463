// SPDX-License-Identifier: GPL-3.0-or-later
#include "dsp/driftresampler.h"

#include <complex>
#include <liquid/liquid.h>

#include <algorithm>

namespace {
// Filter semi-length, cut-off, stop band and filters in the bank: for ratios
// near 1 what the short filter lets through above the cut-off lies above
// 20 kHz at 44.1 kHz and more; it keeps the cost near a plain copy's.
constexpr unsigned SemiLength = 7;
constexpr float CutOff = 0.45f;
constexpr float StopBandDb = 60.0f;
constexpr unsigned Filters = 64;
#if defined(__x86_64__) || defined(__i386__)
// Code that used the vector unit's 256-bit registers and did not clear their
// upper halves (as libraries loaded by a GUI leave the main thread) makes
// every later SSE instruction pay for the mixed state: liquid-dsp's filter
// design then runs some thirty times slower (110 ms instead of 4). Clearing
// the upper halves first is free.
__attribute__((target("avx"))) void clearUpperHalves()
{
    __builtin_ia32_vzeroupper();
}
#endif

resamp_crcf_s* createResampler()
{
#if defined(__x86_64__) || defined(__i386__)
    if (__builtin_cpu_supports("avx"))
        clearUpperHalves();
#endif
    return resamp_crcf_create(1.0f, SemiLength, CutOff, StopBandDb, Filters);
}
} // namespace

DriftResampler::DriftResampler() : m_resampler(createResampler())
{}

DriftResampler::~DriftResampler()
{
    resamp_crcf_destroy(m_resampler);
}

void DriftResampler::setRatio(double ratio)
{
    ratio = std::clamp(ratio, 0.5, 2.0);
    if (ratio == m_ratio)
        return;
    m_ratio = ratio;
    resamp_crcf_set_rate(m_resampler, float(ratio));
}

void DriftResampler::reset()
{
    resamp_crcf_reset(m_resampler);
}

void DriftResampler::process(const float* interleavedStereo, int frames, std::vector<float>& out)
{
    if (frames <= 0)
        return;
    // Interleaved stereo is laid out as complex samples already: left the
    // real part, right the imaginary one.
    auto* in = reinterpret_cast<std::complex<float>*>(const_cast<float*>(interleavedStereo));
    const std::size_t before = out.size();
    // At most ceil(ratio * frames) outputs, and a few for the rounding.
    const std::size_t most = std::size_t(m_ratio * frames) + 4;
    out.resize(before + 2 * most);
    unsigned produced = 0;
    resamp_crcf_execute_block(m_resampler, in, unsigned(frames),
                              reinterpret_cast<std::complex<float>*>(out.data() + before), &produced);
    out.resize(before + 2 * std::size_t(produced));
}
