// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/stationdatabase.h"

#include "platform/db/dbstatement.h"
#include "platform/db/dbtransaction.h"
#include "store/storelog.h"

namespace {

// Kept as one constant so that open() and the repair path in loadBands() create the band table
// with the same columns.
const char* const CreateBandTable =
    "CREATE TABLE FMRADIO_BAND_TABLE_9 (UID INTEGER PRIMARY KEY AUTOINCREMENT, "
    "bandid INTEGER, currentPreset INTEGER, lastfreq INTEGER, name TEXT)";
// Column channel holds band index times 10 plus slot, as readPresets() decodes it: channel 47 is
// band 4, slot 7.
const char* const CreatePresetTable = "CREATE TABLE fmradio_table_4 (UID INTEGER PRIMARY KEY AUTOINCREMENT, "
                                      "freq INTEGER, name TEXT, channel INTEGER)";
// Serves readPresets()'s ORDER BY channel and the channel-range deletes.
const char* const CreateChannelIndex = "CREATE INDEX fm_index_channel ON fmradio_table_4 (channel)";

} // namespace

// Logs a failed status under `what` and passes its outcome on, so callers can write `if
// (!check(...)) return false;` or chain checks with &&.
bool StationDatabase::check(const DbStatus& status, const char* what)
{
    if (!status.ok())
        qCWarning(lcStore) << "database:" << what << "failed:" << status.message();
    return status.ok();
}

// Every public change method calls this before touching the file; the load path (loadBands,
// readBands, insertBand, placeBand) does not.
bool StationDatabase::writable()
{
    if (m_db.fileInPlace())
        return true;
    qCWarning(lcStore).noquote() << "station database" << m_db.path()
                                 << "was deleted or replaced while the radio ran; change not stored";
    return false;
}

// The whole set-up goes out as one SQL batch, so band names are written into it as SQL string
// literals rather than bound.
bool StationDatabase::open(quint16 totalBand, const std::function<QString(int)>& newBandName,
                           const QString& path)
{
    // Setting user_version to SchemaVersion here means loadBands() later accepts the file without
    // its version check stopping it.
    QByteArray sql = QByteArray(CreateBandTable) + "; " + CreatePresetTable + "; " + CreateChannelIndex +
                     "; PRAGMA user_version = " + QByteArray::number(SchemaVersion);
    // These rows match what loadBands() would insert for a missing band: bandid i, NO_PRESET and
    // NewBandFrequency.
    for (int i = 0; i < totalBand; ++i) {
        QString name = newBandName(i);
        // Doubling each single quote keeps the literal intact: a name O'Neil becomes 'O''Neil'.
        name.replace(QLatin1Char('\''), QLatin1String("''"));
        sql += "; INSERT INTO FMRADIO_BAND_TABLE_9 (bandid, currentPreset, lastfreq, name) VALUES (" +
               QByteArray::number(i) + ", " + QByteArray::number(NO_PRESET) + ", " +
               QByteArray::number(NewBandFrequency) + ", '" + name.toUtf8() + "')";
    }
    return check(m_db.open(path, sql), "open");
}

void StationDatabase::close()
{
    m_db.close();
}

bool StationDatabase::loadBands(quint16 totalBand, const std::function<QString(int)>& newBandName,
                                std::vector<std::unique_ptr<FMRADIO_Band>>& bands)
{
    // Cleared first so that every failure path below can promise an empty `bands`.
    bands.clear();
    // Everything from here to tx.commit() runs in one transaction; each early return skips the
    // commit.
    DbTransaction tx(m_db);
    if (!check(tx.begin(), "begin load"))
        return false;

    int version = 0;
    if (!check(m_db.userVersion(version), "read schema version"))
        return false;
    // Only a newer schema is refused; an older or equal version is read as it is.
    if (version > SchemaVersion) {
        qCWarning(lcStore) << "database schema version" << version << "is newer than" << SchemaVersion
                           << "- not using it";
        return false;
    }

    bool bandTable = false;
    if (!check(m_db.tableExists(QStringLiteral("FMRADIO_BAND_TABLE_9"), bandTable),
               "look for the band table"))
        return false;
    // When the band table exists its rows are read; when it does not, it is created empty and the
    // loop below fills it.
    if (bandTable) {
        if (!readBands(totalBand, bands)) {
            bands.clear();
            return false;
        }
    } else if (!check(m_db.exec(CreateBandTable), "create the band table") ||
               !check(m_db.setUserVersion(SchemaVersion), "set schema version")) {
        return false;
    }
    // Adds only the rows beyond what was read: with 3 rows stored and totalBand 5, bands 3 and 4
    // are inserted with their new names.
    for (int i = int(bands.size()); i < totalBand; ++i) {
        auto band = std::make_unique<FMRADIO_Band>();
        band->bandid = quint16(i);
        band->currentPreset = NO_PRESET;
        band->lastfreq = NewBandFrequency;
        band->name = newBandName(i);
        if (!insertBand(*band)) {
            bands.clear();
            return false;
        }
        bands.push_back(std::move(band));
    }

    bool presetTable = false;
    bool ok =
        check(m_db.tableExists(QStringLiteral("fmradio_table_4"), presetTable), "look for the preset table");
    // An existing preset table is read; a missing one is created together with its channel index,
    // leaving every band without presets.
    if (ok && presetTable)
        ok = readPresets(bands);
    else if (ok)
        ok = check(m_db.exec(CreatePresetTable), "create the preset table") &&
             check(m_db.exec(CreateChannelIndex), "create the channel index");
    // A failed commit counts as a failure too, so the caller never keeps bands whose inserted rows
    // may not be stored.
    if (!ok || !check(tx.commit(), "commit load")) {
        bands.clear();
        return false;
    }
    return true;
}

// Position in UID order is the band index; the stored bandid is read but never checked against
// that position.
bool StationDatabase::readBands(quint16 totalBand, std::vector<std::unique_ptr<FMRADIO_Band>>& bands)
{
    // Rows beyond TotalBand are left in the table as they are.
    DbStatement st;
    if (!check(st.prepare(m_db, "SELECT UID, bandid, currentPreset, lastfreq, name FROM FMRADIO_BAND_TABLE_9 "
                                "ORDER BY UID LIMIT ?1"),
               "prepare band read"))
        return false;
    // Index 0 binds ?1, so LIMIT caps the rows at totalBand.
    st.bind(0, qint64(totalBand));
    for (;;) {
        bool row = false;
        if (!check(st.next(row), "read bands"))
            return false;
        if (!row)
            return true;
        auto band = std::make_unique<FMRADIO_Band>();
        band->UID = qint32(st.intField(0));
        band->bandid = quint16(st.intField(1));
        band->currentPreset = quint16(st.intField(2));
        band->lastfreq = qint32(st.intField(3));
        band->name = st.textField(4);
        bands.push_back(std::move(band));
    }
}

// Sets band.UID from the new row's id, so later renameBand() and saveBandStates() calls can
// address the row.
bool StationDatabase::insertBand(FMRADIO_Band& band)
{
    DbStatement st;
    if (!check(st.prepare(m_db, "INSERT INTO FMRADIO_BAND_TABLE_9 (bandid, currentPreset, lastfreq, name) "
                                "VALUES (?1, ?2, ?3, ?4)"),
               "prepare band insert"))
        return false;
    st.bind(0, qint64(band.bandid));
    st.bind(1, qint64(band.currentPreset));
    st.bind(2, qint64(band.lastfreq));
    st.bind(3, band.name);
    if (!check(st.exec(), "insert band"))
        return false;
    band.UID = qint32(m_db.lastInsertUid());
    return true;
}

// Ordering by channel, then UID, puts all rows of one channel next to each other with the lowest
// UID first, which the duplicate check below relies on.
bool StationDatabase::readPresets(std::vector<std::unique_ptr<FMRADIO_Band>>& bands)
{
    DbStatement st;
    if (!check(st.prepare(m_db, "SELECT UID, freq, name, channel FROM fmradio_table_4 ORDER BY channel, UID"),
               "prepare preset read"))
        return false;
    int skipped = 0;
    for (;;) {
        bool row = false;
        if (!check(st.next(row), "read presets"))
            return false;
        if (!row)
            break;
        const qint64 channel = st.intField(3);
        // Channel 23 gives band 2, slot 3; channel 19 has slot 9 and is skipped, since only 0..8
        // pass.
        const qint64 bandIndex = channel / 10;
        // The channel < 0 test is needed because C++ division truncates toward zero: channel -5
        // gives bandIndex 0 and would otherwise pass.
        if (channel < 0 || channel % 10 > 8 || bandIndex >= qint64(bands.size())) {
            ++skipped;
            continue;
        }
        FMRADIO_Band& band = *bands[std::size_t(bandIndex)];
        // Because rows come sorted, a second row on a channel always meets the first one at the
        // back of its band, so only the lowest UID is kept.
        if (!band.presets.empty() && band.presets.back()->channel == channel) {
            ++skipped;
            continue;
        }
        auto preset = std::make_unique<FMRADIO_Preset>();
        preset->UID = qint32(st.intField(0));
        preset->freq = qint32(st.intField(1));
        preset->name = st.textField(2);
        preset->channel = qint32(channel);
        band.presets.push_back(std::move(preset));
        // presetCount is kept equal to the list size after every append.
        band.presetCount = quint16(band.presets.size());
    }
    // Skipped rows stay in the table; they are only counted here.
    if (skipped)
        qCWarning(lcStore) << "skipped" << skipped << "stored presets that belong to no band slot";
    return true;
}

bool StationDatabase::insertPreset(qint32 freq, const QString& name, qint32 channel, qint32& uid)
{
    if (!writable())
        return false;
    DbStatement st;
    if (!check(st.prepare(m_db, "INSERT INTO fmradio_table_4 (freq, name, channel) VALUES (?1, ?2, ?3)"),
               "prepare preset insert"))
        return false;
    st.bind(0, qint64(freq));
    st.bind(1, name);
    st.bind(2, qint64(channel));
    if (!check(st.exec(), "insert preset"))
        return false;
    // The new row id goes back through `uid`; on failure `uid` is left untouched.
    uid = qint32(m_db.lastInsertUid());
    return true;
}

bool StationDatabase::updatePreset(qint32 uid, const QString& name, qint32 freq)
{
    if (!writable())
        return false;
    DbStatement st;
    if (!check(st.prepare(m_db, "UPDATE fmradio_table_4 SET name = ?2, freq = ?3 WHERE UID = ?1"),
               "prepare preset update"))
        return false;
    st.bind(0, qint64(uid));
    st.bind(1, name);
    st.bind(2, qint64(freq));
    return check(st.exec(), "update preset");
}

bool StationDatabase::deletePreset(qint32 uid)
{
    if (!writable())
        return false;
    DbStatement st;
    if (!check(st.prepare(m_db, "DELETE FROM fmradio_table_4 WHERE UID = ?1"), "prepare preset delete"))
        return false;
    st.bind(0, qint64(uid));
    return check(st.exec(), "delete preset");
}

// Both ?1 uses bind the same value. With first 20, last 29 and no preset on channel 20, nothing is
// deleted, even if channel 25 holds one.
bool StationDatabase::deleteChannelRange(qint32 first, qint32 last)
{
    if (!writable())
        return false;
    DbStatement st;
    if (!check(st.prepare(m_db, "DELETE FROM fmradio_table_4 WHERE channel BETWEEN ?1 AND ?2 "
                                "AND EXISTS (SELECT 1 FROM fmradio_table_4 WHERE channel = ?1)"),
               "prepare channel range delete"))
        return false;
    st.bind(0, qint64(first));
    st.bind(1, qint64(last));
    return check(st.exec(), "delete channel range");
}

bool StationDatabase::renameBand(qint32 uid, const QString& name)
{
    if (!writable())
        return false;
    DbStatement st;
    if (!check(st.prepare(m_db, "UPDATE FMRADIO_BAND_TABLE_9 SET name = ?2 WHERE UID = ?1"),
               "prepare band rename"))
        return false;
    st.bind(0, qint64(uid));
    st.bind(1, name);
    return check(st.exec(), "rename band");
}

bool StationDatabase::saveBandStates(const std::vector<std::unique_ptr<FMRADIO_Band>>& bands)
{
    if (!writable())
        return false;
    DbTransaction tx(m_db);
    // Immediate mode takes the write lock at begin, so a busy database fails here before any row
    // is updated.
    if (!check(tx.begin(Database::TransactionMode::Immediate), "begin band save"))
        return false;
    DbStatement st;
    if (!check(st.prepare(m_db,
                          "UPDATE FMRADIO_BAND_TABLE_9 SET lastfreq = ?2, currentPreset = ?3 WHERE UID = ?1"),
               "prepare band save"))
        return false;
    // A band whose UID matches no row updates nothing and still counts as success.
    for (const auto& band : bands) {
        st.bind(0, qint64(band->UID));
        st.bind(1, qint64(band->lastfreq));
        st.bind(2, qint64(band->currentPreset));
        if (!check(st.exec(), "save band"))
            return false;
    }
    return check(tx.commit(), "commit band save");
}

// OFFSET position finds the row at that place in UID order: with 7 rows, position 5 is the sixth
// row and is taken over, while position 7 finds none and a row is inserted.
bool StationDatabase::placeBand(int position, FMRADIO_Band& band)
{
    DbStatement find;
    if (!check(find.prepare(m_db, "SELECT UID FROM FMRADIO_BAND_TABLE_9 ORDER BY UID LIMIT 1 OFFSET ?1"),
               "prepare band lookup"))
        return false;
    find.bind(0, qint64(position));
    bool row = false;
    if (!check(find.next(row), "look up band row"))
        return false;
    if (!row)
        return insertBand(band);
    // A taken-over row keeps its UID, and every other column is overwritten with the new band's
    // values.
    band.UID = qint32(find.intField(0));
    qCWarning(lcStore) << "band row" << band.UID << "beyond the band count is taken over by the new band"
                       << band.name;
    DbStatement st;
    if (!check(st.prepare(m_db, "UPDATE FMRADIO_BAND_TABLE_9 SET bandid = ?2, currentPreset = ?3, "
                                "lastfreq = ?4, name = ?5 WHERE UID = ?1"),
               "prepare band take-over"))
        return false;
    st.bind(0, qint64(band.UID));
    st.bind(1, qint64(band.bandid));
    st.bind(2, qint64(band.currentPreset));
    st.bind(3, qint64(band.lastfreq));
    st.bind(4, band.name);
    return check(st.exec(), "take over band row");
}

bool StationDatabase::appendBands(int firstIndex, const std::vector<std::unique_ptr<FMRADIO_Band>>& bands,
                                  const std::function<bool()>& beforeCommit)
{
    if (!writable())
        return false;
    DbTransaction tx(m_db);
    if (!check(tx.begin(Database::TransactionMode::Immediate), "begin band addition"))
        return false;
    // Each band's row and presets are handled before the next band, all inside the single
    // transaction begun above.
    for (std::size_t k = 0; k < bands.size(); ++k) {
        FMRADIO_Band& band = *bands[k];
        const int position = firstIndex + int(k);
        if (!placeBand(position, band))
            return false;
        DbStatement clear;
        if (!check(clear.prepare(m_db, "DELETE FROM fmradio_table_4 WHERE channel BETWEEN ?1 AND ?2"),
                   "prepare preset clean-up"))
            return false;
        // Position 5 clears channels 50..59, slot 9 included, so presets left from an earlier band
        // on that row cannot come back under the new one.
        clear.bind(0, qint64(position) * 10);
        clear.bind(1, qint64(position) * 10 + 9);
        if (!check(clear.exec(), "clear the new band's channels"))
            return false;
        for (const auto& preset : band.presets) {
            // insertPreset() writes each new row id into the preset's UID and checks writable()
            // again for each preset.
            if (!insertPreset(preset->freq, preset->name, preset->channel, preset->UID))
                return false;
        }
    }
    // beforeCommit runs only after every row is in place; returning false skips the commit.
    if (beforeCommit && !beforeCommit())
        return false;
    return check(tx.commit(), "commit band addition");
}
