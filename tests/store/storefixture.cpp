// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/store/storefixture.h"

#include "platform/config/vxconfig.h"
#include "platform/db/database.h"
#include "store/fmradio_datamanager.h"
#include "tests/common/testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

namespace storefixture {

namespace {

// Lets the store tests reset, restart and inspect the radio's store from outside it. The store's
// lifetime goes through the data manager singleton: quitStore deletes the instance, and loadStore
// then creates and loads a new one, so each load reads only what the last one left on disk.
// Database checks open a separate sqlite connection for each call, with a one-second busy timeout,
// and close it before returning. WriteLock keeps such a connection open inside an exclusive
// transaction, so that the store's own writes fail.
sqlite3* openDb()
{
    sqlite3* db = nullptr;
    // The file is opened read-write without create, so a missing database gives no connection
    // instead of a new empty file.
    if (sqlite3_open_v2(QFile::encodeName(dbPath()).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) !=
        SQLITE_OK) {
        // sqlite can hand back a handle even when opening fails, so the handle is closed here.
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, 1000);
    return db;
}

} // namespace

QString settingsPath()
{
    return VxConfig::getSettingDirectory() + QStringLiteral("vesk_fmradio.cfg");
}

QString dbPath()
{
    return Database::defaultPath();
}

void resetAll()
{
    quitStore();
    QDir(VxConfig::getSettingDirectory()).removeRecursively();
    QDir(QFileInfo(dbPath()).absolutePath()).removeRecursively();
}

void quitStore()
{
    delete FMRADIO_DataManager::instance();
}

FMRADIO_DataManager* loadStore()
{
    quitStore();
    FMRADIO_DataManager* store = FMRADIO_DataManager::instance();
    store->load();
    return store;
}

bool writeSettings(const QByteArray& text)
{
    return testsupport::writeConfigFile(QStringLiteral("vesk_fmradio.cfg"), text);
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    // A missing file reads as this marker, so a before-and-after comparison of a file that never
    // existed still matches.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

bool sql(const char* statements)
{
    sqlite3* db = openDb();
    if (!db)
        return false;
    const bool ok = sqlite3_exec(db, statements, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

QList<QStringList> rows(const char* query)
{
    QList<QStringList> result;
    sqlite3* db = openDb();
    if (!db)
        return result;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, query, -1, &st, nullptr) == SQLITE_OK) {
        while (sqlite3_step(st) == SQLITE_ROW) {
            QStringList row;
            for (int c = 0; c < sqlite3_column_count(st); ++c)
                row << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)));
            result << row;
        }
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return result;
}

WriteLock::WriteLock() : m_db(openDb())
{
    // The lock counts as held only when the exclusive transaction began; the store's writes then
    // wait out their busy timeout and fail.
    m_held = m_db && sqlite3_exec(m_db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
}

WriteLock::~WriteLock()
{
    // Rolling back leaves the database exactly as before. Closing also runs when openDb failed,
    // because sqlite3_close on a null handle does nothing.
    if (m_held)
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(m_db);
}

} // namespace storefixture
