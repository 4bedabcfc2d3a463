/*
 * Demodulates one FM station from complex baseband samples. Each block passed to process() is
 * mixed down by the offset set with setOffset(), resampled to the multiplex rate,
 * frequency-demodulated and then used twice: the stereo decoder turns it into audio, which is
 * scaled by a gain that follows the measured noise before it reaches the audio sink, and, while
 * RDS is enabled, the RDS decoder turns it into bits for the block sync, whose blocks go to the
 * block sink. The liquid-dsp objects are created in the constructor and destroyed in reverse
 * order. reset() clears every filter, decoder and gain state, so a new station starts from silence
 * history.
 */
#include "platform/tuner/sdr/fmreceiver.h"

#include <complex>
#include <liquid/liquid.h>

#include <algorithm>
#include <cmath>

namespace {
constexpr float Deviation = 75000;
constexpr float ChannelStopband = 60;
// Noise above 72 kHz in the multiplex, as RMS of full deviation: below
// QuietNoise (about 8 dB C/N) the audio plays at full gain, from LoudNoise
// on (about 2 dB) at the hiss gain, in between on a slope.
constexpr unsigned NoiseTaps = 31;
constexpr float NoiseCutoff = 0.3f;
constexpr float QuietNoise = 0.2f;
constexpr float LoudNoise = 0.4f;
constexpr float HissGain = 0.1f;
// One-pole averaging weight for a 30 ms time constant at 240000 samples per second: 1 -
// exp(-1/7200), about 0.000139 per sample.
const float NoiseAverage = 1.0f - std::exp(-1.0f / (0.03f * 240000));

firfilt_rrrf_s* noiseFilter()
{
    // High-pass: a unit impulse less a low-pass.
    std::vector<float> taps(NoiseTaps);
    liquid_firdes_kaiser(NoiseTaps, NoiseCutoff, 40.0f, 0.0f, taps.data());
    float sum = 0;
    for (float t : taps)
        sum += t;
    // Dividing by the tap sum gives the low-pass a DC gain of exactly 1, so once it is negated and
    // 1 is added at the centre tap the high-pass removes DC completely.
    for (float& t : taps)
        t = -t / sum;
    taps[NoiseTaps / 2] += 1.0f;
    return firfilt_rrrf_create(taps.data(), NoiseTaps);
}
} // namespace

FmReceiver::FmReceiver(double inputRate)
    : m_inputRate(inputRate), m_blockSync([this](const RdsBlock& block) {
          if (m_blockSink)
              m_blockSink(block);
      }),
      m_rds(StereoDecoder::MpxRate, [this](int bit) { m_blockSync.pushBit(bit); })
{
    m_mixer = nco_crcf_create(LIQUID_VCO);
    // The resampler takes the output-to-input ratio: at an input rate of 1.2 MHz it is MpxRate /
    // 1200000.
    m_channel = msresamp_crcf_create(float(StereoDecoder::MpxRate / inputRate), ChannelStopband);
    m_discriminator = freqdem_create(Deviation / StereoDecoder::MpxRate);
    m_noiseFilter = noiseFilter();
}

FmReceiver::~FmReceiver()
{
    firfilt_rrrf_destroy(m_noiseFilter);
    freqdem_destroy(m_discriminator);
    msresamp_crcf_destroy(m_channel);
    nco_crcf_destroy(m_mixer);
}

void FmReceiver::setOffset(double hz)
{
    // The NCO wants radians per input sample, so an offset of 100 kHz at 1 MHz input is 2*pi*0.1.
    nco_crcf_set_frequency(m_mixer, float(2 * M_PI * hz / m_inputRate));
}

void FmReceiver::reset()
{
    msresamp_crcf_reset(m_channel);
    freqdem_reset(m_discriminator);
    firfilt_rrrf_reset(m_noiseFilter);
    m_noisePower = 0;
    // A new station fades in from the hiss level rather than bursting in.
    m_gain = HissGain;
    m_stereo.reset();
    m_rds.reset();
    m_blockSync.reset();
}

void FmReceiver::process(const std::complex<float>* samples, int count)
{
    m_mixed.resize(size_t(count));
    // The cast is needed only because the liquid-dsp call takes a non-const input pointer.
    nco_crcf_mix_block_down(m_mixer, const_cast<std::complex<float>*>(samples), m_mixed.data(),
                            unsigned(count));
    const double ratio = StereoDecoder::MpxRate / m_inputRate;
    // The exact output count is ceil(count * ratio); the 64 extra slots are room for the
    // resampler's rounding from block to block.
    m_channelSamples.resize(size_t(std::ceil(count * ratio)) + 64);
    unsigned int produced = 0;
    msresamp_crcf_execute(m_channel, m_mixed.data(), unsigned(count), m_channelSamples.data(), &produced);
    if (produced == 0)
        return;
    m_mpx.resize(produced);
    freqdem_demodulate_block(m_discriminator, m_channelSamples.data(), produced, m_mpx.data());

    for (float x : m_mpx) {
        float high = 0;
        firfilt_rrrf_push(m_noiseFilter, x);
        firfilt_rrrf_execute(m_noiseFilter, &high);
        m_noisePower += NoiseAverage * (high * high - m_noisePower);
    }
    const float noise = std::sqrt(m_noisePower);
    // Worked values: noise 0.3 gives 1 - 0.5 * 0.9 = 0.55; 0.2 or less clamps to 1; 0.4 or more
    // clamps to HissGain, 0.1.
    const float target = std::clamp(
        1.0f - (noise - QuietNoise) / (LoudNoise - QuietNoise) * (1.0f - HissGain), HissGain, 1.0f);

    m_audio.clear();
    m_stereo.process(m_mpx.data(), int(produced), m_audio);
    // The gain glides to its new value over the block.
    const size_t frames = m_audio.size() / 2;
    for (size_t i = 0; i < frames; ++i) {
        // Frame i uses (i + 1)/frames of the step, so the last frame is already at the target and
        // the next block starts from it.
        const float g = m_gain + (target - m_gain) * float(i + 1) / float(frames);
        m_audio[2 * i] *= g;
        m_audio[2 * i + 1] *= g;
    }
    // With no frames produced the gain keeps its old value, so the next block's ramp still starts
    // from what was last heard.
    if (frames)
        m_gain = target;
    if (m_audioSink && !m_audio.empty())
        m_audioSink(m_audio.data(), int(m_audio.size() / 2), StereoDecoder::AudioRate);
    if (m_rdsEnabled)
        m_rds.process(m_mpx.data(), int(produced));
}
