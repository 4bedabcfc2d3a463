// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

class QTemporaryDir;

// What the fmradio program itself does on the simulated tuner, on a station
// that sends no RDS, on an X server of its own (so its window can be hidden
// as the user hides it) with a session bus of its own: its wake-ups
// (voluntary context switches of all its threads) over `seconds` playing,
// muted with the window shown and muted with it hidden, and how long each
// unmute takes from the media player's Play call to sound at the sound
// server's null sink monitor.
struct RadioFigures
{
    long long playing = 0;
    long long mutedShown = 0;
    long long mutedHidden = 0;
    bool corked = false;
    std::vector<double> unmuteMs; // -1 for an unmute not heard within 2 s
};

// Needs PULSE_SERVER set to a server with a null sink "bench"; false with a
// line on standard error where something could not be run.
bool measureRadio(const QTemporaryDir& dir, int seconds, RadioFigures* figures);
