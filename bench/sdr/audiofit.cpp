// SPDX-License-Identifier: GPL-3.0-or-later
#include "audiofit.h"

#include <algorithm>
#include <cmath>
#include <complex>

namespace audiofit {

namespace {

// The complex amplitude of `hz` in `x`: the sum against a phasor turned one
// step a sample.
std::complex<double> amplitude(const std::vector<double>& x, double hz)
{
    const std::complex<double> step = std::polar(1.0, -2 * M_PI * hz / Rate);
    std::complex<double> phasor = 1, sum = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        sum += x[i] * phasor;
        phasor *= step;
        if (i % 4096 == 0)
            phasor /= std::abs(phasor);
    }
    return sum;
}

} // namespace

Fit fit(const std::vector<float>& channel, const std::vector<double>& hz, int skip)
{
    Fit f;
    const size_t first = std::min(channel.size(), size_t(skip));
    f.rest.assign(channel.begin() + long(first), channel.end());
    const size_t n = f.rest.size();
    if (n == 0)
        return f;
    // Tones a whole number of hertz apart are orthogonal over whole seconds
    // and nearly so over any long span: one after the other is enough.
    for (size_t k = 0; k < hz.size(); ++k) {
        const std::complex<double> a = amplitude(f.rest, hz[k]) * (2.0 / double(n));
        if (k == 0)
            f.tonePower = std::norm(a) / 2;
        const double w = 2 * M_PI * hz[k] / Rate;
        for (size_t i = 0; i < n; ++i)
            f.rest[i] -= a.real() * std::cos(w * double(i)) - a.imag() * std::sin(w * double(i));
    }
    double sum = 0;
    for (double r : f.rest)
        sum += r * r;
    f.restPower = sum / double(n);
    return f;
}

double bandPower(const std::vector<double>& rest, double hz, double width)
{
    // Parseval over one-second pieces, their bins 1 Hz apart: a real
    // signal's power in a band is twice its positive bins'.
    const size_t n = Rate;
    double sum = 0;
    int pieces = 0;
    std::vector<double> piece;
    for (size_t start = 0; start + n <= rest.size(); start += n, ++pieces) {
        piece.assign(rest.begin() + long(start), rest.begin() + long(start + n));
        for (double f = std::ceil(hz - width); f <= hz + width; f += 1)
            sum += 2 * std::norm(amplitude(piece, f)) / (double(n) * double(n));
    }
    return pieces ? sum / pieces : 0;
}

double dB(double ratio)
{
    return 10 * std::log10(std::max(ratio, 1e-30));
}

} // namespace audiofit
