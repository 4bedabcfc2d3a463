// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulateddrive.h"

#include "platform/tuner/radio.h"
#include "platform/tuner/simulated/simulatedtuner.h"
#include "platform/tuner/tunerstatus.h"
#include "radio/altfrequencyfollower.h"

#include <QEventLoop>
#include <QTimer>

#include <cstdio>

namespace {

// These differ from the software receiver's frequencies; here levels come straight from the
// simulated tuner.
constexpr int Home = 96700;
constexpr int Other = 99100;
constexpr int Rock = 101500;

} // namespace

DriveResult simulatedDrive(int seconds)
{
    const qint64 ms = seconds * 1000LL;
    SimulatedTuner& tuner = SimulatedTuner::instance();
    radio_use_backend(&tuner);
    // The starting levels match the drive's first point. Rock's 90 is named in no drive point.
    tuner.setStations({{Home, 80}, {Other, 5}, {Rock, 90}});
    tuner.setStationRds(Home, "CITY FM", QByteArray(), 0xd3a1);
    tuner.setStationRds(Other, "CITY FM", QByteArray(), 0xd3a1);
    tuner.setStationRds(Rock, "ROCK", QByteArray(), 0xd4b2);
    tuner.setStationAf(Home, {Other, Rock});
    // Each point is a time in ms with levels. For 60 s, home holds 80 until 10 s, then 55 at 20 s
    // and 5 at 40 s; other holds 5 until 20 s, then 55 at 40 s and 80 at 50 s.
    const QList<SimulatedDrivePoint> drive{
        {0, {{Home, 80}, {Other, 5}}},          {ms / 6, {{Home, 80}, {Other, 5}}},
        {ms / 3, {{Home, 55}, {Other, 5}}},     {ms * 2 / 3, {{Home, 5}, {Other, 55}}},
        {ms * 5 / 6, {{Home, 5}, {Other, 80}}}, {ms, {{Home, 5}, {Other, 80}}}};
    radio_init(Home, 0, 1, 1, 0);
    tuner.setDrive(drive);

    DriveResult result;
    result.receiver = QStringLiteral("simulated tuner");
    AltFrequencyFollower follower([] { return false; }, [](int kHz) { radio_preset(kHz, 0); });
    QObject::connect(&follower, &AltFrequencyFollower::moved, [&](int from, int to) {
        result.movesToOtherProgramme += to == Rock;
        printf("  moved %d -> %d kHz\n", from, to);
    });

    printf("drive of %d s on the simulated tuner\n  %4s %9s %6s %10s\n", seconds, "s", "kHz", "level",
           "home level");
    int second = 0;
    QEventLoop loop;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        ++second;
        const int kHz = TunerStatus::instance().frequency();
        const int level = tuner.levelAt(kHz);
        result.weakSeconds += level < AltFrequencyFollower::WeakLevel;
        // The level at Home stands for a radio that never moved.
        result.weakWithout += tuner.levelAt(Home) < AltFrequencyFollower::WeakLevel;
        printf("  %4d %9d %6d %10d%s\n", second, kHz, level, tuner.levelAt(Home),
               follower.checking() ? "  (checking)" : "");
        fflush(stdout);
        if (second >= seconds)
            loop.quit();
    });
    tick.start(1000);
    loop.exec();

    result.checks = follower.checks();
    result.moves = follower.moves();
    // Taken from the follower's own count, where the software receiver measures it from the mute
    // callbacks.
    result.mutedMs = follower.mutedMs();
    radio_close();
    return result;
}
