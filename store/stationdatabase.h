// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/db/database.h"
#include "store/fmradio_band.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

// The store's statements on the station database: the band table
// FMRADIO_BAND_TABLE_9 and the preset table fmradio_table_4 with its channel
// index fm_index_channel. Every value is a bound parameter. Each call either
// succeeds or leaves the database as it was and returns false.
class StationDatabase
{
public:
    static constexpr int SchemaVersion = 1;

    // A file that is not there yet is made with the tables and `totalBand`
    // band rows, as loadBands() would add them, in one go.
    bool open(quint16 totalBand, const std::function<QString(int)>& newBandName,
              const QString& path = Database::defaultPath());
    void close();
    bool isOpen() const { return m_db.isOpen(); }

    // Reads the first `totalBand` band rows in UID order, adding the rows
    // that are missing (the tables too on a first run; new bands are named
    // newBandName(index)), then the presets in channel order, each into the
    // band of its channel. Presets whose channel names no loaded band or no
    // slot 0..8, and second presets on one channel, are skipped and left in
    // the table. All in one transaction: on failure `bands` is empty and the
    // file is as it was.
    bool loadBands(quint16 totalBand, const std::function<QString(int)>& newBandName,
                   std::vector<std::unique_ptr<FMRADIO_Band>>& bands);

    bool insertPreset(qint32 freq, const QString& name, qint32 channel, qint32& uid);
    bool updatePreset(qint32 uid, const QString& name, qint32 freq);
    bool deletePreset(qint32 uid);
    // Deletes the presets on channels first..last, and nothing when no preset
    // sits on channel `first`.
    bool deleteChannelRange(qint32 first, qint32 last);
    bool renameBand(qint32 uid, const QString& name);
    // Adds `bands` as the rows at positions firstIndex, firstIndex + 1, ...
    // in UID order, with their presets (whose channels carry those
    // positions), setting every UID. A row already at such a position (one
    // left beyond TotalBand) is taken over and the presets on its channels
    // replaced. `beforeCommit` runs last inside the transaction; its false
    // rolls everything back. All or nothing.
    bool appendBands(int firstIndex, const std::vector<std::unique_ptr<FMRADIO_Band>>& bands,
                     const std::function<bool()>& beforeCommit);
    // Every band's lastfreq and currentPreset, all or none.
    bool saveBandStates(const std::vector<std::unique_ptr<FMRADIO_Band>>& bands);

private:
    bool readBands(quint16 totalBand, std::vector<std::unique_ptr<FMRADIO_Band>>& bands);
    bool insertBand(FMRADIO_Band& band);
    // Puts `band` into the row at `position` in UID order, inserting one
    // when there is none there.
    bool placeBand(int position, FMRADIO_Band& band);
    bool readPresets(std::vector<std::unique_ptr<FMRADIO_Band>>& bands);
    bool check(const DbStatus& status, const char* what);
    // False, with a warning, when the file was deleted or replaced since it
    // was opened: the change is then refused rather than lost.
    bool writable();

    Database m_db;
};
