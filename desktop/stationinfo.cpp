// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/stationinfo.h"

#include "radio/displaylines.h"
#include "rds/rdsreception.h"
#include "store/fmradio_band.h"
#include "store/fmradio_datamanager.h"
#include "store/fmradio_preset.h"

#include <QDBusObjectPath>

// With no current band the default-built info is returned; its kHz of 0 is what makes
// mprisMetadata() report only the NoTrack id.
StationInfo StationInfo::current(FMRADIO_DataManager& store)
{
    StationInfo info;
    const FMRADIO_Band* band = store.currentBand;
    if (!band)
        return info;
    // The band's last frequency is taken as the tuned one, and this same number is compared with
    // the RDS reception's frequency below, so both must be in the same unit.
    info.kHz = static_cast<quint32>(band->lastfreq);
    info.frequencyText = DisplayLines::compose(store, false, false).frequency;
    info.band = band->name;
    if (const FMRADIO_Preset* preset = band->current())
        info.presetName = preset->name;
    // What the station sends by RDS, while the tuner is on this frequency.
    const RdsReception& rds = RdsReception::instance();
    // RDS fields are copied only when the reception reports a positive frequency equal to this
    // one, so data from a station tuned before is not shown for the new one.
    if (rds.frequency() > 0 && quint32(rds.frequency()) == info.kHz) {
        const RdsStation& station = rds.station();
        // PS and RadioText are taken only when their valid flags are set; the RadioText Plus title
        // and artist are copied as they are, empty or not.
        if (station.psValid)
            info.rdsName = station.ps;
        if (station.rtValid)
            info.rdsText = station.rt;
        info.itemTitle = station.title;
        info.itemArtist = station.artist;
    }
    return info;
}

QVariantMap StationInfo::mprisMetadata() const
{
    QVariantMap map;
    if (kHz == 0) {
        // No station: the track id that says so, and nothing else.
        map.insert(QStringLiteral("mpris:trackid"), QVariant::fromValue(QDBusObjectPath(QStringLiteral(
                                                        "/org/mpris/MediaPlayer2/TrackList/NoTrack"))));
        return map;
    }
    // The track id follows the frequency alone: 98500 gives /org/vesk/fmradio/station/98500, so it
    // changes on a retune but not when only RDS text changes.
    map.insert(QStringLiteral("mpris:trackid"),
               QVariant::fromValue(QDBusObjectPath(QStringLiteral("/org/vesk/fmradio/station/%1").arg(kHz))));
    // Example: no PS yet and a preset named "Jazz" make title and artist both "Jazz" until
    // RadioText Plus supplies its own.
    const QString station = !rdsName.isEmpty() ? rdsName : !presetName.isEmpty() ? presetName : frequencyText;
    map.insert(QStringLiteral("xesam:title"), itemTitle.isEmpty() ? station : itemTitle);
    map.insert(QStringLiteral("xesam:artist"), QStringList{itemArtist.isEmpty() ? station : itemArtist});
    map.insert(QStringLiteral("xesam:album"), band);
    if (!rdsText.isEmpty())
        map.insert(QStringLiteral("xesam:comment"), QStringList{rdsText});
    return map;
}

// Every field takes part, so a change of RadioText alone already makes two snapshots differ.
bool StationInfo::operator==(const StationInfo& other) const
{
    return kHz == other.kHz && frequencyText == other.frequencyText && band == other.band &&
           presetName == other.presetName && rdsName == other.rdsName && rdsText == other.rdsText &&
           itemTitle == other.itemTitle && itemArtist == other.itemArtist;
}
