// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVector>

// A band to be added to the store, with the presets it is to hold: what
// auto-store found and what a preset file brings.
struct BandContent
{
    struct Preset
    {
        int slot = 0; // 0 to 8, shown as 1 to 9
        quint32 kHz = 0;
        QString name; // empty: shown by its frequency
    };

    QString name;
    QVector<Preset> presets; // at most one per slot, in any order
};
