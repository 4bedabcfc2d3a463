// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/store/baseline.h"

#include <cstdio>
#include <cstring>
#include <sqlite3.h>

namespace baseline {

namespace {

// Prepares and steps `sql` once and copies the first column of its first row into `out`; false
// when preparing fails or no row comes, and `out` then keeps its old value. The statement of a
// failed prepare is null, which sqlite3_finalize accepts.
bool readSingleText(sqlite3* db, const char* sql, std::string& out)
{
    sqlite3_stmt* st = nullptr;
    bool ok = sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW;
    if (ok)
        out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
    return ok;
}

// The name is bound as a parameter; any failure to prepare or step reads as no such table.
bool tableExists(sqlite3* db, const char* name)
{
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1", -1, &st,
                       nullptr);
    sqlite3_bind_text(st, 1, name, -1, SQLITE_TRANSIENT);
    const bool exists = sqlite3_step(st) == SQLITE_ROW;
    sqlite3_finalize(st);
    return exists;
}

bool exec(sqlite3* db, const char* sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

} // namespace

sqlite3* load(const char* settingsPath, const char* dbPath, int totalBand, std::vector<Band>& bands)
{
    // The settings file is read to its end in 4096-byte blocks and the bytes are dropped: the loop
    // stops at the first short read, so the cost of reading counts without any parsing. A missing
    // file is skipped.
    if (FILE* f = std::fopen(settingsPath, "rb")) {
        char buf[4096];
        while (std::fread(buf, 1, sizeof buf, f) == sizeof buf) {
        }
        std::fclose(f);
    }
    sqlite3* db = nullptr;
    // sqlite3_open_v2 can hand back a connection even when it fails, so it is closed here too;
    // without SQLITE_OPEN_CREATE a missing file fails instead of being made.
    if (sqlite3_open_v2(dbPath, &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, 1000);
    std::string text;
    // The checks run in order and stop at the first failure: integrity, WAL journal, full syncs,
    // then BEGIN opens the read transaction in which the version and the band table are looked at.
    // Closing the connection on failure also rolls back that transaction.
    if (!readSingleText(db, "PRAGMA quick_check", text) || text != "ok" ||
        !readSingleText(db, "PRAGMA journal_mode=WAL", text) || !exec(db, "PRAGMA synchronous=FULL") ||
        !exec(db, "BEGIN") || !readSingleText(db, "PRAGMA user_version", text) ||
        !tableExists(db, "FMRADIO_BAND_TABLE_9")) {
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_stmt* st = nullptr;
    // At most `totalBand` rows, in UID order; if the table holds fewer, `bands` gets only those.
    sqlite3_prepare_v2(
        db,
        "SELECT UID, bandid, currentPreset, lastfreq, name FROM FMRADIO_BAND_TABLE_9 ORDER BY UID "
        "LIMIT ?1",
        -1, &st, nullptr);
    sqlite3_bind_int64(st, 1, totalBand);
    while (sqlite3_step(st) == SQLITE_ROW) {
        Band b;
        b.uid = sqlite3_column_int64(st, 0);
        b.bandid = sqlite3_column_int(st, 1);
        b.currentPreset = sqlite3_column_int(st, 2);
        b.lastfreq = sqlite3_column_int(st, 3);
        b.name = reinterpret_cast<const char*>(sqlite3_column_text(st, 4));
        bands.push_back(std::move(b));
    }
    sqlite3_finalize(st);
    // Its result is not used; the presets are read whether or not the table is listed.
    tableExists(db, "fmradio_table_4");
    sqlite3_prepare_v2(db, "SELECT UID, freq, name, channel FROM fmradio_table_4 ORDER BY channel, UID", -1,
                       &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) {
        const int channel = sqlite3_column_int(st, 3);
        // A channel holds the band in its tens and the slot in its units: channel 23 is band 2,
        // slot 3. Negative channels, a units digit of 9 and bands past those read are skipped.
        const std::size_t band = std::size_t(channel / 10);
        if (channel < 0 || channel % 10 > 8 || band >= bands.size())
            continue;
        bands[band].presets.push_back(Preset{sqlite3_column_int64(st, 0), sqlite3_column_int(st, 1),
                                             reinterpret_cast<const char*>(sqlite3_column_text(st, 2)),
                                             channel});
    }
    sqlite3_finalize(st);
    // Ends the read transaction; the connection is returned open and the caller closes it.
    exec(db, "COMMIT");
    return db;
}

// Outside a transaction each insert commits on its own, and with synchronous=FULL waits for the
// disk. The name is an empty string; the new row's rowid is returned only when the step ends in
// SQLITE_DONE.
long long insertPreset(sqlite3* db, int freq, int channel)
{
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO fmradio_table_4 (freq, name, channel) VALUES (?1, ?2, ?3)", -1, &st,
                       nullptr);
    sqlite3_bind_int64(st, 1, freq);
    sqlite3_bind_text(st, 2, "", 0, SQLITE_TRANSIENT);
    sqlite3_bind_int64(st, 3, channel);
    const bool ok = sqlite3_step(st) == SQLITE_DONE;
    sqlite3_finalize(st);
    return ok ? sqlite3_last_insert_rowid(db) : -1;
}

// True whenever the statement runs, also when no row has that UID.
bool deletePreset(sqlite3* db, long long uid)
{
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "DELETE FROM fmradio_table_4 WHERE UID = ?1", -1, &st, nullptr);
    sqlite3_bind_int64(st, 1, uid);
    const bool ok = sqlite3_step(st) == SQLITE_DONE;
    sqlite3_finalize(st);
    return ok;
}

// `name` is bound with its strlen, so it must end in a zero; a UID that matches no row still gives
// true.
bool renameBand(sqlite3* db, long long uid, const char* name)
{
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "UPDATE FMRADIO_BAND_TABLE_9 SET name = ?2 WHERE UID = ?1", -1, &st, nullptr);
    sqlite3_bind_int64(st, 1, uid);
    sqlite3_bind_text(st, 2, name, int(std::strlen(name)), SQLITE_TRANSIENT);
    const bool ok = sqlite3_step(st) == SQLITE_DONE;
    sqlite3_finalize(st);
    return ok;
}

} // namespace baseline
