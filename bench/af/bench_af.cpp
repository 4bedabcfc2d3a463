// SPDX-License-Identifier: GPL-3.0-or-later
// A drive on each receiver that can play one here: the home transmitter of
// a programme fades while another of the same PI comes up, and a stronger
// other programme stays on a third frequency that the home station's list
// names too. The radio follows with its default timing, against a radio
// that stays. Prints each drive's frequency and levels at every second,
// then the two side by side: moves, time muted for checks and moves, and
// how long the listener heard hiss with and without.
//   fmradio-af-bench [--seconds N] [--only simulated|sdr]
#include "driveresult.h"
#include "sdrdrive.h"
#include "simulateddrive.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <thread>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int at = int(args.indexOf(QStringLiteral("--seconds")));
    const int seconds = at > 0 ? std::max(args.value(at + 1).toInt(), 10) : 60;
    const int onlyAt = int(args.indexOf(QStringLiteral("--only")));
    const QString only = onlyAt > 0 ? args.value(onlyAt + 1) : QString();

    const bool simulated = only.isEmpty() || only == QLatin1String("simulated");
    const bool sdr = only.isEmpty() || only == QLatin1String("sdr");
    // The recording is made while the simulated tuner drives, which takes
    // next to no processor time.
    QTemporaryDir dir;
    QString recording;
    std::thread making;
    qint64 makingMs = 0;
    if (sdr) {
        making = std::thread([&] {
            QElapsedTimer clock;
            clock.start();
            recording = makeDriveRecording(seconds, dir.path());
            makingMs = clock.elapsed();
        });
    }
    QList<DriveResult> results;
    if (simulated)
        results << simulatedDrive(seconds);
    if (sdr) {
        making.join();
        if (recording.isEmpty())
            return 1;
        printf("recording of the drive (3 stations at 960 kS/s) made in %.1f s\n", makingMs / 1000.0);
        results << sdrDrive(seconds, recording, true);
        // The same receiver as one with a single channel, for the figures beside.
        results << sdrDrive(seconds, recording, false);
    }

    const auto row = [&](const char* name, const std::function<QString(const DriveResult&)>& cell) {
        printf("  %-52s", name);
        for (const DriveResult& r : results)
            printf(" %21s", qPrintable(cell(r)));
        printf("\n");
    };
    printf("\n");
    row("", [](const DriveResult& r) { return r.receiver; });
    row("moves", [](const DriveResult& r) { return QString::number(r.moves); });
    row("moves to the other programme",
        [](const DriveResult& r) { return QString::number(r.movesToOtherProgramme); });
    row("frequencies checked", [](const DriveResult& r) { return QString::number(r.checks); });
    row("ms muted for checks and moves", [](const DriveResult& r) { return QString::number(r.mutedMs); });
    row("ms muted per move", [](const DriveResult& r) {
        return r.moves ? QString::number(r.mutedMs / r.moves) : QStringLiteral("-");
    });
    row("ms after a move with the programme short",
        [](const DriveResult& r) { return r.gapMs < 0 ? QStringLiteral("-") : QString::number(r.gapMs); });
    row("seconds of hiss (level below 30), following",
        [](const DriveResult& r) { return QString::number(r.weakSeconds); });
    row("seconds of hiss (level below 30), staying",
        [](const DriveResult& r) { return QString::number(r.weakWithout); });
    const auto seconds1 = [](double s) { return s < 0 ? QStringLiteral("-") : QString::number(s, 'f', 1); };
    row("seconds the programme sounds under half, following",
        [&](const DriveResult& r) { return seconds1(r.shortSeconds); });
    row("seconds the programme sounds under half, staying",
        [&](const DriveResult& r) { return seconds1(r.shortWithout); });
    return 0;
}
