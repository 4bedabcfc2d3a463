// SPDX-License-Identifier: GPL-3.0-or-later
#include "dsp/powerlevels.h"

#include "dsp/liquidlibrary.h"

#include <algorithm>
#include <cmath>
#include <complex>

namespace {
// The lower tenth of the averages of Averaged exponentially distributed bin
// powers lies at this share of their mean (chi-square, 16 degrees of freedom).
constexpr float TenthToMean = 0.582f;
// 40 dB of carrier-to-noise times 2.5 gives 100, the top of the scale.
constexpr double PointsPerDb = 2.5;
// The outer bins of a span (a dongle's anti-alias filter) do not count.
constexpr double UsableShare = 0.9;
} // namespace

PowerLevels::PowerLevels(double sampleRate) : m_rate(sampleRate)
{
    const LiquidLibrary& liquid = LiquidLibrary::functions();
    // Bins of at most about 2.5 kHz.
    m_size = 64;
    // Halves the bin width until it is at most 2.5 kHz, up to 4096 bins. At 2.4 MS/s: 512 bins
    // give 4687.5 Hz and 1024 give 2343.75 Hz, so the size is 1024.
    while (m_size < 4096 && m_rate / m_size > 2500)
        m_size *= 2;
    m_in.resize(size_t(m_size));
    m_out.resize(size_t(m_size));
    m_window.resize(size_t(m_size));
    for (int i = 0; i < m_size; ++i)
        m_window[size_t(i)] = float(0.5 - 0.5 * std::cos(2 * M_PI * i / m_size));
    m_plan = liquid.fft_create_plan(unsigned(m_size), m_in.data(), m_out.data(), LIQUID_FFT_FORWARD, 0);
    m_sum.assign(size_t(m_size), 0.0f);
}

PowerLevels::~PowerLevels()
{
    const LiquidLibrary& liquid = LiquidLibrary::functions();
    liquid.fft_destroy_plan(m_plan);
}

void PowerLevels::reset(int skipSamples)
{
    m_power.clear();
    std::fill(m_sum.begin(), m_sum.end(), 0.0f);
    m_count = 0;
    // A negative count skips nothing.
    m_skip = std::max(skipSamples, 0);
}

bool PowerLevels::push(const std::complex<float>* samples, int count, int maxTransforms)
{
    const LiquidLibrary& liquid = LiquidLibrary::functions();
    if (m_skip > 0) {
        const int skipped = std::min(m_skip, count);
        m_skip -= skipped;
        samples += skipped;
        count -= skipped;
    }
    bool completed = false;
    // Each transform takes a fresh stretch of `m_size` samples. Whatever is left of the block is
    // not kept for the next call, so a block shorter than `m_size` adds nothing.
    for (int t = 0; t < maxTransforms && (t + 1) * m_size <= count; ++t) {
        const std::complex<float>* x = samples + t * m_size;
        for (int i = 0; i < m_size; ++i)
            m_in[size_t(i)] = x[i] * m_window[size_t(i)];
        liquid.fft_execute(m_plan);
        for (int i = 0; i < m_size; ++i)
            m_sum[size_t(i)] += std::norm(m_out[size_t(i)]);
        // `m_count` carries over between calls: the levels change only after every `Averaged`
        // transforms.
        if (++m_count < Averaged)
            continue;
        // Reorder from -rate/2 up and find the noise floor.
        m_power.resize(size_t(m_size));
        for (int i = 0; i < m_size; ++i)
            m_power[size_t(i)] = m_sum[size_t((i + m_size / 2) % m_size)] / Averaged;
        // With 1024 bins, 51 bins are dropped at each edge, leaving 922 bins, whose lower tenth is
        // element 92.
        const int margin = int(m_size * (1 - UsableShare) / 2);
        std::vector<float> inner(m_power.begin() + margin, m_power.end() - margin);
        const size_t tenth = inner.size() / 10;
        std::nth_element(inner.begin(), inner.begin() + long(tenth), inner.end());
        // The floor keeps the division in `level()` finite on an all-zero input.
        m_noise = std::max(inner[tenth] / TenthToMean, 1e-20f);
        // Hann window: sum of squares is 3/8 of the size.
        m_noisePower = m_noise / (float(m_size) * float(m_size) * 0.375f) * float(m_size);
        std::fill(m_sum.begin(), m_sum.end(), 0.0f);
        m_count = 0;
        completed = true;
    }
    return completed;
}

int PowerLevels::level(double offsetHz) const
{
    if (m_power.empty())
        return 0;
    const double binHz = m_rate / m_size;
    // These are the bins wholly inside ±80 kHz of the offset. At 2.4 MS/s with offset 0: first =
    // ceil(1120000 / 2343.75) = 478, last = floor(1280000 / 2343.75) = 546.
    const int first = int(std::ceil((offsetHz - ChannelHalfWidth + m_rate / 2) / binHz));
    const int last = int(std::floor((offsetHz + ChannelHalfWidth + m_rate / 2) / binHz));
    if (first < 0 || last >= m_size)
        return 0;
    double sum = 0;
    for (int i = first; i <= last; ++i)
        sum += m_power[size_t(i)];
    const double ratio = sum / (last - first + 1) / m_noise;
    // Subtracting one removes the noise's own share. For example, a ratio of 11 gives 10 dB, which
    // is 25 points. A channel at or below the floor gives -30 dB, which is clamped to 0.
    const double db = 10 * std::log10(std::max(ratio - 1, 1e-3));
    return int(std::clamp(std::lround(db * PointsPerDb), 0L, 100L));
}
