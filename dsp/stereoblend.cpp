// SPDX-License-Identifier: GPL-3.0-or-later
#include "dsp/stereoblend.h"

#include "dsp/liquidlibrary.h"
#include "dsp/stereodecoder.h"

#include <algorithm>
#include <cmath>

namespace {

// The measure's band: up to 4 kHz, closed from 16 kHz, where the pilot and
// RDS (both moved to 19 kHz) and the sum signal (moved to 23 kHz and up)
// would otherwise count as noise. Only every Stride-th output is computed:
// a power needs no more.
constexpr float Pass = 4000;
constexpr float Stop = 16000;
constexpr float Stopband = 60;
constexpr int Stride = 16;
// The power is averaged over about 100 ms.
const float Average = 1.0f - std::exp(-1.0f / (0.1f * StereoDecoder::MpxRate / Stride));
// Full stereo down to about 27 dB C/N in the channel (this noise power;
// stereo audio then has about 36 dB SNR), mono from about 7 dB C/N on, and
// on a slope in decibels in between.
constexpr float StereoDb = -26.5f;
constexpr float MonoDb = -5.0f;
const float MonoPower = std::pow(10.0f, MonoDb / 10);
// For its first 0.8 s a station's gain follows the measure closely (Start
// rate, per second): eight times the measure's average, so that what the
// measure started from (mono) is gone from it before the gain keeps still
// (after half a second enough of it was left to hold a clean station's gain
// short of full stereo, and an echo's before the equaliser had taken it).
// Then the gain starts to move only where the measure's gain lies more than
// Deadband from it (about 1 dB of noise), and moves at Opening per second
// towards stereo, at Closing towards mono (more hiss is worse than less
// separation), until it is within Settled of it.
constexpr int StartSamples = StereoDecoder::MpxRate * 8 / 10;
constexpr float StartRate = 4.0f;
constexpr float OpeningRate = 0.25f;
constexpr float ClosingRate = 1.0f;
constexpr float Deadband = 0.05f;
constexpr float Settled = 0.005f;

std::vector<float> lowPassTaps()
{
    const LiquidLibrary& liquid = LiquidLibrary::functions();
    const float rate = StereoDecoder::MpxRate;
    const unsigned length = liquid.estimate_req_filter_len((Stop - Pass) / rate, Stopband) | 1u;
    std::vector<float> taps(length);
    liquid.liquid_firdes_kaiser(length, (Pass + Stop) / 2 / rate, Stopband, 0.0f, taps.data());
    return taps;
}

} // namespace

StereoBlend::StereoBlend() : m_lowPass(lowPassTaps(), Stride)
{
    reset();
}

void StereoBlend::reset()
{
    m_lowPass.reset();
    m_qq = MonoPower;
    m_qd = m_dd = 0;
    m_gain = 0;
    m_age = 0;
    m_moving = false;
}

void StereoBlend::process(const std::complex<float>* pairs, int count)
{
    m_lowPass.process(pairs, count, m_output);
    for (const std::complex<float>& y : m_output) {
        const float q = y.real(), d = y.imag();
        m_qq += Average * (q * q - m_qq);
        m_qd += Average * (q * d - m_qd);
        m_dd += Average * (d * d - m_dd);
    }
    // What of the cosine phase follows the difference signal is the
    // station's own subcarrier phase a little off the pilot's, not noise.
    const float noise = m_qq - m_qd * m_qd / std::max(m_dd, 1e-12f);
    const float db = 10 * std::log10(std::max(noise, 1e-12f));
    const float target = std::clamp((MonoDb - db) / (MonoDb - StereoDb), 0.0f, 1.0f);
    const bool starting = m_age < StartSamples;
    m_age = std::min(m_age + count, StartSamples);
    const float away = std::fabs(target - m_gain);
    m_moving = starting || (m_moving ? away > Settled : away > Deadband);
    if (!m_moving)
        return;
    const float rate = starting ? StartRate : target > m_gain ? OpeningRate : ClosingRate;
    const float step = rate * float(count) / StereoDecoder::MpxRate;
    m_gain += std::clamp(target - m_gain, -step, step);
}
