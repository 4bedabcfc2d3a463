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
// The envelope is smoothed over about 4 samples (an echo's ripple follows
// the modulation, mostly below 60 kHz; the noise's is white over the
// channel), and the variances of the envelope and of the smoothed one
// followed over about 0.1 s.
constexpr float EnvelopeAverage = 1.0f / 4;
constexpr float VarianceAverage = 1.0f / 24000;
constexpr float NoiseShare = EnvelopeAverage / (2 - EnvelopeAverage);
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

void CmaEqualiser::reset()
{
    resetTaps();
    std::fill(m_history.begin(), m_history.end(), std::complex<float>());
    m_position = 0;
    m_power = 0;
    m_inversePower = 0;
    m_scaleAge = 0;
    m_envelope = 1;
    m_variance = 0;
    m_fastVariance = 0;
    m_active = false;
}

float CmaEqualiser::ripple() const
{
    return m_variance - NoiseShare * m_fastVariance;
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
        const float envelope = power * m_inversePower;
        m_envelope += EnvelopeAverage * (envelope - m_envelope);
        m_variance += VarianceAverage * ((m_envelope - 1) * (m_envelope - 1) - m_variance);
        m_fastVariance += VarianceAverage * ((envelope - 1) * (envelope - 1) - m_fastVariance);
        // White noise keeps NoiseShare of its envelope variance through the
        // smoothing; what is left above that is the echo's ripple.
        const float slowRipple = ripple();
        if (!m_active && slowRipple > m_onLevel) {
            m_active = true;
            resetTaps();
        } else if (m_active && slowRipple < m_offLevel) {
            m_active = false;
        }
        // The history twice over, so the last n samples always lie in a row:
        // x[0] the oldest, x[n - 1] the newest.
        m_history[size_t(m_position)] = in;
        m_history[size_t(m_position + n)] = in;
        if (++m_position == n)
            m_position = 0;
        const std::complex<float>* window = m_history.data() + m_position;
        if (!m_active) {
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
        samples[i] = y;
    }
}
