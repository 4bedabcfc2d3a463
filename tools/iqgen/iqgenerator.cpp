// SPDX-License-Identifier: GPL-3.0-or-later
#include "iqgenerator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>

namespace {

// The bandwidth in which each station's cnDb is measured; against a total noise power of 1 its
// noise share is ChannelBandwidth / rate, e.g. 200000 / 2400000 = 1/12 at the default rate.
constexpr double ChannelBandwidth = 200000;
// The RMS that the summed stations and noise are scaled to, leaving room for peaks below the ±1
// clamp used when the samples are written.
constexpr double TargetRms = 0.25;

std::string lower(std::string s)
{
    // The cast to unsigned char keeps std::tolower defined for bytes above 127.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// Little-endian: the low byte first, e.g. 0x1234 gives 0x34, 0x12.
void put16(std::string& out, uint16_t v)
{
    out.push_back(char(v & 0xFF));
    out.push_back(char(v >> 8));
}

void put32(std::string& out, uint32_t v)
{
    put16(out, uint16_t(v & 0xFFFF));
    put16(out, uint16_t(v >> 16));
}

int16_t toS16(float v)
{
    // The value is clamped to ±1 before scaling, so the result runs from -32767 to 32767.
    return int16_t(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
}

uint8_t toU8(float v)
{
    // Maps -1 to 0 and 1 to 255; 0 gives 127.5, which lround rounds away from zero to 128.
    return uint8_t(std::lround(std::clamp(v, -1.0f, 1.0f) * 127.5f + 127.5f));
}

} // namespace

// Names match case-insensitively ("CS16" and "cs16" alike); on an unknown name `*format` is left
// as it was.
bool parseIqFormat(const std::string& name, IqFormat* format)
{
    const std::string n = lower(name);
    if (n == "cu8" || n == "u8")
        *format = IqFormat::Cu8;
    else if (n == "cs16" || n == "s16")
        *format = IqFormat::Cs16;
    else if (n == "cf32" || n == "f32" || n == "cfile")
        *format = IqFormat::Cf32;
    else if (n == "wav")
        *format = IqFormat::Wav;
    else
        return false;
    return true;
}

bool iqFormatFromName(const std::string& path, IqFormat* format)
{
    // Only the text after the last dot counts, e.g. "out.WAV" gives Wav; a name with no dot, or an
    // unknown extension, gives false.
    const size_t dot = path.find_last_of('.');
    return dot != std::string::npos && parseIqFormat(path.substr(dot + 1), format);
}

std::vector<std::complex<float>> generateIq(const Recording& recording,
                                            const std::function<void(int)>& progress)
{
    // Example: 2400000 Hz for 2 s gives 4800000 samples.
    const size_t count = size_t(std::llround(recording.rate * recording.seconds));
    // Noise of power 1 over the whole recorded band; carriers above it.
    const double noisePerChannel = ChannelBandwidth / recording.rate;
    double total = recording.noise ? 1.0 : 0.0;
    std::vector<double> amplitudes;
    for (const StationParams& s : recording.stations) {
        // A station that ramps has its headroom at its peak.
        const double power = std::pow(10.0, s.peakCnDb() / 10.0) * noisePerChannel;
        amplitudes.push_back(std::sqrt(power));
        total += power;
    }
    // Example: that one station plus noise gives a total of 834.3 and a scale of 0.25 / 28.88 ≈
    // 0.00866. With no noise and no stations the total is 0 and the scale stays 1.
    const double scale = total > 0 ? TargetRms / std::sqrt(total) : 1.0;

    // With a crystal error the stations are sampled by the fast or slow
    // clock and land off their nominal offsets.
    const Impairments& imp = recording.impairments;
    // The sample clock runs fast or slow by ppm, e.g. +10 ppm at 2.4 MHz gives 2400024 Hz.
    const double clock = recording.rate * (1 + imp.ppm * 1e-6);
    // The oscillator's error at the tuned frequency moves every station the other way, e.g. 98 MHz
    // at +10 ppm moves each offset by -980 Hz.
    const double shift = -imp.centreHz * imp.ppm * 1e-6;
    std::vector<std::unique_ptr<FmStation>> stations;
    for (size_t i = 0; i < recording.stations.size(); ++i) {
        StationParams p = recording.stations[i];
        p.offsetHz += shift;
        stations.push_back(std::make_unique<FmStation>(p, clock, amplitudes[i] * scale));
    }

    std::vector<std::complex<float>> out(count);
    // The stations take nearly all the time: the share told is theirs.
    int told = -1;
    // Each sample is the sum of every station's next value, so the stations must be stepped in
    // sample order.
    for (size_t n = 0; n < count; ++n) {
        std::complex<float> v;
        for (auto& s : stations)
            v += s->next();
        out[n] = v;
        // Reports at most every 65536 samples, and only when the whole percent has changed since
        // the last report.
        if (progress && (n & 0xffff) == 0 && int(n * 100 / count) != told)
            progress(told = int(n * 100 / count));
    }
    if (progress)
        progress(100);
    // The echo is added before the noise, so the noise itself is not echoed. Its centre frequency
    // carries the same crystal error as the clock.
    if (imp.echo())
        addEcho(&out, clock, imp.echoDelayUs, imp.echoLevelDb, imp.centreHz * (1 + imp.ppm * 1e-6));
    if (recording.noise) {
        // The fixed seed makes the noise the same on every run with the same seed.
        std::mt19937 random(recording.seed);
        std::normal_distribution<float> gauss(0.0f, float(scale * std::sqrt(0.5)));
        for (auto& v : out)
            v += std::complex<float>(gauss(random), gauss(random));
    }
    // The front end comes last, after the noise, as in a receiver.
    if (imp.frontEnd())
        applyFrontEnd(&out, imp);
    return out;
}

// Builds the whole file in memory, then writes it. On failure `*error` gets the path and the
// system's reason.
bool writeIq(const std::string& path, IqFormat format, const std::vector<std::complex<float>>& samples,
             double rate, std::string* error)
{
    std::string data;
    switch (format) {
    case IqFormat::Cu8:
        data.reserve(samples.size() * 2);
        for (const auto& s : samples) {
            data.push_back(char(toU8(s.real())));
            data.push_back(char(toU8(s.imag())));
        }
        break;
    case IqFormat::Cs16:
    case IqFormat::Wav:
        data.reserve(samples.size() * 4);
        for (const auto& s : samples) {
            put16(data, uint16_t(toS16(s.real())));
            put16(data, uint16_t(toS16(s.imag())));
        }
        break;
    case IqFormat::Cf32:
        data.resize(samples.size() * 8);
        // std::complex<float> is laid out as two floats, real then imaginary, so the samples are
        // copied as they lie in memory, in the machine's byte order.
        std::memcpy(data.data(), samples.data(), data.size());
        break;
    }
    std::string header;
    if (format == IqFormat::Wav) {
        // The standard 44-byte PCM header; the RIFF size counts everything after its own field: 36
        // header bytes plus the data.
        const uint32_t sampleRate = uint32_t(std::lround(rate));
        header += "RIFF";
        put32(header, uint32_t(36 + data.size()));
        header += "WAVEfmt ";
        put32(header, 16);
        put16(header, 1); // PCM
        put16(header, 2); // channels
        put32(header, sampleRate);
        // The byte rate is the sample rate times the 4-byte block of one I/Q pair.
        put32(header, sampleRate * 4);
        // Block align of 4 bytes, then 16 bits per value.
        put16(header, 4);
        put16(header, 16);
        header += "data";
        put32(header, uint32_t(data.size()));
    }
    // The file is opened only once all the data is built, so a bad format never leaves a
    // half-written file.
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        *error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    // The && skips the data write when the header write fell short.
    const bool ok = std::fwrite(header.data(), 1, header.size(), file) == header.size() &&
                    std::fwrite(data.data(), 1, data.size(), file) == data.size();
    // fclose is checked too, since buffered data can fail to reach the file only when it closes.
    const bool closed = std::fclose(file) == 0;
    if (!ok || !closed) {
        *error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}
