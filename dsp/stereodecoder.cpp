// SPDX-License-Identifier: GPL-3.0-or-later
#include "dsp/stereodecoder.h"

#include "dsp/liquidlibrary.h"

#include <algorithm>
#include <cmath>
#include <complex>

namespace {

constexpr float PilotHz = 19000;
// Pilot amplitude (of full deviation) that turns stereo on and off; a
// broadcast pilot is 8 to 10 %.
constexpr float StereoOn = 0.05f;
constexpr float StereoOff = 0.03f;
// How long the pilot must stay past a threshold before the mode changes.
constexpr int OnHold = StereoDecoder::MpxRate / 10;
constexpr int OffHold = StereoDecoder::MpxRate * 3 / 10;
// The pilot's phase detector averages over about 0.4 ms, its level over 20 ms.
const float PilotAverage = 1.0f - std::exp(-2.0f * float(M_PI) * 400.0f / StereoDecoder::MpxRate);
const float LevelAverage = 1.0f - std::exp(-2.0f * float(M_PI) * 8.0f / StereoDecoder::MpxRate);
// Pilot loop: natural frequency 15 Hz, damping 0.7.
constexpr float LoopKp = 5.5e-4f;
constexpr float LoopKi = 1.5e-7f;
constexpr float NominalStep = 2.0f * float(M_PI) * PilotHz / StereoDecoder::MpxRate;
// The pilot may be this far off 19 kHz (a dongle's crystal error included).
constexpr float MaxPull = 2.0f * float(M_PI) * 30.0f / StereoDecoder::MpxRate;
constexpr float TwoPi = 2.0f * float(M_PI);
const float NominalCos = std::cos(NominalStep);
const float NominalSin = std::sin(NominalStep);
constexpr int RenormalisePeriod = 16;
// The discriminator's noise grows with frequency, so the difference signal's
// lower sideband (38 kHz - f) is quieter than its upper one (38 kHz + f).
// Weighting them by their noise, as the quadrature component's derivative
// does to first order (f / 19 kHz), leaves less noise than taking both
// alike; the quadrature carries no signal while the pilot is locked.
constexpr float SidebandTilt = -StereoDecoder::MpxRate / (TwoPi * PilotHz);
// Audio low-pass: flat to 15 kHz, and from 16.6 kHz on (the pilot, and RDS
// folded down to 19 kHz in the difference signal) 60 dB down. A wide
// decimating stage first, then the sharp one at 48 kHz. The wide one keeps
// out what would fold into the audio band: the other channel's subcarrier
// (23 to 53 kHz in the sum, the sum moved there in the difference) stands
// only some 20 dB below the audio after de-emphasis, and at 60 dB down its
// folded products left the audio no more than 77 dB clean.
constexpr float AudioPass = 15000;
constexpr float AudioStop = 16600;
constexpr float AudioStopband = 60.0f;
constexpr float FoldStopband = 100.0f;

std::vector<float> lowPass(float rate, float pass, float stop, float stopband)
{
    const LiquidLibrary& liquid = LiquidLibrary::functions();
    const unsigned length = liquid.estimate_req_filter_len((stop - pass) / rate, stopband) | 1u;
    std::vector<float> taps(length);
    liquid.liquid_firdes_kaiser(length, (pass + stop) / 2 / rate, stopband, 0.0f, taps.data());
    // Unity gain at 0 Hz.
    float sum = 0;
    for (float t : taps)
        sum += t;
    for (float& t : taps)
        t /= sum;
    return taps;
}

FirDecimator audioDecimator()
{
    // What lands above AudioStop after the decimation may pass here.
    return FirDecimator(
        lowPass(StereoDecoder::MpxRate, AudioPass, StereoDecoder::AudioRate - AudioStop, FoldStopband),
        StereoDecoder::Decimation);
}

FirDecimator audioFilter()
{
    return FirDecimator(lowPass(StereoDecoder::AudioRate, AudioPass, AudioStop, AudioStopband), 1);
}

} // namespace

StereoDecoder::StereoDecoder() : m_audioDecimator(audioDecimator()), m_audioSharp(audioFilter())
{
    setDeemphasis(50);
    reset();
}

StereoDecoder::~StereoDecoder() = default;

void StereoDecoder::setDeemphasis(int microseconds)
{
    m_deemphasis = 1.0f - std::exp(-1.0f / (float(microseconds) * 1e-6f * MpxRate));
}

void StereoDecoder::reset()
{
    m_pilotCos = 1;
    m_pilotSin = 0;
    m_pilotStep = NominalStep;
    m_audioDecimator.reset();
    m_audioSharp.reset();
    m_sumState = m_diffState = 0;
    m_quadratureState = m_quadraturePrevious = 0;
    m_pilotI = m_pilotQ = m_pilotLevel = 0;
    m_stereo = false;
    m_holdSamples = 0;
    m_blend.reset();
    m_blendGain = m_blend.gain();
}

void StereoDecoder::updateStereo(float pilot)
{
    const bool want = m_stereoAllowed && (m_stereo ? pilot > StereoOff : pilot > StereoOn);
    if (want == m_stereo) {
        m_holdSamples = 0;
        return;
    }
    if (++m_holdSamples >= (want ? OnHold : OffHold)) {
        m_stereo = want;
        m_holdSamples = 0;
    }
}

void StereoDecoder::process(const float* mpx, int count, std::vector<float>& audio)
{
    m_pairs.resize(size_t(count));
    m_quadrature.resize(size_t(count));
    // The difference signal's gain glides to the blend's latest over the block.
    const float blendTo = m_blendAllowed ? m_blend.gain() : 1.0f;
    const float blendFrom = m_blendGain;
    const float blendStep = (blendTo - blendFrom) / float(std::max(count, 1));
    // The pilot loop's state in locals: the stores to m_pairs might
    // otherwise alias it, and each sample would wait for it to be stored and
    // loaded again.
    float pilotCos = m_pilotCos;
    float pilotSin = m_pilotSin;
    float pilotStep = m_pilotStep;
    float pilotI = m_pilotI;
    float pilotQ = m_pilotQ;
    float pilotLevel = m_pilotLevel;
    for (int i = 0; i < count; ++i) {
        const float x = mpx[i];
        const float s = pilotSin;
        const float c = pilotCos;
        // The pilot's amplitude moves little from one sample to the next:
        // taken from the averages before this sample's update, its square
        // root and division stay off the loop's path from one sample to the
        // next.
        const float inverseAmplitude = 1.0f / std::max(std::sqrt(pilotI * pilotI + pilotQ * pilotQ), 0.01f);
        // For a pilot sin(theta): I follows sin(theta - phi), Q its amplitude.
        pilotI += PilotAverage * (2 * x * c - pilotI);
        pilotQ += PilotAverage * (2 * x * s - pilotQ);
        pilotLevel += LevelAverage * (pilotQ - pilotLevel);
        const float error = std::clamp(pilotI * inverseAmplitude, -1.0f, 1.0f);
        pilotStep = std::clamp(pilotStep + LoopKi * error, NominalStep - MaxPull, NominalStep + MaxPull);
        // The step is the nominal one and a pull of a thousandth of a
        // radian at most: that part's sine and cosine by their series. The
        // nominal turn first, as it needs nothing of this sample's error.
        const float pull = pilotStep - NominalStep + LoopKp * error;
        const float pullCos = 1.0f - 0.5f * pull * pull;
        const float pullSin = pull * (1.0f - pull * pull / 6.0f);
        const float turnedCos = c * NominalCos - s * NominalSin;
        const float turnedSin = s * NominalCos + c * NominalSin;
        pilotCos = turnedCos * pullCos - turnedSin * pullSin;
        pilotSin = turnedSin * pullCos + turnedCos * pullSin;
        // Held on the unit circle (one Newton step for 1 / |phasor|), every
        // RenormalisePeriod samples: the rounding moves it far less between.
        if (i % RenormalisePeriod == 0) {
            const float gain = 1.5f - 0.5f * (pilotCos * pilotCos + pilotSin * pilotSin);
            pilotCos *= gain;
            pilotSin *= gain;
        }
        updateStereo(pilotLevel);

        // sin(2 phi) = 2 sin(phi) cos(phi): the 38 kHz subcarrier.
        const float diff = m_stereo ? x * 4 * s * c : 0.0f;
        m_sumState += m_deemphasis * (x - m_sumState);
        m_diffState += m_deemphasis * (diff - m_diffState);
        // cos(2 phi) = cos^2(phi) - sin^2(phi).
        const float quadrature = m_stereo ? x * 2 * (c * c - s * s) : 0.0f;
        m_quadratureState += m_deemphasis * (quadrature - m_quadratureState);
        const float tilt = SidebandTilt * (m_quadratureState - m_quadraturePrevious);
        m_quadraturePrevious = m_quadratureState;
        m_quadrature[size_t(i)] = {m_quadratureState, m_diffState};
        const float blend = blendFrom + blendStep * float(i + 1);
        m_pairs[size_t(i)] = {m_sumState, blend * (m_diffState + tilt)};
    }
    m_blendGain = blendTo;
    if (m_stereo)
        m_blend.process(m_quadrature.data(), count);
    m_pilotCos = pilotCos;
    m_pilotSin = pilotSin;
    m_pilotStep = pilotStep;
    m_pilotI = pilotI;
    m_pilotQ = pilotQ;
    m_pilotLevel = pilotLevel;
    m_audioDecimator.process(m_pairs.data(), count, m_decimated);
    m_audioSharp.process(m_decimated.data(), int(m_decimated.size()), m_filtered);
    for (const std::complex<float>& p : m_filtered) {
        audio.push_back(std::clamp(p.real() + p.imag(), -1.0f, 1.0f));
        audio.push_back(std::clamp(p.real() - p.imag(), -1.0f, 1.0f));
    }
}
