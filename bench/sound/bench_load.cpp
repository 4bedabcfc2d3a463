// SPDX-License-Identifier: GPL-3.0-or-later
// The radio's sound on a busy machine, heard from outside: the fmradio
// program on the simulated tuner and on the software receiver (replaying a
// generated I/Q recording of a station with a steady 1 kHz tone), and paplay
// playing the same tone, each for a minute while 1, 2 and 4 busy processes
// per core run beside them (plain loops at normal priority, one of them also
// writing to disk). The sink's monitor is recorded and every gap or jump in
// the tone counted (BreakCounter); the wake-ups of each player while it
// plays are counted too. How busy the machine was without us is printed
// with each round: other programs share it.
//
//   fmradio-load-bench [--seconds N] [--loads 1,2,4] [--rate R]
//
// FMRADIO_RADIO_PROGRAM names another fmradio program to measure (one built
// from other sources), in place of the one beside this benchmark.
#include "breakcounter.h"
#include "iqgenerator.h"
#include "monitorear.h"
#include "platform/tuner/simulated/stationsound.h"
#include "processes.h"
#include "radiosession.h"
#include "soundserver.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

constexpr double ToneHz = 1000;
constexpr int SimulatedKHz = 87500; // where the radio starts on a fresh setup

struct Player
{
    const char* name;
    std::vector<double> notes;
    // Starts it; -1 when it could not be started.
    std::function<pid_t()> start;
};

struct Figures
{
    bool heard = false;
    int breaks = 0;
    double minutes = 0;
    double wakeUpsPerSecond = 0;
};

// Busy loops, one of them writing to disk too, until SIGKILL.
std::vector<pid_t> startBusy(int count, const QString& folder)
{
    std::vector<pid_t> pids;
    for (int i = 0; i < count; ++i) {
        const pid_t pid = fork();
        if (pid == 0) {
            if (i == 0) {
                const QByteArray path = QFile::encodeName(folder + QStringLiteral("/busy.bin"));
                const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
                std::vector<char> block(1 << 20, 'x');
                for (int n = 1;; ++n) {
                    if (::write(fd, block.data(), block.size()) < 0)
                        _exit(1);
                    if (n % 64 == 0) {
                        ::fsync(fd);
                        if (::ftruncate(fd, 0) != 0)
                            _exit(1);
                        ::lseek(fd, 0, SEEK_SET);
                    }
                }
            }
            volatile unsigned long x = 0;
            for (;;)
                x = x * 6364136223846793005ul + 1;
        }
        pids.push_back(pid);
    }
    return pids;
}

// The share of the machine's processors busy over `seconds`, from /proc/stat.
double busyShare(const std::function<void()>& during)
{
    auto sample = [] {
        QFile stat(QStringLiteral("/proc/stat"));
        stat.open(QIODevice::ReadOnly);
        const QList<QByteArray> f = stat.readLine().simplified().split(' ');
        long long total = 0;
        for (int i = 1; i < f.size(); ++i)
            total += f[i].toLongLong();
        const long long idle = f.value(4).toLongLong() + f.value(5).toLongLong();
        return std::pair{total, idle};
    };
    const auto [t0, i0] = sample();
    during();
    const auto [t1, i1] = sample();
    return t1 > t0 ? 1.0 - double(i1 - i0) / double(t1 - t0) : 0.0;
}

Figures play(const Player& player, int seconds)
{
    Figures figures;
    MonitorEar ear;
    if (!ear.start())
        return figures;
    std::this_thread::sleep_for(300ms);
    ear.arm();
    const pid_t pid = player.start();
    if (pid < 0 || !ear.waitHeard(30000)) {
        processes::end(pid, SIGKILL);
        return figures;
    }
    figures.heard = true;
    // The level the player plays at, over a second once it runs.
    std::this_thread::sleep_for(2s);
    auto power = std::make_shared<std::pair<double, long long>>(0.0, 0);
    ear.arm([power](const float* s, int frames) {
        for (int i = 0; i < frames; ++i) {
            power->first += double(s[2 * i]) * s[2 * i];
            ++power->second;
        }
        return power->second >= BreakCounter::Rate;
    });
    ear.waitHeard(5000);
    const double amplitude = std::sqrt(2.0 * power->first / double(std::max(power->second, 1ll)));
    auto counter = std::make_shared<BreakCounter>(player.notes, amplitude);
    ear.arm([counter](const float* s, int frames) {
        (*counter)(s, frames);
        return false;
    });
    const long long before = processes::wakeUps(pid);
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    const long long after = processes::wakeUps(pid);
    ear.arm([](const float*, int) { return false; });
    figures.breaks = counter->breaks();
    figures.minutes = double(counter->samples()) / BreakCounter::Rate / 60.0;
    figures.wakeUpsPerSecond = double(after - before) / seconds;
    if (counter->loudShare() < 0.5)
        figures.heard = false; // not the tone most of the time
    processes::end(pid, SIGTERM);
    return figures;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int seconds = 60;
    double rate = 2400000;
    QList<int> loads{1, 2, 4};
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QStringLiteral("--seconds"))
            seconds = std::max(5, args[i + 1].toInt());
        else if (args[i] == QStringLiteral("--rate"))
            rate = args[i + 1].toDouble();
        else if (args[i] == QStringLiteral("--loads")) {
            loads.clear();
            for (const QString& n : args[i + 1].split(QLatin1Char(',')))
                loads.append(std::max(0, n.toInt()));
        }
    }
    const QByteArray radio = qEnvironmentVariableIsSet("FMRADIO_RADIO_PROGRAM")
                                 ? qgetenv("FMRADIO_RADIO_PROGRAM")
                                 : QFile::encodeName(RadioSession::radioProgram());

    QTemporaryDir dir;
    SoundServer server(dir);
    if (!server.start())
        return 1;
    RadioSession session(dir);
    if (!session.start())
        return 1;

    // A station 200 kHz below the recording's centre, on the frequency the
    // radio starts on, with the same tone in both channels.
    Recording rec;
    rec.rate = rate;
    rec.seconds = 8; // a whole number of the tone's periods: its loop is seamless
    StationParams station;
    station.offsetHz = -200000;
    station.cnDb = 50;
    station.leftHz = station.rightHz = ToneHz;
    rec.stations.push_back(station);
    const QString iq = dir.filePath(QStringLiteral("tone.cu8"));
    std::string error;
    if (!writeIq(iq.toStdString(), IqFormat::Cu8, generateIq(rec), rate, &error)) {
        std::fprintf(stderr, "fmradio-load-bench: %s\n", error.c_str());
        return 1;
    }
    const QByteArray tuner = QStringLiteral("--tuner=iq:%1,rate=%2,centre=%3k")
                                 .arg(iq)
                                 .arg(rate, 0, 'f', 0)
                                 .arg(SimulatedKHz + 200)
                                 .toUtf8();
    // paplay's tone, long enough for a round.
    const QString tone = dir.filePath(QStringLiteral("tone.raw"));
    {
        QFile raw(tone);
        raw.open(QIODevice::WriteOnly);
        const int frames = 48000 * (seconds + 40);
        std::vector<float> s(std::size_t(frames) * 2);
        for (int i = 0; i < frames; ++i)
            s[2 * i] = s[2 * i + 1] = float(0.5 * std::sin(2.0 * M_PI * ToneHz * i / 48000));
        raw.write(reinterpret_cast<const char*>(s.data()), qint64(s.size() * sizeof(float)));
    }
    session.writeConfig(QStringLiteral("simulated-tuner.cfg"),
                        "[Stations]\nList=" + QByteArray::number(SimulatedKHz) + ":100\n");
    const auto notes = StationSound::notesFor(SimulatedKHz);
    const std::vector<Player> players{
        {"radio, simulated tuner",
         {notes.first, notes.second},
         [&] {
             return processes::spawn({radio, "--tuner=simulated"}, true);
         }},
        {"radio, software receiver",
         {ToneHz},
         [&] {
             return processes::spawn({radio, tuner}, true);
         }},
        {"paplay",
         {ToneHz},
         [&] {
             return processes::spawn({"paplay", "--raw", "--format=float32le", "--rate=48000", "--channels=2",
                                      "-d", "bench", QFile::encodeName(tone)},
                                     true);
         }},
    };

    const int cores = int(std::max(1l, sysconf(_SC_NPROCESSORS_ONLN)));
    std::printf("Breaks in the tone at the sink's monitor per minute, and wake-ups a second while playing,\n"
                "%d s per player, on %d cores; radio: %s\n",
                seconds, cores, radio.constData());
    std::printf("%-10s %-26s %8s %8s %10s %10s\n", "busy/core", "player", "breaks", "per min", "wake-ups/s",
                "busy before");
    std::fflush(stdout);
    bool ok = true;
    for (int load : loads) {
        for (const Player& player : players) {
            // How busy others keep the machine, just before.
            const double others = busyShare([] { std::this_thread::sleep_for(2s); });
            const std::vector<pid_t> busy = startBusy(load * cores, dir.path());
            const Figures f = play(player, seconds);
            for (pid_t pid : busy)
                processes::end(pid, SIGKILL);
            if (!f.heard) {
                std::printf("%-10d %-26s   NOT HEARD\n", load, player.name);
                ok = false;
                continue;
            }
            std::printf("%-10d %-26s %8d %8.2f %10.1f %9.0f%%\n", load, player.name, f.breaks,
                        f.minutes > 0 ? f.breaks / f.minutes : 0.0, f.wakeUpsPerSecond, others * 100);
            std::fflush(stdout);
        }
    }
    std::printf("(targets: no break at 1 and 2 busy per core, no more than paplay at 4; wake-ups on the\n"
                " simulated tuner at most half of paplay's. busy before: the machine's processors in use\n"
                " just before the round, by other programs)\n");
    return ok ? 0 : 1;
}
