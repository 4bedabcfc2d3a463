// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tuner/v4l2/seekwalk.h"

SeekWalk::Result SeekWalk::run(int startKHz, bool up, int spacingKHz, const Band& band,
                               const Measure& measure, const Progress& progress,
                               const std::function<bool()>& cancelled)
{
    const int step = up ? spacingKHz : -spacingKHz;
    Result result;
    // The station being left, where the search starts beside one: its
    // signal spills onto the channels next to it, falling away from it.
    int previous = -1;
    const int origin = startKHz - step;
    if (band.contains(origin) && !measure(origin, &previous))
        return {Outcome::Failed, origin, 0};
    bool onShoulder = previous >= StationLevel;

    int kHz = startKHz;
    int level = 0;
    for (;;) {
        if (cancelled())
            return {Outcome::Cancelled, kHz, 0};
        if (!band.contains(kHz))
            return {Outcome::End, up ? band.highKHz : band.lowKHz, 0};
        if (!measure(kHz, &level))
            return {Outcome::Failed, kHz, 0};
        progress(kHz, level);
        if (onShoulder && level >= StationLevel && level <= previous) {
            previous = level;
            kHz += step;
            continue;
        }
        onShoulder = false;
        if (level >= StationLevel)
            break;
        previous = level;
        kHz += step;
    }
    // Between channels a station is heard on both sides: go on while the
    // signal still grows, and stay on its peak.
    for (int next = kHz + step; band.contains(next); next += step) {
        if (cancelled())
            return {Outcome::Cancelled, kHz, 0};
        int nextLevel = 0;
        if (!measure(next, &nextLevel))
            return {Outcome::Failed, next, 0};
        if (nextLevel <= level)
            break;
        kHz = next;
        level = nextLevel;
    }
    result.outcome = Outcome::Found;
    result.kHz = kHz;
    result.level = level;
    return result;
}
