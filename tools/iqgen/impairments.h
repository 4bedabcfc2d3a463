// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <complex>
#include <vector>

// What the air and a cheap receiver's front end do to the stations on their
// way into a recording. Everything off by default.
struct Impairments
{
    // Crystal error in parts per million: the oscillator and the sample
    // clock both come from it, so the stations land centreHz * ppm lower and
    // the samples are taken (1 + ppm) times as fast as the nominal rate says.
    double ppm = 0;
    double centreHz = 98e6;
    // A constant added to I and Q (full scale 1).
    std::complex<double> dc;
    // Q's gain against I in dB and the angle between them off 90 degrees.
    double iqGainDb = 0;
    double iqPhaseDeg = 0;
    // A second path delayed by echoDelayUs at echoLevelDb against the direct
    // one (no echo when the delay is 0).
    double echoDelayUs = 0;
    double echoLevelDb = -6;

    bool echo() const { return echoDelayUs > 0; }
    bool frontEnd() const { return dc != std::complex<double>() || iqGainDb != 0 || iqPhaseDeg != 0; }
};

// Adds the delayed copy of `signal` at `sampleRate`: a fractional delay through
// a windowed sinc, so that delays of a few samples stay exact, turned by the
// phase the delay gives the carrier at `centreHz` (the baseband delay alone
// covers the offsets from it).
void addEcho(std::vector<std::complex<float>>* signal, double sampleRate, double delayUs, double levelDb,
             double centreHz);

// I/Q gain and phase imbalance, then the DC offset.
void applyFrontEnd(std::vector<std::complex<float>>* samples, const Impairments& impairments);
