// SPDX-License-Identifier: GPL-3.0-or-later
#include "radiomeasure.h"

#include "processes.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <thread>
#include <unistd.h>

using processes::waitUntil;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int UnmuteRounds = 7;
const QString Mpris = QStringLiteral("org.mpris.MediaPlayer2.fmradio");
const QString MprisPath = QStringLiteral("/org/mpris/MediaPlayer2");

QByteArray sinkInputs()
{
    return processes::output(QStringLiteral("pactl"),
                             {QStringLiteral("list"), QStringLiteral("sink-inputs")});
}

// Listens to the null sink's monitor and notes when sound arrives after
// being armed.
class MonitorEar
{
public:
    bool start()
    {
        m_pid = processes::spawn({"parec", "-d", "bench.monitor", "--raw", "--format=float32le",
                                  "--rate=48000", "--channels=2", "--latency-msec=5"},
                                 true, &m_fd);
        if (m_pid < 0)
            return false;
        m_thread = std::thread([this] { listen(); });
        return true;
    }
    ~MonitorEar()
    {
        processes::end(m_pid, SIGKILL);
        if (m_thread.joinable())
            m_thread.join();
        if (m_fd >= 0)
            ::close(m_fd);
    }
    void arm()
    {
        m_heard = false;
        m_armed = true;
    }
    bool heard() const { return m_heard; }
    Clock::time_point heardAt() const { return m_heardAt; }

private:
    void listen()
    {
        float block[256];
        for (;;) {
            const ssize_t got = ::read(m_fd, block, sizeof block);
            if (got <= 0)
                return;
            float peak = 0;
            for (ssize_t i = 0; i < got / ssize_t(sizeof(float)); ++i)
                peak = std::max(peak, std::fabs(block[i]));
            // Well above the faded-out tail; the station's tone is far louder.
            if (m_armed && peak > 0.02f) {
                m_heardAt = Clock::now();
                m_armed = false;
                m_heard = true;
            }
        }
    }

    pid_t m_pid = -1;
    int m_fd = -1;
    std::thread m_thread;
    std::atomic<bool> m_armed{false};
    std::atomic<bool> m_heard{false};
    Clock::time_point m_heardAt;
};

// An X server of its own: the display number, or -1.
int startDisplay(pid_t* pid)
{
    int fd = -1;
    *pid = processes::spawn({"Xvfb", "-displayfd", "1", "-screen", "0", "720x1280x24", "-nolisten", "tcp"},
                            true, &fd);
    if (*pid < 0)
        return -1;
    // The whole line: a server writing to a pipe closed too early would die.
    QByteArray line;
    char c = 0;
    while (line.size() < 16 && ::read(fd, &c, 1) == 1 && c != '\n')
        line.append(c);
    ::close(fd);
    bool ok = false;
    const int display = line.toInt(&ok);
    return ok ? display : -1;
}

void key(const char* name)
{
    processes::spawn({"xdotool", "key", name}, true);
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
}

void callMpris(QDBusConnection& bus, const QString& interface, const QString& method)
{
    bus.asyncCall(QDBusMessage::createMethodCall(Mpris, MprisPath, interface, method));
}

std::vector<double> unmuteLatencies(QDBusConnection& bus)
{
    std::vector<double> ms;
    MonitorEar ear;
    if (!ear.start()) {
        std::fprintf(stderr, "fmradio-sound-bench: parec failed: unmute latency not measured\n");
        return ms;
    }
    const QString player = QStringLiteral("org.mpris.MediaPlayer2.Player");
    for (int round = 0; round < UnmuteRounds; ++round) {
        // Muted long enough for the stream to be corked and the sink idle.
        waitUntil([] { return sinkInputs().contains("Corked: yes"); }, 5000);
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        ear.arm();
        const Clock::time_point asked = Clock::now();
        callMpris(bus, player, QStringLiteral("Play"));
        for (int i = 0; i < 400 && !ear.heard(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ms.push_back(ear.heard() ? std::chrono::duration<double, std::milli>(ear.heardAt() - asked).count()
                                 : -1);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        callMpris(bus, player, QStringLiteral("Pause"));
    }
    return ms;
}

} // namespace

bool measureRadio(const QTemporaryDir& dir, int seconds, RadioFigures* figures)
{
    const QString bin = QCoreApplication::applicationDirPath() + QStringLiteral("/../..");
    const QString radio = bin + QStringLiteral("/fmradio");
    const QString qcop = bin + QStringLiteral("/tools/qcop/fmradio-qcop");
    QProcess busDaemon;
    busDaemon.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                    QStringLiteral("--print-address=1")});
    if (!busDaemon.waitForStarted(5000) || !busDaemon.waitForReadyRead(5000)) {
        std::fprintf(stderr, "fmradio-sound-bench: no dbus-daemon: the radio not measured\n");
        return false;
    }
    const QByteArray address = busDaemon.readLine().trimmed();
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    pid_t xvfb = -1;
    const int display = startDisplay(&xvfb);
    if (display < 0) {
        std::fprintf(stderr, "fmradio-sound-bench: no Xvfb: the radio not measured\n");
        return false;
    }
    qputenv("DISPLAY", ":" + QByteArray::number(display));
    qputenv("QT_QPA_PLATFORM", "xcb");
    for (const char* folder : {"config", "data", "runtime"})
        QDir(dir.path()).mkpath(QLatin1String(folder) + QStringLiteral("/vesk"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("data"))));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir.filePath(QStringLiteral("runtime"))));
    QFile config(dir.filePath(QStringLiteral("config/vesk/simulated-tuner.cfg")));
    config.open(QIODevice::WriteOnly);
    config.write("[Stations]\nList=87500:80\n");
    config.close();

    const pid_t pid = processes::spawn({QFile::encodeName(radio), "--tuner=simulated"}, true);
    bool ok = pid > 0 && waitUntil([] { return sinkInputs().contains("Corked: no"); }, 20000);
    if (!ok) {
        std::fprintf(stderr, "fmradio-sound-bench: the radio did not play: not measured\n");
    } else {
        std::this_thread::sleep_for(std::chrono::seconds(2));
        figures->playing = processes::wakeUpsOver(pid, seconds);
        // The mute key, pressed and released.
        for (const char* event : {"1", "2"})
            QProcess::execute(qcop, {QStringLiteral("send"), QStringLiteral("VESK/Framework/Key"),
                                     QStringLiteral("keyMsg(int,int)"), QStringLiteral("int:4169"),
                                     QStringLiteral("int:") + QLatin1String(event)});
        figures->corked = waitUntil([] { return sinkInputs().contains("Corked: yes"); }, 5000);
        std::this_thread::sleep_for(std::chrono::seconds(1));
        figures->mutedShown = processes::wakeUpsOver(pid, seconds);
        // Options > Hide, as the user hides it (the first item of the menu).
        key("F1");
        key("Return");
        std::this_thread::sleep_for(std::chrono::seconds(1));
        figures->mutedHidden = processes::wakeUpsOver(pid, seconds);

        QDBusConnection bus =
            QDBusConnection::connectToBus(QString::fromLatin1(address), QStringLiteral("bench"));
        callMpris(bus, QStringLiteral("org.mpris.MediaPlayer2"), QStringLiteral("Raise"));
        std::this_thread::sleep_for(std::chrono::seconds(1));
        figures->unmuteMs = unmuteLatencies(bus);
    }
    processes::end(pid, SIGTERM);
    processes::end(xvfb, SIGTERM);
    busDaemon.kill();
    busDaemon.waitForFinished(5000);
    return ok;
}
