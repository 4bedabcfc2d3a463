// SPDX-License-Identifier: GPL-3.0-or-later
#include "radiomeasure.h"

#include "monitorear.h"
#include "processes.h"
#include "radiosession.h"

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

// The number of Play/Pause rounds in unmuteLatencies, each giving one figure.
constexpr int UnmuteRounds = 7;
const QString Mpris = QStringLiteral("org.mpris.MediaPlayer2.fmradio");
const QString MprisPath = QStringLiteral("/org/mpris/MediaPlayer2");

// The pactl listing of the sound server's streams; callers search it for "Corked: yes" or "Corked:
// no" to tell whether the radio's stream is paused.
QByteArray sinkInputs()
{
    return processes::output(QStringLiteral("pactl"),
                             {QStringLiteral("list"), QStringLiteral("sink-inputs")});
}

void key(const char* name)
{
    // The pid is not kept or waited for; the 400 ms sleep gives xdotool and the radio time to act
    // before the next key.
    processes::spawn({"xdotool", "key", name}, true);
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
}

void callMpris(QDBusConnection& bus, const QString& interface, const QString& method)
{
    // asyncCall sends without waiting for a reply, so the caller's timing starts at the send and
    // runs on without a round trip.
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
    // Each round waits for the corked stream and an idle sink, arms, calls Play, records the lag
    // or -1 after 2 s, plays 500 ms, then calls Pause for the next round.
    for (int round = 0; round < UnmuteRounds; ++round) {
        // Muted long enough for the stream to be corked and the sink idle.
        waitUntil([] { return sinkInputs().contains("Corked: yes"); }, 5000);
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        // Armed before Play with the plain loudness detector, since the sink is silent while the
        // stream is corked.
        ear.arm();
        const Clock::time_point asked = Clock::now();
        callMpris(bus, player, QStringLiteral("Play"));
        ear.waitHeard(2000);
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
    RadioSession session(dir);
    if (!session.start())
        return false;
    // A single station in the simulated tuner's list, written before the radio is spawned.
    session.writeConfig(QStringLiteral("simulated-tuner.cfg"), "[Stations]\nList=87500:80\n");
    const QString qcop = RadioSession::qcopProgram();

    const pid_t pid =
        processes::spawn({QFile::encodeName(RadioSession::radioProgram()), "--tuner=simulated"}, true);
    // Playing is judged by the stream being uncorked, polled every 100 ms for up to 20 s; a failed
    // spawn gives pid -1 and skips the wait.
    bool ok = pid > 0 && waitUntil([] { return sinkInputs().contains("Corked: no"); }, 20000);
    if (!ok) {
        std::fprintf(stderr, "fmradio-sound-bench: the radio did not play: not measured\n");
    } else {
        // The 2 s pause keeps the start-up's own wake-ups out of the playing figure.
        std::this_thread::sleep_for(std::chrono::seconds(2));
        // Each wakeUpsOver blocks for `seconds`, so the three counts take three times that.
        figures->playing = processes::wakeUpsOver(pid, seconds);
        // The mute key, pressed and released.
        for (const char* event : {"1", "2"})
            QProcess::execute(qcop, {QStringLiteral("send"), QStringLiteral("VESK/Framework/Key"),
                                     QStringLiteral("keyMsg(int,int)"), QStringLiteral("int:4169"),
                                     QStringLiteral("int:") + QLatin1String(event)});
        // Muting is confirmed by the stream turning corked; the wake-up counts are taken whether
        // or not it did.
        figures->corked = waitUntil([] { return sinkInputs().contains("Corked: yes"); }, 5000);
        std::this_thread::sleep_for(std::chrono::seconds(1));
        figures->mutedShown = processes::wakeUpsOver(pid, seconds);
        // Options > Hide, as the user hides it (the first item of the menu).
        key("F1");
        key("Return");
        std::this_thread::sleep_for(std::chrono::seconds(1));
        figures->mutedHidden = processes::wakeUpsOver(pid, seconds);

        // A named connection to the radio's private session bus, at the address dbus-daemon
        // printed in RadioSession::start.
        QDBusConnection bus =
            QDBusConnection::connectToBus(QString::fromLatin1(session.busAddress()), QStringLiteral("bench"));
        // MPRIS Raise on the main interface, one second before the unmute rounds begin.
        callMpris(bus, QStringLiteral("org.mpris.MediaPlayer2"), QStringLiteral("Raise"));
        std::this_thread::sleep_for(std::chrono::seconds(1));
        figures->unmuteMs = unmuteLatencies(bus);
    }
    // SIGTERM, then a wait for the exit; pid -1 from a failed spawn makes end return at once.
    processes::end(pid, SIGTERM);
    return ok;
}
