// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

// The software seek's walk through the band, apart from the device. It
// starts on the channel beside the station being left, walks past that
// station's shoulder (channels whose signal still falls away from it), on to
// the first channel whose signal reaches the station level, and stops on
// that station's peak, a local maximum of the signal. The band scan seeks
// the same way, so it too stops once on each station.
class SeekWalk
{
public:
    // The signal, 0 to 100, from which a channel counts as a station.
    static constexpr int StationLevel = 30;

    enum class Outcome
    {
        Found,     // kHz and level name the station
        End,       // the edge of the band came first
        Cancelled, // cancelled() said so
        Failed     // measure() failed
    };
    struct Result
    {
        Outcome outcome = Outcome::End;
        int kHz = 0;
        int level = 0;
    };

    struct Band
    {
        int lowKHz = 0;
        int highKHz = 0;
        bool contains(int kHz) const { return kHz >= lowKHz && kHz <= highKHz; }
    };

    // Tunes `kHz` and reads its signal; false when the device failed.
    using Measure = std::function<bool(int kHz, int* level)>;
    // Told every channel read, as the search goes.
    using Progress = std::function<void(int kHz, int level)>;

    static Result run(int startKHz, bool up, int spacingKHz, const Band& band, const Measure& measure,
                      const Progress& progress, const std::function<bool()>& cancelled);
};
