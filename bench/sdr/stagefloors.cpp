// SPDX-License-Identifier: GPL-3.0-or-later
#include "stagefloors.h"

#include "audiofit.h"
#include "dsp/fmreceiver.h"
#include "dsp/stereodecoder.h"
#include "iqgenerator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Measures the receiver's floor without noise, one stage added per row. It generates two-tone
// recordings, runs them through the receiver in 20 ms chunks, keeps the left channel and fits out
// both tones to get an SNR. The first row feeds the stereo decoder a multiplex taken straight from
// the phase steps of the samples. Each later row's second figure removes the previous chain's
// noise power, leaving what the new stage adds.
constexpr double MpxRate = StereoDecoder::MpxRate;

Recording twoTones(double seconds, double rate, double offset)
{
    Recording rec;
    rec.rate = rate;
    rec.seconds = seconds;
    rec.noise = false;
    StationParams s;
    s.offsetHz = offset;
    s.leftHz = 1000;
    s.leftAmp = 0.5;
    s.rightHz = 1500;
    s.rightAmp = 0.5;
    rec.stations.push_back(s);
    return rec;
}

double snrDb(const std::vector<float>& left)
{
    const audiofit::Fit f = audiofit::fit(left, {1000, 1500});
    return audiofit::dB(f.tonePower / f.restPower);
}

void keepLeft(const float* audio, int frames, std::vector<float>* left)
{
    for (int i = 0; i < frames; ++i)
        left->push_back(audio[2 * i]);
}

double receiverSnr(const std::vector<std::complex<float>>& iq, double rate, double offset)
{
    std::vector<float> left;
    FmReceiver receiver(rate);
    receiver.setOffset(offset);
    receiver.setAudioSink([&left](const float* a, int frames, int) { keepLeft(a, frames, &left); });
    // Blocks of a fiftieth of a second; the last one is shorter when the recording does not divide
    // evenly.
    const size_t chunk = size_t(rate / 50);
    for (size_t pos = 0; pos < iq.size(); pos += chunk)
        receiver.process(iq.data() + pos, int(std::min(chunk, iq.size() - pos)));
    return snrDb(left);
}

// The multiplex exactly as the station's phase moves from one sample to the
// next (its average over a sample: a linear change, no distortion).
std::vector<float> idealMultiplex(const std::vector<std::complex<float>>& iq)
{
    std::vector<float> mpx(iq.size());
    std::complex<double> previous = 1;
    const double scale = MpxRate / (2 * M_PI * FmStation::Deviation);
    for (size_t i = 0; i < iq.size(); ++i) {
        const std::complex<double> x = iq[i];
        // The phase step from the previous sample lies in (-π, π]. Times MpxRate/2π it is the
        // frequency in Hz, and dividing by the deviation gives the multiplex's value. The first
        // step is measured from phase zero.
        mpx[i] = float(std::arg(x * std::conj(previous)) * scale);
        previous = x;
    }
    return mpx;
}

void printRow(const char* name, double chain, double before)
{
    std::printf("%-44s %6.1f", name, chain);
    if (std::isnan(before))
        std::printf("   %6.1f\n", chain);
    else if (chain >= before - 0.05)
        std::printf("   above %.0f\n", before);
    else
        std::printf("   %6.1f\n", -audiofit::dB(std::pow(10, -chain / 10) - std::pow(10, -before / 10)));
    std::fflush(stdout);
}

} // namespace

void printStageFloors(double seconds, double rate, double offset)
{
    std::printf("no-noise floor stage by stage (left 1 kHz, right 1.5 kHz; left's SNR, dB):\n");
    std::printf("%-44s %6s   %s\n", "chain", "SNR", "the stage's own");
    // Sampled at the multiplex rate with no offset, so the samples pass straight to the decoder
    // with no mixing or rate change.
    const std::vector<std::complex<float>> station = generateIq(twoTones(seconds, MpxRate, 0));

    std::vector<float> left, audio;
    StereoDecoder decoder;
    const std::vector<float> mpx = idealMultiplex(station);
    const size_t chunk = size_t(MpxRate / 50);
    for (size_t pos = 0; pos < mpx.size(); pos += chunk) {
        audio.clear();
        decoder.process(mpx.data() + pos, int(std::min(chunk, mpx.size() - pos)), audio);
        // The decoder's audio is interleaved stereo, two floats per frame.
        keepLeft(audio.data(), int(audio.size() / 2), &left);
    }
    const double decoderSnr = snrDb(left);
    printRow("stereo decoder (the exact multiplex)", decoderSnr, NAN);

    const double discriminator = receiverSnr(station, MpxRate, 0);
    printRow("+ discriminator (the station at 240 kS/s)", discriminator, decoderSnr);

    std::vector<std::complex<float>> iq = generateIq(twoTones(seconds, rate, offset));
    const double channel = receiverSnr(iq, rate, offset);
    char name[64];
    std::snprintf(name, sizeof name, "+ mixer, channel filter (%.2f MS/s, cf32)", rate / 1e6);
    printRow(name, channel, discriminator);

    // Eight bits as a dongle delivers them.
    for (std::complex<float>& v : iq) {
        auto q = [](float x) {
            // Maps [-1, 1] onto the 256 steps from 0 to 255, rounds, and maps back around the
            // centre. For example, 0 becomes 127.5, which rounds to 128 and gives about 0.0039.
            return (std::round(std::clamp(x, -1.0f, 1.0f) * 127.5f + 127.5f) - 127.5f) / 127.5f;
        };
        v = {q(v.real()), q(v.imag())};
    }
    printRow("+ eight bits (cu8)", receiverSnr(iq, rate, offset), channel);
    std::printf("\n");
}
