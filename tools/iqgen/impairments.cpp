// SPDX-License-Identifier: GPL-3.0-or-later
#include "impairments.h"

#include <cmath>

namespace {
// Half the length of the fractional delay filter, in samples.
constexpr int HalfTaps = 16;
} // namespace

void addEcho(std::vector<std::complex<float>>* signal, double sampleRate, double delayUs, double levelDb,
             double centreHz)
{
    const double cycles = centreHz * delayUs * 1e-6;
    const std::complex<double> turn = std::polar(1.0, -2 * M_PI * (cycles - std::floor(cycles)));
    const double delay = delayUs * 1e-6 * sampleRate;
    const long whole = long(std::floor(delay));
    const double fraction = delay - double(whole);
    const double gain = std::pow(10.0, levelDb / 20.0);
    // Taps k = -HalfTaps+1 .. HalfTaps around the delay: sinc(k - fraction)
    // under a Blackman window; a whole-sample delay is a single tap.
    std::vector<double> taps;
    for (int k = -HalfTaps + 1; k <= HalfTaps; ++k) {
        const double x = double(k) - fraction;
        const double sinc = std::fabs(x) < 1e-12 ? 1.0 : std::sin(M_PI * x) / (M_PI * x);
        const double w = (x + HalfTaps) / (2.0 * HalfTaps);
        const double window = 0.42 - 0.5 * std::cos(2 * M_PI * w) + 0.08 * std::cos(4 * M_PI * w);
        taps.push_back(gain * sinc * window);
    }
    const std::vector<std::complex<float>> direct = *signal;
    const long count = long(direct.size());
    for (long n = 0; n < count; ++n) {
        std::complex<double> echo;
        for (int i = 0; i < int(taps.size()); ++i) {
            const long source = n - whole - (long(i) - HalfTaps + 1);
            if (source >= 0 && source < count)
                echo += taps[size_t(i)] * std::complex<double>(direct[size_t(source)]);
        }
        (*signal)[size_t(n)] += std::complex<float>(echo * turn);
    }
}

void applyFrontEnd(std::vector<std::complex<float>>* samples, const Impairments& impairments)
{
    // Q = g (Q cos phi + I sin phi): Q's own gain and a leak of I into it.
    const double g = std::pow(10.0, impairments.iqGainDb / 20.0);
    const double phi = impairments.iqPhaseDeg * M_PI / 180.0;
    const double qq = g * std::cos(phi), qi = g * std::sin(phi);
    for (std::complex<float>& s : *samples) {
        const double i = s.real(), q = s.imag();
        s = std::complex<float>(float(i + impairments.dc.real()),
                                float(qq * q + qi * i + impairments.dc.imag()));
    }
}
