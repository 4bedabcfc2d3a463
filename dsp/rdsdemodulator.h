// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dsp/firdecimator.h"

#include <array>
#include <complex>
#include <functional>
#include <vector>

struct msresamp_crcf_s;

// Recovers the RDS data bits from the 57 kHz subcarrier of an FM multiplex:
// the subcarrier is mixed down and brought to 16 samples per bit, a Costas
// loop locks to its phase, a filter matched to the biphase symbol finds each
// bit's sign at the symbol phase that carries the most energy, and the
// differential coding is undone. Each bit comes with its confidence: the
// weaker of the two symbols it is made of, against their usual strength
// (about 1 for a clean bit, near 0 for a guess).
class RdsDemodulator
{
public:
    using BitSink = std::function<void(int bit, float confidence)>;

    RdsDemodulator(double mpxRate, BitSink sink);
    ~RdsDemodulator();
    RdsDemodulator(const RdsDemodulator&) = delete;
    RdsDemodulator& operator=(const RdsDemodulator&) = delete;

    void process(const float* mpx, int count);
    void reset();

    static constexpr int SamplesPerBit = 16;

private:
    void symbolSample(std::complex<float> x);

    BitSink m_sink;
    // The subcarrier's conjugate over one whole period of the multiplex's
    // samples (80 at 240 kHz), and where in it the next sample falls.
    std::vector<std::complex<float>> m_carrier;
    size_t m_carrierIndex = 0;
    // A short decimator by four first spares the resampler its widest stages.
    FirDecimator m_decimator;
    msresamp_crcf_s* m_resampler;
    std::vector<std::complex<float>> m_mixed;
    std::vector<std::complex<float>> m_decimated;
    std::vector<std::complex<float>> m_baseband;

    // Costas loop
    float m_phase = 0;
    float m_freq = 0;
    float m_power = 1e-6f;

    // Symbol timing
    std::array<float, SamplesPerBit> m_history{};
    std::array<float, SamplesPerBit> m_phaseEnergy{};
    int m_sample = 0;
    int m_symbolPhase = 0;
    int m_sinceSymbol = 0;
    int m_lastSign = 1;
    float m_lastMagnitude = 0;
};
