// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QVector>

// A station a band scan stopped at, with the signal level it had there.
struct FoundStation
{
    int kHz = 0;
    int level = 0;
    bool operator==(const FoundStation& o) const { return kHz == o.kHz && level == o.level; }
};

// The `count` strongest of `found`, sorted by frequency. Strongest first
// (the lower frequency first on equal levels), a station within one channel
// (`spacingKHz`) of a stronger one already taken is left out: it is most
// likely that station heard beside its channel.
QVector<FoundStation> pickStrongest(QVector<FoundStation> found, int count, int spacingKHz);
