// SPDX-License-Identifier: GPL-3.0-or-later
#include "fmstation.h"

#include <cmath>

#include <algorithm>
#include <vector>

namespace {
constexpr double TwoPi = 2 * M_PI;
constexpr double PilotHz = 19000;
constexpr double RdsBitRate = 1187.5;
// A ramp's gain changes in steps this many samples apart (well under a
// millisecond at any rate used).
constexpr int64_t GainStride = 128;

// An RDS symbol as a broadcast encoder shapes it: a biphase pair of impulses
// half a bit apart, each through a filter of response cos(pi f td / 4) up
// to 2 / td (td one bit), which keeps the subcarrier within 2.4 kHz of
// 57 kHz. It reaches SymbolSpan bits either side of its own; tabled at
// TablePoints a bit, peak 1.
constexpr int SymbolSpan = 4;
constexpr int TablePoints = 1024;

double shapedImpulse(double bits)
{
    // The filter's impulse response, t in bits: cos(4 pi t) 2a / (a^2 - 4 pi^2 t^2),
    // a = pi / 4; at t = 1/8 both vanish, and the limit is 1.
    const double a = M_PI / 4;
    const double d = a * a - 4 * M_PI * M_PI * bits * bits;
    if (std::fabs(d) < 1e-9)
        return 1.0;
    return std::cos(4 * M_PI * bits) * 2 * a / d;
}

const std::vector<double>& symbolTable()
{
    static const std::vector<double> table = [] {
        std::vector<double> t(size_t(2 * SymbolSpan * TablePoints + 2));
        double peak = 0;
        for (size_t i = 0; i < t.size(); ++i) {
            const double bits = double(i) / TablePoints - SymbolSpan;
            t[i] = shapedImpulse(bits + 0.25) - shapedImpulse(bits - 0.25);
            peak = std::max(peak, std::fabs(t[i]));
        }
        for (double& v : t)
            v /= peak;
        return t;
    }();
    return table;
}
} // namespace

double StationParams::cnAt(double seconds) const
{
    if (ramp.empty())
        return cnDb;
    if (seconds <= ramp.front().first)
        return ramp.front().second;
    for (size_t i = 1; i < ramp.size(); ++i) {
        const auto& [t1, db1] = ramp[i];
        if (seconds < t1) {
            const auto& [t0, db0] = ramp[i - 1];
            return db0 + (db1 - db0) * (seconds - t0) / (t1 - t0);
        }
    }
    return ramp.back().second;
}

double StationParams::peakCnDb() const
{
    double peak = ramp.empty() ? cnDb : ramp.front().second;
    for (const auto& point : ramp)
        peak = std::max(peak, point.second);
    return peak;
}

FmStation::FmStation(const StationParams& params, double sampleRate, double amplitude)
    : m_p(params), m_rate(sampleRate), m_amplitude(amplitude)
{
    if (m_p.rds)
        m_rds = std::make_unique<RdsEncoder>(m_p.pi, m_p.ps, m_p.rt, 0, m_p.afKHz);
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
    if (!m_p.ramp.empty() && m_n % GainStride == 0)
        m_gain = std::pow(10.0, (m_p.cnAt(t) - m_p.peakCnDb()) / 20);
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
        // Bit k's symbol centres on k + 1/2 bits, its sign the differentially
        // encoded bit.
        const double bits = t * RdsBitRate;
        const int64_t index = int64_t(bits);
        while (m_rdsFirst + int64_t(m_rdsLevels.size()) <= index + SymbolSpan) {
            if (m_rds->nextBit())
                m_rdsLevel = -m_rdsLevel;
            m_rdsLevels.push_back(m_rdsLevel);
        }
        while (m_rdsFirst < index - SymbolSpan) {
            m_rdsLevels.pop_front();
            ++m_rdsFirst;
        }
        const std::vector<double>& table = symbolTable();
        double biphase = 0;
        for (int64_t k = std::max(m_rdsFirst, index - SymbolSpan); k <= index + SymbolSpan; ++k) {
            const double at = (bits - double(k) - 0.5 + SymbolSpan) * TablePoints;
            if (at < 0 || at >= double(table.size() - 1))
                continue;
            const size_t i = size_t(at);
            const double f = at - double(i);
            biphase += m_rdsLevels[size_t(k - m_rdsFirst)] * (table[i] + f * (table[i + 1] - table[i]));
        }
        mpx += RdsShare * biphase * std::sin(3 * pilotPhase);
    }

    m_phase += TwoPi * (Deviation * mpx + m_p.offsetHz) / m_rate;
    if (m_phase > M_PI * 64)
        m_phase = std::fmod(m_phase, TwoPi);
    else if (m_phase < -M_PI * 64)
        m_phase = std::fmod(m_phase, TwoPi);
    ++m_n;
    const double a = m_amplitude * m_gain;
    return std::complex<float>(float(a * std::cos(m_phase)), float(a * std::sin(m_phase)));
}
