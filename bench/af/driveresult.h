// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What one drive gave, for the table that sets the receivers side by side.
// -1: not measured on that receiver.
struct DriveResult
{
    QString receiver;
    int moves = 0;
    int movesToOtherProgramme = 0;
    int checks = 0;     // frequencies checked
    qint64 mutedMs = 0; // the radio's sound muted for checks and moves
    qint64 gapMs = -1;  // after a move, the programme short of its level
    // Seconds (read every second) with the level below the weak threshold:
    // following alternative frequencies, and a radio that stays on the home
    // transmitter.
    int weakSeconds = 0;
    int weakWithout = 0;
    // Seconds the programme's sound was under half its level (hiss, or
    // another programme), measured in the sound itself.
    double shortSeconds = -1;
    double shortWithout = -1;
};
