// SPDX-License-Identifier: GPL-3.0-or-later
#include "dsp/driftresampler.h"

#include <algorithm>
#include <cmath>

namespace {
// Filter semi-length, cut-off (of the sample rate) and stop band: for
// ratios near 1 what the short filter lets through above the cut-off lies
// above 20 kHz at 44.1 kHz and more.
constexpr int SemiLength = 7;
constexpr int Taps = 2 * SemiLength;
constexpr double CutOff = 0.45;
constexpr double StopBandDb = 60.0;
constexpr int Filters = 64;

// The modified Bessel function of the first kind, order 0, by its series;
// for the Kaiser window's arguments (below 10) 30 terms are exact in double.
double besselI0(double x)
{
    double sum = 1.0;
    double term = 1.0;
    const double quarter = x * x / 4.0;
    for (int k = 1; k < 30; ++k) {
        term *= quarter / (double(k) * double(k));
        sum += term;
    }
    return sum;
}

// The interpolation kernel at t frames from the output's position: a sinc
// band-limited to CutOff under a Kaiser window of SemiLength frames each side.
double kernel(double t, double beta)
{
    const double u = t / SemiLength;
    if (std::fabs(u) >= 1.0)
        return 0.0;
    const double x = 2.0 * CutOff * t;
    const double sinc = x == 0.0 ? 1.0 : std::sin(M_PI * x) / (M_PI * x);
    return 2.0 * CutOff * sinc * besselI0(beta * std::sqrt(1.0 - u * u));
}
} // namespace

DriftResampler::DriftResampler()
    : m_bank(std::size_t(Filters + 1) * Taps), m_history(std::size_t(Taps) * 2 * 2, 0.0f)
{
    // Kaiser's rule for the window's shape from the stop band wanted.
    const double beta = 0.1102 * (StopBandDb - 8.7);
    for (int k = 0; k <= Filters; ++k) {
        // Row k serves an output k / Filters of a frame after the frame
        // SemiLength before the newest; tap j weighs the frame j before the newest.
        const double mu = double(k) / Filters;
        float* row = &m_bank[std::size_t(k) * Taps];
        double sum = 0.0;
        for (int j = 0; j < Taps; ++j) {
            row[j] = float(kernel(double(j - SemiLength) + mu, beta));
            sum += row[j];
        }
        // Each delay passes a constant as it is: no gain that moves with the position.
        for (int j = 0; j < Taps; ++j)
            row[j] = float(row[j] / sum);
    }
}

void DriftResampler::setRatio(double ratio)
{
    ratio = std::clamp(ratio, 0.5, 2.0);
    m_ratio = ratio;
    m_step = 1.0 / ratio;
}

void DriftResampler::reset()
{
    std::fill(m_history.begin(), m_history.end(), 0.0f);
    m_newest = 0;
    m_position = 0;
}

void DriftResampler::push(float left, float right)
{
    // Newest first: frame j before the newest sits j frames after it.
    m_newest = (m_newest + Taps - 1) % Taps;
    for (const int at : {m_newest, m_newest + Taps}) {
        m_history[std::size_t(at) * 2] = left;
        m_history[std::size_t(at) * 2 + 1] = right;
    }
}

void DriftResampler::produce(double position, std::vector<float>& out) const
{
    const double scaled = position * Filters;
    const int k = std::min(int(scaled), Filters - 1);
    const float f = float(scaled - k);
    const float* a = &m_bank[std::size_t(k) * Taps];
    const float* b = a + Taps;
    const float* x = &m_history[std::size_t(m_newest) * 2];
    float left = 0.0f;
    float right = 0.0f;
    for (int j = 0; j < Taps; ++j) {
        const float h = a[j] + f * (b[j] - a[j]);
        left += h * x[2 * j];
        right += h * x[2 * j + 1];
    }
    out.push_back(left);
    out.push_back(right);
}

void DriftResampler::process(const float* interleavedStereo, int frames, std::vector<float>& out)
{
    out.reserve(out.size() + std::size_t(m_ratio * frames + 4) * 2);
    for (int i = 0; i < frames; ++i) {
        push(interleavedStereo[2 * i], interleavedStereo[2 * i + 1]);
        while (m_position < 1.0) {
            produce(m_position, out);
            m_position += m_step;
        }
        m_position -= 1.0;
    }
}
