// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVariantMap>

class FMRADIO_DataManager;

// What the radio plays, as the desktop's media controls show it.
struct StationInfo
{
    quint32 kHz = 0;
    QString frequencyText; // "87.5 FM"
    QString band;          // the band's name
    QString presetName;    // the name of the tuned preset, empty for none or an unnamed one
    QString rdsName;       // RDS programme service name (PS), empty while unknown
    QString rdsText;       // RDS RadioText (RT), empty while unknown
    QString itemTitle;     // RadioText Plus: the title of the item playing
    QString itemArtist;    // RadioText Plus: its artist

    // The station the store says is tuned.
    static StationInfo current(FMRADIO_DataManager& store);

    // The MPRIS metadata. The station is its PS, else the preset name, else
    // the frequency text. xesam:title: the RadioText Plus title, else the
    // station; xesam:artist: the RadioText Plus artist, else the station;
    // xesam:album: the band; xesam:comment: the RadioText when known. With no station (kHz 0)
    // only the NoTrack id.
    QVariantMap mprisMetadata() const;

    bool operator==(const StationInfo& other) const;
    bool operator!=(const StationInfo& other) const { return !(*this == other); }
};
