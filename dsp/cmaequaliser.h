// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <complex>
#include <vector>

// A blind adaptive equaliser for the channel samples of an FM station. An FM
// signal has a constant envelope; an echo (a second path a few microseconds
// later) makes it ripple with the modulation, and the discriminator turns
// that into distortion and crosstalk. The filter adapts its taps by Godard's
// constant modulus algorithm towards an output of constant envelope, which
// undoes the echo.
//
// It works only where the envelope follows the instantaneous frequency:
// the sum of the direct path and an echo of delay tau swings with
// cos(2 pi f tau) as the frequency f moves, while noise, a neighbour's beat
// or the filters filling at the start make the envelope move whatever the
// frequency. So the envelope is averaged by frequency (from the
// discriminator, see observe()) over windows of 100 ms, and the equaliser
// starts where those averages ripple (their variance, less what the
// envelope's own spread leaves in them) and run deep (their lowest against
// their highest over the frequencies the station dwells at), and rests
// where either is gone: on a clean channel its tap noise would only cost
// separation, and the time it takes. Resting, it passes the samples through
// with the same delay. Through the first window it learns while it passes
// them, so that an echo there from the start is met by taps already on
// their way.
// (liquid-dsp's LMS equaliser with its blind step, which pulls the output
// onto the unit circle at its own phase, cost separation on every channel,
// echo or not, on the software receiver's benchmark; hence the few lines of
// Godard's error here.)
class CmaEqualiser
{
public:
    // `taps` at the channel rate, `lead` of them for samples ahead of the
    // main path; `step` the normalised learning rate.
    CmaEqualiser(int taps, int lead, float step);
    ~CmaEqualiser();
    CmaEqualiser(const CmaEqualiser&) = delete;
    CmaEqualiser& operator=(const CmaEqualiser&) = delete;

    // Always at work, or only where an echo hurts (the default).
    void setAlwaysOn(bool on);
    // Equalises `count` samples in place.
    void process(std::complex<float>* samples, int count);
    // The instantaneous frequency of the samples process() gave last, one
    // for each, from one sample to the one before (1.0 = 75 kHz): what the
    // input's envelope is averaged by. The decision to work or rest is
    // taken here.
    void observe(const float* frequency, int count);
    void reset();
    bool active() const { return m_active; }
    // The envelope's depth over the frequency: 1 flat, towards 0 where an
    // echo cancels the direct path.
    float depth() const { return m_depth; }
    // The variance of the envelope's averages over the frequency (at unit
    // mean): how much an echo makes it ripple at all.
    float ripple() const { return m_ripple; }

private:
    void resetTaps();
    void endWindow();

    static constexpr int Bins = 32;
    struct Bin
    {
        float count = 0;
        float sum = 0;
        float squares = 0;
    };

    int m_taps;
    int m_lead;
    float m_step;
    bool m_alwaysOn = false;
    std::vector<std::complex<float>> m_weights;
    std::vector<std::complex<float>> m_history;
    int m_position = 0;
    float m_power = 0;
    float m_inversePower = 0;
    int m_scaleAge = 0;
    // The input's envelopes (at unit power) not yet observed, after the
    // lead + 1 before them.
    std::vector<float> m_envelopes;
    Bin m_bins[Bins];
    int m_windowFill = 0;
    int m_windows = 0;
    int m_skipped = 0;
    float m_depth = 1;
    float m_ripple = 0;
    bool m_active = false;
};
