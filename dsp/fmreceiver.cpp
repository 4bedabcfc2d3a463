// SPDX-License-Identifier: GPL-3.0-or-later
#include "dsp/fmreceiver.h"

#include "dsp/floatvector.h"
#include "dsp/liquidlibrary.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstring>
#include <numeric>

namespace {
using floatvector::load;
using floatvector::store;
using floatvector::Vector;

constexpr float Deviation = 75000;
// What folds back into the channel as it is decimated stands 75 dB down: at
// 60 dB, the station's own outer sidebands folded onto it left the audio of
// a clean signal no more than 73 dB clean (intermodulation of its tones);
// from 75 dB on it is 77 dB clean. (At 80 dB a neighbour 10 dB stronger
// 200 kHz away left 3 dB less separation than at 60 or 75.)
constexpr float ChannelStopband = 75;
// Noise above 72 kHz in the multiplex, as RMS of full deviation: below
// QuietNoise (about 8 dB C/N) the audio plays at full gain, from LoudNoise
// on (about 2 dB) at the hiss gain, in between on a slope.
constexpr unsigned NoiseTaps = 31;
constexpr float NoiseCutoff = 0.3f;
constexpr float QuietNoise = 0.2f;
constexpr float LoudNoise = 0.4f;
constexpr float HissGain = 0.1f;
constexpr int NoiseStride = 4;
const float NoiseAverage = 1.0f - std::exp(-1.0f / (0.03f * 240000 / NoiseStride));

// The channel: flat to 100 kHz, and nothing that folds into it left by the
// decimation.
constexpr double ChannelPass = 100000;
constexpr double ChannelEdge = 140000;
constexpr unsigned ResamplerPhases = 64;
// Our own polyphase resampler takes ratios of up to this many phases.
constexpr long MaxRationalPhases = 64;
// The echo equaliser: 16 taps at 240 kHz (67 us), 4 of them ahead of the
// main path.
constexpr int EqualiserTaps = 16;
constexpr int EqualiserLead = 4;
constexpr float EqualiserStep = 0.03f;

// The discriminator takes the phase step between neighbouring samples, the
// frequency averaged over one sample: the multiplex comes out shaped by
// sinc(f / 240 kHz), 4 % down at 38 kHz, which leaves the difference signal
// weaker than the sum and limits the stereo separation to about 33 dB. Five
// symmetric taps undo it to within 0.1 % up to 60 kHz (a least-squares fit
// of 1 / sinc): centre, neighbours, outer pair.
constexpr float DroopCentre = 1.12536980f;
constexpr float DroopNear = -0.07033064f;
constexpr float DroopFar = 0.00777590f;
// The multiplex's mean is the station's frequency error (mistuning, a
// dongle's crystal): taken out before it reaches the audio, over about 30 ms.
const float DcAverage = 1.0f - std::exp(-2.0f * float(M_PI) * 5.0f / 240000);
// The discriminator's output for a phase step of one radian.
const float DiscriminatorScale = float(StereoDecoder::MpxRate / (2 * M_PI * Deviation));

using Mask = int __attribute__((vector_size(4 * sizeof(int))));

// The angle of re + j im, four at a time: an odd polynomial in the smaller
// part over the larger (within 3e-7 rad of its arc tangent on [0, 1]),
// folded out to the octant, half-plane and sign the two parts give.
Vector angle(Vector re, Vector im)
{
    const Vector zero = {0, 0, 0, 0};
    const Vector ax = re < zero ? -re : re;
    const Vector ay = im < zero ? -im : im;
    const Mask steep = ay > ax;
    const Vector z = (steep ? ax : ay) / ((steep ? ay : ax) + 1e-30f);
    const Vector z2 = z * z;
    Vector p = {6.812064730e-03f, 6.812064730e-03f, 6.812064730e-03f, 6.812064730e-03f};
    p = p * z2 - 3.360511251e-02f;
    p = p * z2 + 7.962480300e-02f;
    p = p * z2 - 1.323341120e-01f;
    p = p * z2 + 1.980783625e-01f;
    p = p * z2 - 3.331737075e-01f;
    p = p * z2 + 9.999961126e-01f;
    Vector r = z * p;
    r = steep ? float(M_PI / 2) - r : r;
    r = re < zero ? float(M_PI) - r : r;
    return im < zero ? -r : r;
}

FirDecimator decimator(double inputRate, int factor, double stopHz)
{
    const LiquidLibrary& liquid = LiquidLibrary::functions();
    const double transition = (stopHz - ChannelPass) / inputRate;
    const unsigned taps = liquid.estimate_req_filter_len(float(transition), ChannelStopband) | 1u;
    std::vector<float> h(taps);
    liquid.liquid_firdes_kaiser(taps, float((ChannelPass + stopHz) / 2 / inputRate), ChannelStopband, 0.0f,
                                h.data());
    float sum = 0;
    for (float t : h)
        sum += t;
    for (float& t : h)
        t /= sum;
    return FirDecimator(h, factor);
}

std::vector<float> noiseTaps()
{
    const LiquidLibrary& liquid = LiquidLibrary::functions();
    // High-pass: a unit impulse less a low-pass; a zero in front makes
    // whole vectors of it.
    std::vector<float> taps(NoiseTaps);
    liquid.liquid_firdes_kaiser(NoiseTaps, NoiseCutoff, 40.0f, 0.0f, taps.data());
    float sum = 0;
    for (float t : taps)
        sum += t;
    for (float& t : taps)
        t = -t / sum;
    taps[NoiseTaps / 2] += 1.0f;
    taps.insert(taps.begin(), (4 - NoiseTaps % 4) % 4, 0.0f);
    return taps;
}
} // namespace

FmReceiver::FmReceiver(double inputRate)
    : m_inputRate(inputRate), m_equaliser(EqualiserTaps, EqualiserLead, EqualiserStep),
      m_blockSync([this](const RdsRawBlock& block) {
          if (m_blockSink)
              m_blockSink(block);
      }),
      m_rds(StereoDecoder::MpxRate,
            [this](int bit, float confidence) { m_blockSync.pushBit(bit, confidence); })
{
    const LiquidLibrary& liquid = LiquidLibrary::functions();
    // Integer decimation to the lowest rate at or above 240 kHz, then, where
    // that is not 240 kHz itself, a fractional resampler.
    const double mpxRate = StereoDecoder::MpxRate;
    int factor = std::max(1, int(std::floor(inputRate / mpxRate + 1e-9)));
    const bool exact = std::fabs(inputRate / factor - mpxRate) < 1e-6;
    // An even factor splits into a wide stage and a sharp one by two.
    if (!exact && factor >= 4 && factor % 2 == 1)
        --factor;
    const double decimated = inputRate / factor;
    if (factor % 2 == 0 && factor > 2) {
        const double middle = inputRate / (factor / 2);
        m_decimators.push_back(decimator(inputRate, factor / 2, middle - (decimated - ChannelPass)));
        m_decimators.push_back(decimator(middle, 2, decimated - ChannelPass));
    } else if (factor > 1) {
        m_decimators.push_back(decimator(inputRate, factor, decimated - ChannelPass));
    }
    // The ratio in whole numbers, where the input rate is a whole number of hertz.
    const double whole = std::round(inputRate);
    long interpolation = 0, decimation = 0;
    if (!exact && std::fabs(inputRate - whole) < 1e-6) {
        const long num = long(mpxRate) * factor;
        const long den = long(whole);
        const long g = std::gcd(num, den);
        interpolation = num / g;
        decimation = den / g;
    }
    // Either way flat to 100 kHz and closed from 140 kHz, which folds to
    // 100 kHz at 240 kHz.
    if (!exact && interpolation > 0 && interpolation <= MaxRationalPhases) {
        m_rational.push_back(FirResampler::lowPass(decimated, int(interpolation), int(decimation),
                                                   ChannelPass, ChannelEdge, ChannelStopband));
    } else if (!exact) {
        const float transition = float((ChannelEdge - ChannelPass) / decimated);
        const unsigned length = liquid.estimate_req_filter_len(transition, ChannelStopband);
        m_channel = liquid.resamp_crcf_create(float(mpxRate / decimated), length / 2 + 1,
                                              float((ChannelPass + ChannelEdge) / 2 / decimated),
                                              ChannelStopband, ResamplerPhases);
    }
    m_noiseTaps = noiseTaps();
    setEqualiser(Equaliser::Auto);
    // Not every liquid object starts with a cleared state.
    reset();
}

FmReceiver::~FmReceiver()
{
    if (m_channel)
        LiquidLibrary::functions().resamp_crcf_destroy(m_channel);
}

void FmReceiver::setOffset(double hz)
{
    m_step = std::polar(1.0f, float(-2 * M_PI * hz / m_inputRate));
}

void FmReceiver::setEqualiser(Equaliser mode)
{
    m_equaliserMode = mode;
    m_equaliser.setAlwaysOn(mode == Equaliser::On);
}

void FmReceiver::reset()
{
    const LiquidLibrary& liquid = LiquidLibrary::functions();
    if (m_channel)
        liquid.resamp_crcf_reset(m_channel);
    for (FirDecimator& d : m_decimators)
        d.reset();
    for (FirResampler& r : m_rational)
        r.reset();
    m_previous = 0;
    m_equaliser.reset();
    m_noiseWindow.assign(m_noiseTaps.size() - 1, 0.0f);
    m_noisePhase = 0;
    m_noisePower = 0;
    std::fill(std::begin(m_droopHistory), std::end(m_droopHistory), 0.0f);
    m_dcKnown = false;
    // A new station fades in from the hiss level rather than bursting in.
    m_gain = HissGain;
    m_stereo.reset();
    m_rds.reset();
    m_blockSync.reset();
}

void FmReceiver::process(const std::complex<float>* samples, int count)
{
    const LiquidLibrary& liquid = LiquidLibrary::functions();
    m_mixed.resize(size_t(count));
    // Two samples at a time: lanes hold (re, im) of two consecutive samples,
    // and the phasor pair turns by two steps each round.
    const std::complex<float> p1 = m_phasor * m_step;
    const std::complex<float> step2 = m_step * m_step;
    Vector phasor = {m_phasor.real(), m_phasor.imag(), p1.real(), p1.imag()};
    const Vector turnRe = {step2.real(), step2.real(), step2.real(), step2.real()};
    const Vector turnIm = {-step2.imag(), step2.imag(), -step2.imag(), step2.imag()};
    const Vector sign = {-1, 1, -1, 1};
    const float* in = reinterpret_cast<const float*>(samples);
    float* out = reinterpret_cast<float*>(m_mixed.data());
    int i = 0;
    for (; i + 2 <= count; i += 2) {
        const Vector x = load(in + 2 * i);
        const Vector re = __builtin_shufflevector(phasor, phasor, 0, 0, 2, 2);
        const Vector im = __builtin_shufflevector(phasor, phasor, 1, 1, 3, 3) * sign;
        const Vector y = x * re + __builtin_shufflevector(x, x, 1, 0, 3, 2) * im;
        store(out + 2 * i, y);
        phasor = phasor * turnRe + __builtin_shufflevector(phasor, phasor, 1, 0, 3, 2) * turnIm;
    }
    float pr = phasor[0], pi = phasor[1];
    if (i < count) {
        const float xr = samples[i].real(), xi = samples[i].imag();
        m_mixed[size_t(i)] = {xr * pr - xi * pi, xr * pi + xi * pr};
        pr = phasor[2];
        pi = phasor[3];
    }
    // Keep the phasor on the unit circle.
    const float norm = std::sqrt(pr * pr + pi * pi);
    m_phasor = {pr / norm, pi / norm};

    // Each stage keeps what does not yet make a whole output.
    const std::complex<float>* decimated = m_mixed.data();
    size_t n = m_mixed.size();
    for (size_t k = 0; k < m_decimators.size(); ++k) {
        std::vector<std::complex<float>>& out =
            k + 1 == m_decimators.size() && !m_channel && m_rational.empty() ? m_channelSamples
                                                                             : m_stage[k % 2];
        m_decimators[k].process(decimated, int(n), out);
        decimated = out.data();
        n = out.size();
    }
    unsigned int produced = 0;
    if (!m_rational.empty()) {
        m_rational.front().process(decimated, int(n), m_channelSamples);
        produced = unsigned(m_channelSamples.size());
    } else if (m_channel) {
        // At most one output per input: the ratio is below one.
        m_channelSamples.resize(n + 2);
        if (n)
            liquid.resamp_crcf_execute_block(m_channel, const_cast<std::complex<float>*>(decimated),
                                             unsigned(n), m_channelSamples.data(), &produced);
    } else {
        if (m_decimators.empty())
            m_channelSamples = m_mixed;
        produced = unsigned(m_channelSamples.size());
    }
    if (produced == 0)
        return;
    if (m_equaliserMode != Equaliser::Off)
        m_equaliser.process(m_channelSamples.data(), int(produced));
    // The discriminator: the angle of each sample against the one before,
    // the products' real parts first, their imaginary parts after, both
    // padded to whole vectors.
    const size_t padded = (produced + 3) / 4 * 4;
    m_product.assign(2 * padded, 0.0f);
    float* productRe = m_product.data();
    float* productIm = productRe + padded;
    std::complex<float> previous = m_previous;
    for (size_t i = 0; i < produced; ++i) {
        const std::complex<float> x = m_channelSamples[i];
        productRe[i] = x.real() * previous.real() + x.imag() * previous.imag();
        productIm[i] = x.imag() * previous.real() - x.real() * previous.imag();
        previous = x;
    }
    m_previous = previous;
    m_mpx.resize(padded);
    for (size_t i = 0; i < padded; i += 4) {
        const Vector y = angle(load(productRe + i), load(productIm + i)) * DiscriminatorScale;
        store(m_mpx.data() + i, y);
    }
    m_mpx.resize(produced);
    if (m_equaliserMode != Equaliser::Off)
        m_equaliser.observe(m_mpx.data(), int(produced));
    if (!m_dcKnown) {
        // A new station starts from its own mean, not with a thump.
        double sum = 0;
        for (float x : m_mpx)
            sum += x;
        m_dc = float(sum / produced);
        m_dcKnown = true;
    }
    float* h = m_droopHistory;
    for (float& x : m_mpx) {
        const float y = DroopCentre * h[1] + DroopNear * (h[0] + h[2]) + DroopFar * (x + h[3]);
        h[3] = h[2];
        h[2] = h[1];
        h[1] = h[0];
        h[0] = x;
        m_dc += DcAverage * (y - m_dc);
        x = y - m_dc;
    }

    // The noise power needs only every NoiseStride-th output of its filter.
    m_noiseWindow.insert(m_noiseWindow.end(), m_mpx.begin(), m_mpx.end());
    const size_t noiseSpan = m_noiseTaps.size();
    for (size_t i = size_t(NoiseStride - 1 - m_noisePhase); i < produced; i += NoiseStride) {
        const float* x = m_noiseWindow.data() + i;
        Vector sum = {0, 0, 0, 0};
        for (size_t k = 0; k < noiseSpan; k += 4) {
            sum += load(x + k) * load(m_noiseTaps.data() + k);
        }
        const float high = sum[0] + sum[1] + sum[2] + sum[3];
        m_noisePower += NoiseAverage * (high * high - m_noisePower);
    }
    m_noisePhase = int((size_t(m_noisePhase) + produced) % NoiseStride);
    m_noiseWindow.erase(m_noiseWindow.begin(), m_noiseWindow.end() - long(noiseSpan - 1));
    const float noise = std::sqrt(m_noisePower);
    const float target = std::clamp(
        1.0f - (noise - QuietNoise) / (LoudNoise - QuietNoise) * (1.0f - HissGain), HissGain, 1.0f);

    m_audio.clear();
    m_stereo.process(m_mpx.data(), int(produced), m_audio);
    // The gain glides to its new value over the block.
    const size_t frames = m_audio.size() / 2;
    for (size_t i = 0; i < frames; ++i) {
        const float g = m_gain + (target - m_gain) * float(i + 1) / float(frames);
        m_audio[2 * i] *= g;
        m_audio[2 * i + 1] *= g;
    }
    if (frames)
        m_gain = target;
    if (m_audioSink && !m_audio.empty())
        m_audioSink(m_audio.data(), int(m_audio.size() / 2), StereoDecoder::AudioRate);
    if (m_rdsEnabled)
        m_rds.process(m_mpx.data(), int(produced));
}
