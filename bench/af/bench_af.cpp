// SPDX-License-Identifier: GPL-3.0-or-later
// A drive on the simulated tuner: the home transmitter of a programme fades
// while another of the same PI comes up, and a stronger other programme
// stays on a third frequency that the home station's list names too. The
// radio follows with its default timing; a radio without it is what the
// home transmitter's level gives. Prints the frequency and level at every
// second, then the moves, the time muted for checks and moves, and the
// seconds of hiss (level below the weak threshold) with and without.
#include "platform/tuner/radio.h"
#include "platform/tuner/simulated/simulatedtuner.h"
#include "platform/tuner/tunerstatus.h"
#include "radio/altfrequencyfollower.h"
#include "rds/rdsreception.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>

namespace {

constexpr int Home = 96700;
constexpr int Other = 99100;
constexpr int Rock = 101500;

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int at = int(args.indexOf(QStringLiteral("--seconds")));
    const int seconds = at > 0 ? std::max(args.value(at + 1).toInt(), 10) : 60;
    const qint64 ms = seconds * 1000LL;

    SimulatedTuner& tuner = SimulatedTuner::instance();
    radio_use_backend(&tuner);
    tuner.setStations({{Home, 80}, {Other, 5}, {Rock, 90}});
    tuner.setStationRds(Home, "CITY FM", QByteArray(), 0xd3a1);
    tuner.setStationRds(Other, "CITY FM", QByteArray(), 0xd3a1);
    tuner.setStationRds(Rock, "ROCK", QByteArray(), 0xd4b2);
    tuner.setStationAf(Home, {Other, Rock});
    // The crossing: home from 80 to 5 between 1/6 and 2/3 of the drive,
    // the other from 5 to 80 between 1/3 and 5/6.
    const QList<SimulatedDrivePoint> drive{
        {0, {{Home, 80}, {Other, 5}}},          {ms / 6, {{Home, 80}, {Other, 5}}},
        {ms / 3, {{Home, 55}, {Other, 5}}},     {ms * 2 / 3, {{Home, 5}, {Other, 55}}},
        {ms * 5 / 6, {{Home, 5}, {Other, 80}}}, {ms, {{Home, 5}, {Other, 80}}}};
    radio_init(Home, 0, 1, 1, 0);
    tuner.setDrive(drive);

    AltFrequencyFollower follower([] { return false; }, [](int kHz) { radio_preset(kHz, 0); });
    int toRock = 0;
    QObject::connect(&follower, &AltFrequencyFollower::moved, [&](int from, int to) {
        toRock += to == Rock;
        printf("  moved %d -> %d kHz\n", from, to);
    });

    printf("drive of %d s on the simulated tuner\n  %4s %9s %6s %10s\n", seconds, "s", "kHz", "level",
           "home level");
    int hiss = 0;
    int hissWithout = 0;
    int second = 0;
    QElapsedTimer clock;
    clock.start();
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        ++second;
        const int kHz = TunerStatus::instance().frequency();
        const int level = tuner.levelAt(kHz);
        hiss += level < AltFrequencyFollower::WeakLevel;
        hissWithout += tuner.levelAt(Home) < AltFrequencyFollower::WeakLevel;
        printf("  %4d %9d %6d %10d%s\n", second, kHz, level, tuner.levelAt(Home),
               follower.checking() ? "  (checking)" : "");
        if (second >= seconds)
            app.quit();
    });
    tick.start(1000);
    app.exec();

    const int checks =
        int(tuner.calls().filter(QStringLiteral(",1)")).filter(QStringLiteral("radio_preset(")).size());
    printf("\n  %-40s %10s %10s\n", "", "with AF", "without");
    printf("  %-40s %10d %10d\n", "moves", follower.moves(), 0);
    printf("  %-40s %10d %10s\n", "moves to the other programme", toRock, "-");
    printf("  %-40s %10d %10s\n", "frequencies checked", checks, "-");
    printf("  %-40s %10lld %10s\n", "ms muted for checks and moves", follower.mutedMs(), "-");
    printf("  %-40s %10lld %10s\n", "ms muted per move",
           follower.moves() ? follower.mutedMs() / follower.moves() : 0LL, "-");
    printf("  %-40s %10d %10d\n", "seconds of hiss (level below 30)", hiss, hissWithout);
    radio_close();
    return 0;
}
