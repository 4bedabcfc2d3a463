// SPDX-License-Identifier: GPL-3.0-or-later
// The radio for a long while: the fmradio program on the software receiver
// replaying a looped I/Q recording of a station with a steady tone and RDS,
// its clock 100 ppm off the sound card's (the recording replayed that much
// fast), on a private PulseAudio server with a null sink. Every minute it
// prints the radio's resident memory, the breaks heard in the tone at the
// sink's monitor, and what the radio's sound output logged (ran dry, buffer
// full); at the end the station's name and text as the radio shows them on
// the desktop (MPRIS metadata).
//
//   fmradio-soak-bench [--minutes N] [--ppm P]
//
// Targets: resident memory growing by less than 1 MB after the first
// minute, no break, nothing logged, the name and text right at the end.
#include "breakcounter.h"
#include "iqgenerator.h"
#include "monitorear.h"
#include "processes.h"
#include "radiosession.h"
#include "soundserver.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <memory>
#include <thread>

namespace {

using namespace std::chrono_literals;

constexpr double ToneHz = 1000;
constexpr int StationKHz = 87500; // where the radio starts on a fresh setup

long long residentKb(pid_t pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("VmRSS:\\s+(\\d+) kB")).match(QString::fromUtf8(status.readAll()));
    return m.hasMatch() ? m.captured(1).toLongLong() : -1;
}

int logged(const QString& log, const QString& what)
{
    QFile file(log);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return int(QString::fromUtf8(file.readAll()).count(what));
}

// The title and artist the radio shows on the desktop.
QString metadata()
{
    QDBusConnection bus = QDBusConnection::connectToBus(qgetenv("DBUS_SESSION_BUS_ADDRESS"), "soak");
    QDBusMessage get = QDBusMessage::createMethodCall(
        QStringLiteral("org.mpris.MediaPlayer2.fmradio"), QStringLiteral("/org/mpris/MediaPlayer2"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << QStringLiteral("org.mpris.MediaPlayer2.Player") << QStringLiteral("Metadata");
    const QDBusMessage reply = bus.call(get, QDBus::Block, 5000);
    if (reply.arguments().isEmpty())
        return QStringLiteral("(no answer)");
    const QVariantMap map =
        qdbus_cast<QVariantMap>(reply.arguments().constFirst().value<QDBusVariant>().variant());
    return map.value(QStringLiteral("xesam:title")).toString() + QStringLiteral(" / ") +
           map.value(QStringLiteral("xesam:artist")).toStringList().join(QLatin1Char(','));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int minutes = 60;
    int ppm = 100;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QStringLiteral("--minutes"))
            minutes = std::max(1, args[i + 1].toInt());
        else if (args[i] == QStringLiteral("--ppm"))
            ppm = args[i + 1].toInt();
    }
    QTemporaryDir dir;
    SoundServer server(dir);
    if (!server.start())
        return 1;
    RadioSession session(dir);
    if (!session.start())
        return 1;

    Recording rec;
    rec.rate = 1200000;
    rec.seconds = 10; // a whole number of the tone's periods: the loop is seamless in it
    StationParams station;
    station.offsetHz = -200000;
    station.cnDb = 50;
    station.leftHz = station.rightHz = ToneHz;
    rec.stations.push_back(station);
    const QString iq = dir.filePath(QStringLiteral("tone.cu8"));
    std::string error;
    if (!writeIq(iq.toStdString(), IqFormat::Cu8, generateIq(rec), rec.rate, &error)) {
        std::fprintf(stderr, "fmradio-soak-bench: %s\n", error.c_str());
        return 1;
    }
    const QByteArray tuner = QStringLiteral("--tuner=iq:%1,rate=%2,centre=%3k,ppm=%4")
                                 .arg(iq)
                                 .arg(rec.rate, 0, 'f', 0)
                                 .arg(StationKHz + 200)
                                 .arg(ppm)
                                 .toUtf8();

    MonitorEar ear;
    if (!ear.start())
        return 1;
    std::this_thread::sleep_for(300ms);
    ear.arm();
    const QString log = dir.filePath(QStringLiteral("radio.log"));
    const pid_t radio =
        processes::spawn({"sh", "-c", "exec \"$0\" \"$1\" 2>\"$2\" >/dev/null",
                          QFile::encodeName(RadioSession::radioProgram()), tuner, QFile::encodeName(log)},
                         true);
    if (radio < 0 || !ear.waitHeard(30000)) {
        std::fprintf(stderr, "fmradio-soak-bench: the radio made no sound\n");
        processes::end(radio, SIGKILL);
        return 1;
    }
    std::this_thread::sleep_for(2s);
    // The level it plays at, then every break from there on.
    auto power = std::make_shared<std::pair<double, long long>>(0.0, 0);
    ear.arm([power](const float* s, int frames) {
        for (int i = 0; i < frames; ++i, ++power->second)
            power->first += double(s[2 * i]) * s[2 * i];
        return power->second >= BreakCounter::Rate;
    });
    ear.waitHeard(5000);
    auto counter = std::make_shared<BreakCounter>(
        std::vector<double>{ToneHz}, std::sqrt(2.0 * power->first / double(std::max(power->second, 1ll))));
    ear.arm([counter](const float* s, int frames) {
        (*counter)(s, frames);
        return false;
    });

    std::printf("The radio on the software receiver, its recording's clock %+d ppm, %d minutes:\n", ppm,
                minutes);
    std::printf("%7s %12s %8s %8s %8s\n", "minute", "resident kB", "breaks", "ran dry", "full");
    long long firstMinuteKb = 0;
    long long lastKb = 0;
    for (int minute = 1; minute <= minutes; ++minute) {
        std::this_thread::sleep_for(60s);
        lastKb = residentKb(radio);
        if (minute == 1)
            firstMinuteKb = lastKb;
        std::printf("%7d %12lld %8d %8d %8d\n", minute, lastKb, counter->breaks(),
                    logged(log, QStringLiteral("ran dry")), logged(log, QStringLiteral("buffer full")));
        std::fflush(stdout);
    }
    const QString shown = metadata();
    std::printf("Resident memory after the first minute: %+lld kB (target < 1024)\n", lastKb - firstMinuteKb);
    std::printf(
        "Breaks in the tone: %d (target 0); sound output logged running dry %d times, full %d times\n",
        counter->breaks(), logged(log, QStringLiteral("ran dry")),
        logged(log, QStringLiteral("buffer full")));
    std::printf("Shown at the end: %s (station TESTFM, text \"Generated test signal\")\n", qPrintable(shown));
    processes::end(radio, SIGTERM);
    return 0;
}
