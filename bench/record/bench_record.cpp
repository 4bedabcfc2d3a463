// SPDX-License-Identifier: GPL-3.0-or-later
// Encodes the same sound (a tone with noise, in the 10 ms blocks a receiver
// hands over) through the recorder and through bare libsndfile calls, in Ogg
// Opus and FLAC, and prints the CPU time of each, their ratio, and what a
// receiver's thread pays per block to hand its sound to the recorder.
#include "platform/audio/soundrecorder.h"

#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sndfile.h>
#include <thread>
#include <vector>

namespace {

constexpr int Rate = SoundRecorder::SampleRate;
// Frames per 10 ms block: if Rate is 48000, that is 480 frames, and each block spans 960 floats of
// interleaved stereo.
constexpr int Block = Rate / 100;

// CPU time of the whole process, so work on any of its threads counts toward the figures, not only
// work on the calling thread.
double cpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

std::vector<float> makeSound(int seconds)
{
    // Interleaved stereo: seconds * Rate frames of two floats each, both channels carrying the
    // same sample.
    std::vector<float> out(std::size_t(seconds) * Rate * 2);
    std::uint32_t noise = 7;
    for (std::size_t i = 0; i < out.size() / 2; ++i) {
        // A linear congruential generator with a fixed seed, so each run and both encoders get the
        // identical sound.
        noise = noise * 1664525u + 1013904223u;
        // The top 24 bits of the state divided by 2^23, minus 1, give noise in [-1, 1), scaled to
        // 0.05 under a 0.4 tone.
        const float s = 0.4f * float(std::sin(2.0 * M_PI * 440.0 * double(i) / Rate)) +
                        0.05f * (float(noise >> 8) / float(1u << 23) - 1.0f);
        out[2 * i] = s;
        out[2 * i + 1] = s;
    }
    return out;
}

double bare(const QString& path, int format, const std::vector<float>& sound)
{
    // The timing includes opening and closing, so header and final flush work count the same as in
    // the recorder's path.
    const double start = cpuSeconds();
    SF_INFO info{};
    info.samplerate = Rate;
    info.channels = 2;
    info.format = format;
    SNDFILE* f = sf_open(path.toLocal8Bit().constData(), SFM_WRITE, &info);
    if (!f) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
    // Only whole blocks are written, matching the loop in ours() frame for frame.
    for (std::size_t i = 0; i + Block * 2 <= sound.size(); i += Block * 2)
        sf_writef_float(f, sound.data() + i, Block);
    sf_close(f);
    return cpuSeconds() - start;
}

// The take figures are wall-clock microseconds per take() call; dropped is what the recorder
// reports after stop().
struct Ours
{
    double cpu = 0.0;
    double takeMeanUs = 0.0;
    double takeMaxUs = 0.0;
    quint64 dropped = 0;
};

Ours ours(const QString& path, SoundFileWriter::Format format, const std::vector<float>& sound)
{
    using Clock = std::chrono::steady_clock;
    Ours result;
    // Started before the recorder is built, so its setup, its encoding and stop() all count.
    const double start = cpuSeconds();
    SoundRecorder recorder;
    if (!recorder.start(path, format, {}, nullptr)) {
        std::fprintf(stderr, "cannot record to %s\n", qPrintable(path));
        std::exit(1);
    }
    double takeTotal = 0.0;
    long long blocks = 0;
    long long fed = 0;
    for (std::size_t i = 0; i + Block * 2 <= sound.size(); i += Block * 2) {
        // Faster than real time, but never more than the queue holds.
        while (fed - recorder.framesWritten() > Rate)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // A steady clock around take() alone measures what the feeding thread waits per block,
        // apart from the throttling sleep.
        const auto t0 = Clock::now();
        recorder.take(sound.data() + i, Block, Rate);
        const double us = std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
        takeTotal += us;
        result.takeMaxUs = std::max(result.takeMaxUs, us);
        ++blocks;
        fed += Block;
    }
    recorder.stop();
    result.cpu = cpuSeconds() - start;
    // Guards the mean against a sound shorter than one block.
    result.takeMeanUs = blocks > 0 ? takeTotal / double(blocks) : 0.0;
    result.dropped = recorder.framesDropped();
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    // Defaults to 60 s; a non-numeric or non-positive argument becomes 1 s.
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 60;
    QTemporaryDir dir;
    const std::vector<float> sound = makeSound(seconds);
    std::printf("%d s of 48 kHz stereo in 10 ms blocks; CPU seconds (lower is better)\n", seconds);
    std::printf("%-9s %10s %10s %7s %14s %12s %8s\n", "format", "libsndfile", "recorder", "ratio",
                "take mean us", "take max us", "dropped");
    struct Kind
    {
        const char* name;
        int sf;
        SoundFileWriter::Format ours;
    };
    for (const Kind& kind :
         {Kind{"Ogg Opus", SF_FORMAT_OGG | SF_FORMAT_OPUS, SoundFileWriter::Format::OggOpus},
          Kind{"FLAC", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, SoundFileWriter::Format::Flac}}) {
        const QString ext = SoundFileWriter::extension(kind.ours);
        const double base = bare(dir.filePath(QStringLiteral("bare.") + ext), kind.sf, sound);
        const Ours o = ours(dir.filePath(QStringLiteral("ours.") + ext), kind.ours, sound);
        // A ratio above 1 means the recorder used more CPU than bare libsndfile for the same
        // sound.
        std::printf("%-9s %10.3f %10.3f %7.2f %14.2f %12.1f %8llu\n", kind.name, base, o.cpu, o.cpu / base,
                    o.takeMeanUs, o.takeMaxUs, static_cast<unsigned long long>(o.dropped));
    }
    return 0;
}
