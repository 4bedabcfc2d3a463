// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <complex>
#include <vector>

// A blind adaptive equaliser for the channel samples of an FM station. An FM
// signal has a constant envelope; an echo (a second path a few microseconds
// later) makes it ripple with the modulation, and the discriminator turns
// that into distortion and crosstalk. The filter adapts its taps by Godard's
// constant modulus algorithm towards an output of constant envelope, which
// undoes the echo. It works only while the envelope ripples more slowly than
// noise alone makes it (the echo's mark) by more than `onLevel` (variance at
// unit power), and rests again below `offLevel`: on a clean channel its tap
// noise would only cost separation, and the time it takes. Resting, it
// passes the samples through with the same delay. (liquid-dsp's LMS
// equaliser with its blind step, which pulls the output onto the unit circle
// at its own phase, cost separation on every channel, echo or not, on the
// software receiver's benchmark; hence the few lines of Godard's error here.)
class CmaEqualiser
{
public:
    // `taps` at the channel rate, `lead` of them for samples ahead of the
    // main path; `step` the normalised learning rate.
    CmaEqualiser(int taps, int lead, float step);
    ~CmaEqualiser();
    CmaEqualiser(const CmaEqualiser&) = delete;
    CmaEqualiser& operator=(const CmaEqualiser&) = delete;

    void setLevels(float onLevel, float offLevel)
    {
        m_onLevel = onLevel;
        m_offLevel = offLevel;
    }
    // Equalises `count` samples in place.
    void process(std::complex<float>* samples, int count);
    void reset();
    bool active() const { return m_active; }
    // How much more slowly the envelope ripples than noise makes it: its
    // smoothed variance less the noise's share (at unit power).
    float ripple() const;
    // The variance of the smoothed envelope (at unit power).

private:
    void resetTaps();

    int m_taps;
    int m_lead;
    float m_step;
    float m_onLevel = 0;
    float m_offLevel = 0;
    std::vector<std::complex<float>> m_weights;
    std::vector<std::complex<float>> m_history;
    int m_position = 0;
    float m_power = 0;
    float m_inversePower = 0;
    int m_scaleAge = 0;
    float m_envelope = 1;
    float m_variance = 0;
    float m_fastVariance = 0;
    bool m_active = false;
};
