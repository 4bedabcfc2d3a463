// SPDX-License-Identifier: GPL-3.0-or-later
// Measures how long fmradio takes from process start to "FMRADIO app
// launched" on the bus, and its peak resident memory, beside a bare Qt
// Widgets program that connects to the bus and shows a window of the same
// size, both measured in this run; and, for reference, that program with
// one line of text, which reads the system's fonts before it announces. Run it on a private session bus:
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

    struct Program
    {
        const char* path;
        const char* name;
        std::vector<double> ms;
        std::vector<long> kb;
    };
    Program programs[] = {{radio, "fmradio", {}, {}},
                          {BASELINE_PROGRAM, "the baseline program", {}, {}},
                          {TEXT_PROGRAM, "the baseline program with text", {}, {}}};
    // Warm the file cache once for each, then take turns.
    Sample s;
    for (Program& p : programs)
        measure(p.path, launched, s);
    for (int i = 0; i < runs; ++i) {
        for (Program& p : programs) {
            if (!measure(p.path, launched, s)) {
                std::fprintf(stderr, "%s did not announce its start\n", p.name);
                return 1;
            }
            p.ms.push_back(s.ms);
            p.kb.push_back(s.maxRssKb);
        }
    }
    const double rMs = median(programs[0].ms), bMs = median(programs[1].ms), tMs = median(programs[2].ms);
    const long rKb = median(programs[0].kb), bKb = median(programs[1].kb), tKb = median(programs[2].kb);
    std::printf("runs: %d each\n", runs);
    std::printf("start-up to announcement: fmradio %.1f ms, baseline %.1f ms, ratio %.2f (target <= 1.5)\n",
                rMs, bMs, rMs / bMs);
    std::printf("peak resident memory:     fmradio %ld KiB, baseline %ld KiB, ratio %.2f (target <= 1.3)\n",
                rKb, bKb, double(rKb) / double(bKb));
    // The cost of a first screen with text alone, for reference.
    std::printf("baseline with one line of text: %.1f ms (%.2f of the baseline), %ld KiB (%.2f); "
                "fmradio against it: %.2f and %.2f\n",
                tMs, tMs / bMs, tKb, double(tKb) / double(bKb), rMs / tMs, double(rKb) / double(tKb));
    return 0;
}
