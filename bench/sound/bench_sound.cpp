// SPDX-License-Identifier: GPL-3.0-or-later
// Plays the same seconds of stereo float samples through the radio's sound
// output (AudioOutput, fed in real time from a thread as a receiver would)
// and through paplay, alternately, on a private PulseAudio server with a
// null sink, and prints the CPU time each took per second of audio and the
// ratio of their medians.
#include "platform/audio/audiooutput.h"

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
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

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

pid_t spawn(const std::vector<QByteArray>& args, bool quiet)
{
    std::vector<char*> argv;
    for (const QByteArray& a : args)
        argv.push_back(const_cast<char*>(a.constData()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (quiet) {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    }
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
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

bool serverAnswers()
{
    const pid_t pid = spawn({"pactl", "info"}, true);
    int status = 0;
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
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
    const QByteArray socket = QFile::encodeName(dir.path()) + "/native";
    qputenv("PULSE_SERVER", "unix:" + socket);
    qputenv("HOME", QFile::encodeName(dir.path()));
    const pid_t server =
        spawn({"pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no", "-L",
               "module-native-protocol-unix socket=" + socket + " auth-anonymous=1", "-L",
               "module-null-sink sink_name=bench rate=48000 format=float32le channels=2"},
              true);
    bool up = false;
    for (int i = 0; i < 200 && server > 0 && !up; ++i) {
        up = serverAnswers();
        if (!up)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (!up) {
        std::fprintf(stderr,
                     "fmradio-sound-bench: could not start a PulseAudio server (pulseaudio, pactl)\n");
        return 1;
    }
    // A recorder on the sink's monitor keeps the null sink at a low latency,
    // as a real device plays: in real time, in small blocks.
    const pid_t recorder = spawn({"parec", "-d", "bench.monitor", "--latency-msec=20", "--raw"}, true);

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

    kill(recorder, SIGKILL);
    kill(server, SIGKILL);
    waitpid(recorder, nullptr, 0);
    waitpid(server, nullptr, 0);
    return 0;
}
