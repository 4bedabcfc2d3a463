// SPDX-License-Identifier: GPL-3.0-or-later
// Measures how long fmradio takes from process start to "FMRADIO app
// launched" on the bus, and its peak resident memory, beside a bare Qt
// Widgets program that connects to the bus and shows a window of the same
// size, both measured in this run. Run it on a private session bus:
//   dbus-run-session -- build/bench/startup/bench_startup [runs] [program]
// where program is another build of fmradio to measure in place of this
// one's (a copy kept from before a change, say).
#include "platform/messaging/qcopchannel.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

struct Sample
{
    double ms = 0;
    long maxRssKb = 0;
};

// Starts `program` with fresh XDG folders, waits for its announcement,
// ends it with SIGTERM and reads its peak memory from wait4().
bool measure(const char* program, int& launched, Sample& out)
{
    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", dir.filePath("config").toUtf8());
    qputenv("XDG_DATA_HOME", dir.filePath("data").toUtf8());
    qputenv("XDG_RUNTIME_DIR", dir.path().toUtf8());

    const int before = launched;
    QElapsedTimer clock;
    clock.start();
    pid_t pid = 0;
    char* argv[] = {const_cast<char*>(program), nullptr};
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int spawned = posix_spawn(&pid, program, &quiet, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0)
        return false;
    // Sleeps until the bus delivers something: a loop that polls would take
    // one of the processor's cores from the program it measures.
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.start(10000);
    while (launched == before && deadline.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    out.ms = clock.nsecsElapsed() / 1e6;
    ::kill(pid, SIGTERM);
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    out.maxRssKb = usage.ru_maxrss;
    return launched > before;
}

template <typename T> T median(std::vector<T> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 9;
    const char* radio = argc > 2 ? argv[2] : FMRADIO_PROGRAM;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/fmradio-bench");

    int launched = 0;
    QCopChannel channel(QStringLiteral("VESK/Application/FMRADIO"));
    QObject::connect(&channel, &QCopChannel::received, [&](const QByteArray& message, const QByteArray&) {
        if (message == "FMRADIO app launched")
            ++launched;
    });

    std::vector<double> radioMs, baseMs;
    std::vector<long> radioKb, baseKb;
    // Warm the file cache once for each, then alternate.
    Sample s;
    measure(radio, launched, s);
    measure(BASELINE_PROGRAM, launched, s);
    for (int i = 0; i < runs; ++i) {
        if (!measure(radio, launched, s)) {
            std::fprintf(stderr, "fmradio did not announce its start\n");
            return 1;
        }
        radioMs.push_back(s.ms);
        radioKb.push_back(s.maxRssKb);
        if (!measure(BASELINE_PROGRAM, launched, s)) {
            std::fprintf(stderr, "the baseline program did not announce its start\n");
            return 1;
        }
        baseMs.push_back(s.ms);
        baseKb.push_back(s.maxRssKb);
    }
    const double rMs = median(radioMs), bMs = median(baseMs);
    const long rKb = median(radioKb), bKb = median(baseKb);
    std::printf("runs: %d each\n", runs);
    std::printf("start-up to announcement: fmradio %.1f ms, baseline %.1f ms, ratio %.2f (target <= 1.5)\n",
                rMs, bMs, rMs / bMs);
    std::printf("peak resident memory:     fmradio %ld KiB, baseline %ld KiB, ratio %.2f (target <= 1.3)\n",
                rKb, bKb, double(rKb) / double(bKb));
    return 0;
}
