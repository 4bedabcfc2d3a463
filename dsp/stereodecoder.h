// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dsp/firdecimator.h"
#include "dsp/stereoblend.h"

#include <complex>
#include <vector>

// Turns an FM multiplex at 240 kHz into left and right audio at 48 kHz. A
// phase-locked loop follows the 19 kHz pilot; while the pilot is strong the
// difference signal on twice its frequency is added, and without it the
// decoder falls back to mono, with hysteresis and hold times so that it does
// not flap. De-emphasis (50 or 75 us) is applied before decimation. The
// difference signal is blended towards mono as its own noise grows.
class StereoDecoder
{
public:
    static constexpr int MpxRate = 240000;
    static constexpr int AudioRate = 48000;
    static constexpr int Decimation = MpxRate / AudioRate;

    StereoDecoder();
    ~StereoDecoder();
    StereoDecoder(const StereoDecoder&) = delete;
    StereoDecoder& operator=(const StereoDecoder&) = delete;

    void setDeemphasis(int microseconds);
    // With stereo off the decoder stays mono whatever the pilot.
    void setStereoAllowed(bool allowed) { m_stereoAllowed = allowed; }
    // Without the blend, stereo keeps the whole difference signal however noisy.
    void setBlendAllowed(bool allowed) { m_blendAllowed = allowed; }
    void reset();

    // Appends interleaved left/right frames to `audio`, one per Decimation
    // multiplex samples.
    void process(const float* mpx, int count, std::vector<float>& audio);

    bool stereo() const { return m_stereo; }
    // How much of the difference signal is kept: 1 full stereo, 0 mono.
    float blend() const { return m_stereo ? m_blendGain : 0.0f; }
    // The pilot's amplitude as a share of full deviation.
    float pilotLevel() const { return m_pilotLevel; }

private:
    void updateStereo(float pilot);

    // The local oscillator as a unit phasor, turned by each step: a sine and
    // cosine a sample for the price of a few multiplications.
    float m_pilotCos = 1;
    float m_pilotSin = 0;
    float m_pilotStep = 0;
    // Sum and difference travel as one complex sample (real and imaginary
    // part) through the audio low-pass.
    FirDecimator m_audioDecimator;
    FirDecimator m_audioSharp;
    std::vector<std::complex<float>> m_pairs;
    std::vector<std::complex<float>> m_decimated;
    std::vector<std::complex<float>> m_filtered;
    float m_deemphasis = 0;
    float m_sumState = 0;
    float m_diffState = 0;
    float m_quadratureState = 0;
    float m_quadraturePrevious = 0;
    // The block's subcarrier phases, cosine and sine, for the blend.
    std::vector<std::complex<float>> m_quadrature;
    StereoBlend m_blend;
    float m_blendGain = 0;
    float m_pilotI = 0;
    float m_pilotQ = 0;
    float m_pilotLevel = 0;
    bool m_stereoAllowed = true;
    bool m_blendAllowed = true;
    bool m_stereo = false;
    int m_holdSamples = 0;
};
