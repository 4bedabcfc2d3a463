// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dsp/firdecimator.h"

#include <complex>
#include <vector>

// How much of the difference signal a stereo decoder should keep. The
// difference signal rides on the 38 kHz subcarrier's sine phase; its cosine
// phase carries nothing while the pilot is locked, only the noise (and what
// an echo spills across) that the difference signal carries too. Its power
// after de-emphasis, below the audio band's upper half, measures how much
// hiss stereo adds: with little of it the difference signal passes whole,
// and as it grows the difference signal fades, towards mono where stereo
// would add far more hiss than it gives. A station starts blended and opens
// into stereo as the measure settles. From then on the gain keeps still
// while the measure wanders about it (a gain that followed each wobble of
// the noise would modulate the programme: sidebands beside every tone), and
// moves only when the measure has gone well past it, on a slow ramp.
class StereoBlend
{
public:
    StereoBlend();

    void reset();
    // The subcarrier's cosine phase (real part) and sine phase (imaginary
    // part, the difference signal), both de-emphasised, at 240 kHz.
    void process(const std::complex<float>* pairs, int count);
    // From 1 (full stereo) down to 0 (mono).
    float gain() const { return m_gain; }

private:
    FirDecimator m_lowPass;
    std::vector<std::complex<float>> m_output;
    // Averaged powers and cross power of the two phases.
    float m_qq = 0, m_qd = 0, m_dd = 0;
    float m_gain = 0;
    // Multiplex samples since the reset, up to the end of the start.
    int m_age = 0;
    bool m_moving = false;
};
