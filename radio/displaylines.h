// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class FMRADIO_DataManager;

// The two lines that say what the radio plays: the frequency ("87.5 FM") and
// the band with its preset, or the activity ("Seeking", "Scanning"). The
// player screen shows them; the idle screen gets them while the player is
// closed.
struct DisplayLines
{
    QString frequency;
    QString station;
    // True when the station line names the band (no seek or scan shown).
    bool showsBand = false;

    static DisplayLines compose(FMRADIO_DataManager& store, bool seeking, bool scanning);
};
