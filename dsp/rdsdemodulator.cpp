// SPDX-License-Identifier: GPL-3.0-or-later
#include "dsp/rdsdemodulator.h"

#include "dsp/liquidlibrary.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

constexpr double SubcarrierHz = 57000;
constexpr double BitRate = 1187.5;
constexpr float TwoPi = float(2 * M_PI);
// Costas loop: natural frequency about 10 Hz, damping 0.7, at 19 kHz.
constexpr float LoopKp = 4.7e-3f;
constexpr float LoopKi = 1.1e-5f;
constexpr float PowerAverage = 1e-3f;
// Symbol phase energy is averaged over about 32 bits; a new phase must beat
// the current one by this factor.
constexpr float EnergyAverage = 1.0f / 32;
constexpr float PhaseSwitch = 1.2f;
// Down to a quarter of the multiplex rate, keeping the resampler's band (half
// the symbol rate, 9.5 kHz) free of what folds in.
constexpr int Predecimation = 4;
constexpr float KeptHz = 9500;
constexpr float Stopband = 60;

FirDecimator predecimator(double mpxRate)
{
    const LiquidLibrary& liquid = LiquidLibrary::functions();
    const float stop = float(mpxRate / Predecimation) - KeptHz;
    const float transition = float((stop - KeptHz) / mpxRate);
    const unsigned length = liquid.estimate_req_filter_len(transition, Stopband) | 1u;
    std::vector<float> taps(length);
    liquid.liquid_firdes_kaiser(length, float((KeptHz + stop) / 2 / mpxRate), Stopband, 0.0f, taps.data());
    float sum = 0;
    for (float t : taps)
        sum += t;
    for (float& t : taps)
        t /= sum;
    return FirDecimator(taps, Predecimation);
}

// The matched filter: one sine period over the bit, reversed in time.
const std::array<float, RdsDemodulator::SamplesPerBit>& matchedFilter()
{
    static const auto taps = [] {
        std::array<float, RdsDemodulator::SamplesPerBit> t{};
        for (int m = 0; m < RdsDemodulator::SamplesPerBit; ++m)
            t[size_t(m)] = std::sin(TwoPi * (float(m) + 0.5f) / RdsDemodulator::SamplesPerBit);
        return t;
    }();
    return taps;
}

} // namespace

RdsDemodulator::RdsDemodulator(double mpxRate, BitSink sink)
    : m_sink(std::move(sink)), m_decimator(predecimator(mpxRate))
{
    // The subcarrier repeats after the rate over the greatest common divisor
    // of the two (in whole hertz) samples.
    const long rate = std::lround(mpxRate);
    const long period = rate / std::gcd(rate, long(SubcarrierHz));
    m_carrier.resize(size_t(period));
    for (long n = 0; n < period; ++n)
        m_carrier[size_t(n)] = std::polar(1.0, -2 * M_PI * SubcarrierHz * double(n) / double(rate));
    m_resampler = LiquidLibrary::functions().msresamp_crcf_create(
        float(BitRate * SamplesPerBit * Predecimation / mpxRate), Stopband);
}

RdsDemodulator::~RdsDemodulator()
{
    LiquidLibrary::functions().msresamp_crcf_destroy(m_resampler);
}

void RdsDemodulator::reset()
{
    const LiquidLibrary& liquid = LiquidLibrary::functions();
    m_decimator.reset();
    liquid.msresamp_crcf_reset(m_resampler);
    m_phase = 0;
    m_freq = 0;
    m_power = 1e-6f;
    m_history.fill(0);
    m_phaseEnergy.fill(0);
    m_sample = 0;
    m_symbolPhase = 0;
    m_sinceSymbol = 0;
    m_lastMagnitude = 0;
}

void RdsDemodulator::process(const float* mpx, int count)
{
    const LiquidLibrary& liquid = LiquidLibrary::functions();
    m_mixed.resize(size_t(count));
    const size_t period = m_carrier.size();
    size_t k = m_carrierIndex;
    for (int i = 0; i < count; ++i) {
        m_mixed[size_t(i)] = mpx[i] * m_carrier[k];
        if (++k == period)
            k = 0;
    }
    m_carrierIndex = k;
    m_decimator.process(m_mixed.data(), count, m_decimated);
    m_baseband.resize(m_decimated.size() / 2 + 64);
    unsigned int produced = 0;
    liquid.msresamp_crcf_execute(m_resampler, m_decimated.data(), unsigned(m_decimated.size()),
                                 m_baseband.data(), &produced);
    for (unsigned int i = 0; i < produced; ++i)
        symbolSample(m_baseband[i]);
}

void RdsDemodulator::symbolSample(std::complex<float> x)
{
    // Costas loop for the suppressed carrier of binary phase shift keying.
    const std::complex<float> y = x * std::polar(1.0f, -m_phase);
    m_power += PowerAverage * (std::norm(y) - m_power);
    const float error = std::clamp(y.real() * y.imag() / (m_power + 1e-12f), -1.0f, 1.0f);
    m_freq = std::clamp(m_freq + LoopKi * error, -0.02f, 0.02f);
    m_phase += m_freq + LoopKp * error;
    if (m_phase > TwoPi)
        m_phase -= TwoPi;
    else if (m_phase < 0)
        m_phase += TwoPi;

    // Matched filter over the last bit's worth of samples.
    std::rotate(m_history.begin(), m_history.begin() + 1, m_history.end());
    m_history.back() = y.real();
    float out = 0;
    const auto& taps = matchedFilter();
    for (int m = 0; m < SamplesPerBit; ++m)
        out += m_history[size_t(m)] * taps[size_t(m)];

    // The symbol phase whose filter output carries the most energy.
    const int phase = m_sample;
    m_sample = (m_sample + 1) % SamplesPerBit;
    float& energy = m_phaseEnergy[size_t(phase)];
    energy += EnergyAverage * (std::fabs(out) - energy);
    if (energy > PhaseSwitch * m_phaseEnergy[size_t(m_symbolPhase)])
        m_symbolPhase = phase;

    ++m_sinceSymbol;
    // Half a bit at least between two decisions, so a change of symbol
    // phase across the bit boundary does not decide one bit twice.
    if (phase != m_symbolPhase || m_sinceSymbol < SamplesPerBit / 2)
        return;
    m_sinceSymbol = 0;
    const int sign = out >= 0 ? 1 : -1;
    const int bit = sign != m_lastSign ? 1 : 0;
    m_lastSign = sign;
    const float magnitude = std::fabs(out);
    const float usual = std::max(m_phaseEnergy[size_t(m_symbolPhase)], 1e-12f);
    const float confidence = std::min(magnitude, m_lastMagnitude) / usual;
    m_lastMagnitude = magnitude;
    if (m_sink)
        m_sink(bit, confidence);
}
