// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/fmradio_preset.h"

#include <QString>

#include <memory>
#include <vector>

// Position value of FMRADIO_Band::currentPreset meaning "no current preset";
// any value above 8 means the same.
constexpr quint16 NO_PRESET = 9;

// Where a new band starts, in kHz.
constexpr qint32 NewBandFrequency = 87500;

// The longest band or preset name, in characters: what the name dialog
// takes, and what a preset file may bring.
constexpr int NameLengthLimit = 20;

// One band: a row of the band table with its presets in ascending channel
// order.
class FMRADIO_Band
{
public:
    quint16 bandid = 0;                // index the band was created with
    quint16 currentPreset = NO_PRESET; // position in `presets`, NO_PRESET for none
    qint32 lastfreq = 87500;           // kHz
    QString name;
    quint16 presetCount = 0; // always presets.size()
    std::vector<std::unique_ptr<FMRADIO_Preset>> presets;
    qint32 UID = 0; // the row's UID in the database

    // The current preset, or null when currentPreset names no position of
    // the list (none, or stale after an unclean exit).
    FMRADIO_Preset* current() const
    {
        return currentPreset <= 8 && currentPreset < presets.size() ? presets[currentPreset].get() : nullptr;
    }
};
