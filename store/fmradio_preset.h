// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// One stored station: a row of the preset table.
class FMRADIO_Preset
{
public:
    qint32 freq = 0;    // kHz
    QString name;       // empty until the user names it
    qint32 channel = 0; // band index * 10 + slot
    qint32 UID = 0;     // the row's UID in the database
};
