// SPDX-License-Identifier: GPL-3.0-or-later
#include "fmstation.h"

#include <cmath>

namespace {
constexpr double TwoPi = 2 * M_PI;
constexpr double PilotHz = 19000;
constexpr double RdsBitRate = 1187.5;
} // namespace

FmStation::FmStation(const StationParams& params, double sampleRate, double amplitude)
    : m_p(params), m_rate(sampleRate), m_amplitude(amplitude)
{
    if (m_p.rds)
        m_rds = std::make_unique<RdsEncoder>(m_p.pi, m_p.ps, m_p.rt);
}

double FmStation::tone(double amp, double hz, double t) const
{
    if (hz <= 0 || amp == 0)
        return 0;
    // Pre-emphasis H(s) = 1 + s tau applied to the tone exactly.
    const double wt = TwoPi * hz * m_p.preemphasisUs * 1e-6;
    return amp * std::hypot(1.0, wt) * std::sin(TwoPi * hz * t + std::atan(wt));
}

std::complex<float> FmStation::next()
{
    const double t = double(m_n) / m_rate;
    const double left = tone(m_p.leftAmp, m_p.leftHz, t);
    const double right = tone(m_p.rightAmp, m_p.rightHz, t);
    const double pilotPhase = TwoPi * PilotHz * t;

    double mpx;
    if (m_p.pilot) {
        mpx = AudioShare * (0.5 * (left + right) + 0.5 * (left - right) * std::sin(2 * pilotPhase)) +
              PilotShare * std::sin(pilotPhase);
    } else {
        mpx = AudioShare * 0.5 * (left + right);
    }
    if (m_rds) {
        const double bits = t * RdsBitRate;
        const int64_t index = int64_t(bits);
        while (m_rdsBitIndex < index) {
            ++m_rdsBitIndex;
            if (m_rds->nextBit())
                m_rdsLevel = -m_rdsLevel;
        }
        // Biphase symbol: one sine period per bit, its sign the
        // differentially encoded bit.
        const double biphase = m_rdsLevel * std::sin(TwoPi * (bits - double(index)));
        mpx += RdsShare * biphase * std::sin(3 * pilotPhase);
    }

    m_phase += TwoPi * (Deviation * mpx + m_p.offsetHz) / m_rate;
    if (m_phase > M_PI * 64)
        m_phase = std::fmod(m_phase, TwoPi);
    else if (m_phase < -M_PI * 64)
        m_phase = std::fmod(m_phase, TwoPi);
    ++m_n;
    return std::complex<float>(float(m_amplitude * std::cos(m_phase)),
                               float(m_amplitude * std::sin(m_phase)));
}
