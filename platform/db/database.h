// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/db/dbstatus.h"

#include <QString>
#include <QtGlobal>

struct sqlite3;

// One connection to an SQLite file: WAL journal, synchronous=FULL and a busy
// timeout of BusyTimeoutMs. Every call reports a DbStatus; nothing throws.
class Database
{
public:
    static constexpr int BusyTimeoutMs = 1000;

    enum class TransactionMode
    {
        Deferred,
        Immediate
    };

    Database() = default;
    ~Database();

    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // $XDG_DATA_HOME/vesk/fmradio.db
    static QString defaultPath();

    // Opens `path`, creating its folder (owner only) and, when the file does
    // not exist, a new empty database readable by the owner only; the new
    // file appears complete or not at all. An existing file that is empty,
    // not a regular file, not a database or damaged is refused without being
    // written to.
    // A file that is not there yet is made, with `newFileSql` run in it
    // before it is put in place.
    DbStatus open(const QString& path = defaultPath(), const QByteArray& newFileSql = {});
    void close();
    bool isOpen() const { return m_db != nullptr; }
    QString path() const { return m_path; }
    // False when the file at path() is no longer the one this connection
    // opened: it was deleted, or another file was put in its place. Writes
    // would then go to a file nobody will read again, or mix with another
    // file's rows.
    bool fileInPlace() const;

    // Runs statements that take no parameters (several, separated by ';').
    DbStatus exec(const char* sql);

    DbStatus begin(TransactionMode mode = TransactionMode::Deferred);
    DbStatus commit();
    // Rolls the open transaction back; harmless when none is open.
    DbStatus abort();
    bool inTransaction() const;

    // UID (rowid) of the row the last successful insert on this connection
    // created.
    qint64 lastInsertUid() const;

    DbStatus tableExists(const QString& name, bool& exists);
    DbStatus userVersion(int& version);
    DbStatus setUserVersion(int version);

    sqlite3* handle() const { return m_db; }
    // The status of the last engine call on this connection that returned `rc`.
    DbStatus status(int rc) const;

private:
    DbStatus configure();

    sqlite3* m_db = nullptr;
    QString m_path;
    quint64 m_device = 0; // of the file opened, for fileInPlace()
    quint64 m_inode = 0;
};
