// SPDX-License-Identifier: GPL-3.0-or-later
#include "dsp/cmaequaliser.h"

#include <algorithm>
#include <cmath>

namespace {
// The input's power is followed over about 2 ms to hold the modulus at one.
constexpr float PowerAverage = 1.0f / 500;
constexpr float JumpFactor = 16;
constexpr int ScaleStride = 16;
// The error is limited so that no single sample can throw the taps off.
constexpr float MaxError = 1;
// The envelope is averaged by frequency in bins of 7.5 kHz from -120 to
// +120 kHz (fine enough for an echo of 50 us), over windows of 100 ms at
// 240 kHz; the first SettlingSamples after a reset (the filters before
// filling) are not taken. The ripple is the variance of the bins' means at unit mean: an
// echo at -20 dB leaves it near 0.002, one of 10 us at -3 dB 0.02 and more.
// The depth leaves out bins that hold less than MinShare of a window (the
// rare extremes of the modulation, and the clicks of noise), and is in
// power: an echo at -20 dB leaves it above 0.8, as does a neighbour 20 dB
// stronger 200 kHz away (whose beat, through the clicks it brings, ripples
// the averages too); an echo at -6 dB takes it to 0.6 and below.
constexpr float LowestFrequency = -1.6f;
constexpr float BinsPerUnit = 10;
constexpr int Window = 24000;
constexpr int SettlingSamples = 2400;
constexpr float MinShare = 0.02f;
constexpr float OnRipple = 0.004f;
constexpr float OffRipple = 0.002f;
constexpr float OnDepth = 0.7f;
constexpr float OffDepth = 0.8f;
} // namespace

CmaEqualiser::CmaEqualiser(int taps, int lead, float step)
    : m_taps(taps), m_lead(lead), m_step(step), m_weights(size_t(taps)), m_history(size_t(2 * taps))
{
    reset();
}

CmaEqualiser::~CmaEqualiser() = default;

void CmaEqualiser::resetTaps()
{
    std::fill(m_weights.begin(), m_weights.end(), std::complex<float>());
    m_weights[size_t(m_lead)] = 1;
}

void CmaEqualiser::setAlwaysOn(bool on)
{
    m_alwaysOn = on;
    if (on && !m_active) {
        m_active = true;
        resetTaps();
    }
}

void CmaEqualiser::reset()
{
    resetTaps();
    std::fill(m_history.begin(), m_history.end(), std::complex<float>());
    m_position = 0;
    m_power = 0;
    m_inversePower = 0;
    m_scaleAge = 0;
    m_envelopes.assign(size_t(m_lead + 1), 1.0f);
    std::fill(std::begin(m_bins), std::end(m_bins), Bin());
    m_windowFill = 0;
    m_windows = 0;
    m_skipped = 0;
    m_depth = 1;
    m_ripple = 0;
    m_active = m_alwaysOn;
}

void CmaEqualiser::observe(const float* frequency, int count)
{
    // Output i (the input lead samples before it) and the one before it
    // span frequency[i]: their envelopes lie at i and i + 1 here.
    const long first = long(m_envelopes.size()) - count - m_lead - 1;
    if (first < 0)
        return;
    const float* envelope = m_envelopes.data() + first;
    for (int i = 0; i < count; ++i) {
        if (m_windows == 0 && m_skipped < SettlingSamples) {
            ++m_skipped;
            continue;
        }
        const int b = std::clamp(int((frequency[i] - LowestFrequency) * BinsPerUnit), 0, Bins - 1);
        const float e = 0.5f * (envelope[i] + envelope[i + 1]);
        Bin& bin = m_bins[b];
        bin.count += 1;
        bin.sum += e;
        bin.squares += e * e;
        if (++m_windowFill == Window)
            endWindow();
    }
    m_envelopes.erase(m_envelopes.begin(), m_envelopes.end() - (m_lead + 1));
}

void CmaEqualiser::endWindow()
{
    // The variance of the bins' means about the whole mean, less what the
    // spread within the bins leaves in means of that many samples; and the
    // lowest mean against the highest among the bins well filled.
    double n = 0, sum = 0, squares = 0, means = 0;
    int used = 0;
    float low = 0, high = 0;
    bool any = false;
    for (const Bin& bin : m_bins) {
        if (bin.count == 0)
            continue;
        ++used;
        n += bin.count;
        sum += bin.sum;
        squares += bin.squares;
        means += double(bin.sum) * bin.sum / bin.count;
        if (bin.count < MinShare * Window)
            continue;
        const float mean = bin.sum / bin.count;
        low = any ? std::min(low, mean) : mean;
        high = any ? std::max(high, mean) : mean;
        any = true;
    }
    std::fill(std::begin(m_bins), std::end(m_bins), Bin());
    m_windowFill = 0;
    ++m_windows;
    if (n <= used || !any || high <= 0)
        return;
    const double between = means - sum * sum / n;
    const double within = squares - means;
    m_ripple = float((between - (used - 1) * within / (n - used)) / n / (sum * sum / (n * n)));
    m_depth = low / high;
    if (m_alwaysOn)
        return;
    const bool first = m_windows == 1;
    if (!m_active && m_ripple > OnRipple && m_depth < OnDepth) {
        // After the first window the taps learnt through it go on from
        // where they are.
        m_active = true;
        if (!first)
            resetTaps();
    } else if (m_active && (m_ripple < OffRipple || m_depth > OffDepth)) {
        m_active = false;
    } else if (first && !m_active) {
        resetTaps();
    }
}

void CmaEqualiser::process(std::complex<float>* samples, int count)
{
    const int n = m_taps;
    for (int i = 0; i < count; ++i) {
        const std::complex<float> in = samples[i];
        // A sample far above the power followed so far (the first ones of a
        // station, as the filters before fill) sets it outright: the taps
        // would fly off. Its inverse is renewed every ScaleStride samples.
        const float power = std::norm(in);
        if (power > JumpFactor * m_power) {
            m_power = power;
            m_scaleAge = ScaleStride;
        } else {
            m_power += PowerAverage * (power - m_power);
        }
        if (++m_scaleAge >= ScaleStride) {
            m_scaleAge = 0;
            m_inversePower = 1.0f / std::max(m_power, 1e-20f);
        }
        m_envelopes.push_back(power * m_inversePower);
        // The history twice over, so the last n samples always lie in a row:
        // x[0] the oldest, x[n - 1] the newest.
        m_history[size_t(m_position)] = in;
        m_history[size_t(m_position + n)] = in;
        if (++m_position == n)
            m_position = 0;
        const std::complex<float>* window = m_history.data() + m_position;
        // Through a station's first window, before the decision, the taps
        // learn while the samples pass: an echo found then is equalised at
        // once by taps that have converged as far as they would have had
        // they worked from the start.
        const bool learning = m_active || m_windows == 0;
        if (!learning) {
            // Passed through with the same delay.
            samples[i] = window[n - 1 - m_lead];
            continue;
        }
        // Tap k weighs the sample k samples old; the samples are taken at
        // unit power.
        const float scale = std::sqrt(m_inversePower);
        std::complex<float> y;
        for (int k = 0; k < n; ++k)
            y += m_weights[size_t(k)] * window[n - 1 - k];
        y *= scale;
        // Godard's constant modulus error, the step normalised by the
        // window's power (n at unit power).
        const std::complex<float> e = y * std::clamp(std::norm(y) - 1.0f, -MaxError, MaxError);
        const std::complex<float> g = -m_step * scale / float(n) * e;
        for (int k = 0; k < n; ++k)
            m_weights[size_t(k)] += g * std::conj(window[n - 1 - k]);
        samples[i] = m_active ? y : window[n - 1 - m_lead];
    }
}
