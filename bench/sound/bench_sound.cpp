// SPDX-License-Identifier: GPL-3.0-or-later
// Plays the same seconds of stereo float samples through the radio's sound
// output (AudioOutput, fed in real time from a thread as a receiver would)
// and through paplay, alternately, on a private PulseAudio server with a
// null sink, and prints the CPU time each took per second of audio and the
// ratio of their medians.
//
// Then the whole radio (the fmradio program on the simulated tuner, on a
// station that sends no RDS, see radiomeasure.h): the voluntary context
// switches of all its threads over 10 s while it plays, muted with its window
// shown and muted with it hidden, beside paplay's playing 10 s of the same
// kind of sound; and how long an unmute takes to be heard.
#include "platform/audio/audiooutput.h"
#include "processes.h"
#include "radiomeasure.h"
#include "soundserver.h"

#include <QDir>
#include <QProcess>

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using processes::spawn;

constexpr int Rate = 48000;
constexpr int Rounds = 5;

double cpuMs(const rusage& r)
{
    return (r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1e3 + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e3;
}

double selfCpuMs()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return cpuMs(r);
}

// Runs a program to its end; its CPU time in ms, or -1 when it failed.
double runMeasured(const std::vector<QByteArray>& args)
{
    const pid_t pid = spawn(args, false);
    if (pid < 0)
        return -1;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return cpuMs(usage);
}

// The output path: a producer thread writes the samples in real time, a
// little ahead, as a receiver does; the output pulls, scales and plays them.
double playThroughOutput(const std::vector<float>& samples, quint64* dropped)
{
    AudioOutput output;
    output.setVolume(5);
    output.start();
    while (!output.isPlaying())
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const double before = selfCpuMs();
    const qint64 frames = qint64(samples.size() / 2);
    const auto start = std::chrono::steady_clock::now();
    qint64 written = 0;
    while (written < frames) {
        const auto elapsed =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
        const qint64 due = std::min<qint64>(frames, (elapsed.count() + 75) * Rate / 1000);
        if (due > written) {
            output.write(samples.data() + 2 * written, int(due - written), Rate);
            written = due;
        }
        // Blocks of 20 ms, as a receiver delivers them.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(AudioOutput::BufferMilliseconds + 100));
    const double used = selfCpuMs() - before;
    *dropped = output.droppedFrames();
    output.stop();
    return used;
}

constexpr int WakeSeconds = 10;

// The radio's figures beside paplay's wake-ups playing `file`; false when
// the radio could not be run.
bool measureWakeUps(const QTemporaryDir& dir, const QString& file)
{
    RadioFigures radio;
    if (!measureRadio(dir, WakeSeconds, &radio))
        return false;
    // paplay on 10 s of the same kind of sound; its rusage covers all its threads.
    const pid_t player = spawn({"paplay", "--raw", "--format=float32le", "--rate=48000", "--channels=2", "-d",
                                "bench", QFile::encodeName(file)},
                               false);
    int status = 0;
    rusage usage{};
    if (player < 0 || wait4(player, &status, 0, &usage) != player) {
        std::fprintf(stderr, "fmradio-sound-bench: paplay failed\n");
        return false;
    }
    const long long paplay = usage.ru_nvcsw;
    std::printf("Wake-ups in %d s (voluntary context switches of all threads):\n", WakeSeconds);
    std::printf("  radio playing        %6lld   paplay %6lld   ratio %5.2f (target <= 1.5)\n", radio.playing,
                paplay, paplay > 0 ? double(radio.playing) / double(paplay) : 0.0);
    for (const auto& [name, count] :
         {std::pair{"shown ", radio.mutedShown}, std::pair{"hidden", radio.mutedHidden}})
        std::printf("  radio muted, %s  %6lld   (%.1f a second, target <= 3; stream %s)\n", name, count,
                    double(count) / WakeSeconds, radio.corked ? "corked" : "NOT corked");
    std::vector<double> heard;
    int missed = 0;
    for (double ms : radio.unmuteMs)
        ms < 0 ? void(++missed) : heard.push_back(ms);
    if (!heard.empty()) {
        std::sort(heard.begin(), heard.end());
        std::printf("Unmute to sound at the sink's monitor (%zu unmutes, corked before each):\n",
                    radio.unmuteMs.size());
        std::printf("  median %6.1f ms   longest %6.1f ms   (target <= 100)%s\n", heard[heard.size() / 2],
                    heard.back(), missed ? "   SOME NOT HEARD" : "");
    }
    std::fflush(stdout);
    return true;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const double seconds = argc > 1 ? std::max(1.0, QByteArray(argv[1]).toDouble()) : 4.0;

    QTemporaryDir dir;
    SoundServer server(dir);
    if (!server.start())
        return 1;

    std::vector<float> samples(std::size_t(seconds * Rate) * 2);
    for (std::size_t i = 0; i < samples.size() / 2; ++i)
        samples[2 * i] = samples[2 * i + 1] = float(0.5 * std::sin(2.0 * M_PI * 1000.0 * double(i) / Rate));
    const QString file = dir.filePath(QStringLiteral("samples.raw"));
    QFile raw(file);
    raw.open(QIODevice::WriteOnly);
    raw.write(reinterpret_cast<const char*>(samples.data()), qint64(samples.size() * sizeof(float)));
    raw.close();

    // Untimed: a fresh null sink plays its first block late.
    quint64 dropped = 0;
    playThroughOutput(std::vector<float>(samples.begin(), samples.begin() + Rate * 2), &dropped);
    dropped = 0;

    std::vector<double> ours;
    std::vector<double> paplay;
    for (int round = 0; round < Rounds; ++round) {
        const double p = runMeasured({"paplay", "--raw", "--format=float32le", "--rate=48000", "--channels=2",
                                      "-d", "bench", QFile::encodeName(file)});
        if (p < 0) {
            std::fprintf(stderr, "fmradio-sound-bench: paplay failed\n");
            return 1;
        }
        paplay.push_back(p / seconds);
        quint64 lost = 0;
        ours.push_back(playThroughOutput(samples, &lost) / seconds);
        dropped += lost;
    }
    const double o = median(ours);
    const double b = median(paplay);
    std::printf("CPU per second of audio (median of %d rounds of %.1f s):\n", Rounds, seconds);
    std::printf("  output path %7.2f ms   paplay %7.2f ms   ratio %5.2f (target <= 1.5)\n", o, b,
                b > 0 ? o / b : 0.0);
    std::printf("  frames dropped by the output path: %llu\n", static_cast<unsigned long long>(dropped));
    std::fflush(stdout);

    // paplay plays WakeSeconds of the same tone for the wake-up comparison.
    std::vector<float> tenSeconds(std::size_t(WakeSeconds * Rate) * 2);
    for (std::size_t i = 0; i < tenSeconds.size(); ++i)
        tenSeconds[i] = samples[i % samples.size()];
    const QString longFile = dir.filePath(QStringLiteral("ten-seconds.raw"));
    QFile longRaw(longFile);
    longRaw.open(QIODevice::WriteOnly);
    longRaw.write(reinterpret_cast<const char*>(tenSeconds.data()),
                  qint64(tenSeconds.size() * sizeof(float)));
    longRaw.close();
    const bool measured = measureWakeUps(dir, longFile);
    return measured ? 0 : 1;
}
