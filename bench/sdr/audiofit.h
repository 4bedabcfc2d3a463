// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

// Audio measured against the tones a recording sends: each tone's
// amplitude and phase fitted by least squares and taken out, what is left is
// noise and distortion. Samples before `skip` are left out (the receiver
// settling).
namespace audiofit {

constexpr int Rate = 48000;

struct Fit
{
    double tonePower = 0; // the first tone's
    double restPower = 0; // what is left once all the tones are out
    std::vector<double> rest;
};

Fit fit(const std::vector<float>& channel, const std::vector<double>& hz, int skip = Rate);
// The power of `rest` within `width` Hz either side of `hz`.
double bandPower(const std::vector<double>& rest, double hz, double width);
double dB(double ratio);

} // namespace audiofit
