// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/db/database.h"

#include "platform/db/dbfilecreator.h"
#include "platform/db/dblog.h"
#include "platform/db/dbstatement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

// Closing here releases the SQLite handle when a Database goes out of scope. close() also copes
// with a connection that is already closed.
Database::~Database()
{
    close();
}

QString Database::defaultPath()
{
    // The folder may not exist yet; open() creates it with owner-only permissions.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/vesk/fmradio.db");
}

DbStatus Database::status(int rc) const
{
    // SQLITE_DONE and SQLITE_ROW are the normal results of a step, so they count as success like
    // SQLITE_OK. Every other code becomes a failure.
    if (rc == SQLITE_OK || rc == SQLITE_DONE || rc == SQLITE_ROW)
        return DbStatus();
    // With a connection, sqlite3_errmsg gives the text of its latest failing call, which is more
    // specific than the generic text for the code. Without one, only the code's own text is
    // available.
    const char* msg = m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(rc);
    return DbStatus(rc, QString::fromUtf8(msg));
}

DbStatus Database::open(const QString& path, const QByteArray& newFileSql)
{
    // Closing first lets open() be called on an object that is already open. It also clears
    // m_path, so a failed open leaves isOpen() false and path() empty.
    close();
    const QFileInfo info(path);
    const QString dir = info.absolutePath();
    if (!QFileInfo::exists(dir)) {
        if (!QDir().mkpath(dir))
            return DbStatus::failure(QStringLiteral("cannot create folder %1").arg(dir));
        // Only a folder made here gets owner-only permissions; an existing folder keeps its own.
        QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // A missing file is built with newFileSql. A directory or other non-regular file gets
    // SQLITE_CANTOPEN. A zero-byte file is refused because SQLite would treat it as a new database
    // and write into it.
    if (!info.exists()) {
        const DbStatus created = DbFileCreator::create(path, newFileSql);
        if (!created.ok())
            return created;
    } else if (!info.isFile()) {
        return DbStatus(SQLITE_CANTOPEN, QStringLiteral("%1 is not a regular file").arg(path));
    } else if (info.size() == 0) {
        return DbStatus(SQLITE_NOTADB, QStringLiteral("%1 is empty, not a database").arg(path));
    }

    // On a read-only disk (or a file or folder not ours to write) the WAL
    // index cannot be made, and SQLite would refuse to read at all: open
    // the file as immutable instead, so the stations can still be shown.
    // Every write then fails as read-only.
    const bool readOnly = ::access(QFile::encodeName(dir).constData(), W_OK) != 0 ||
                          ::access(QFile::encodeName(path).constData(), W_OK) != 0;
    int rc = SQLITE_OK;
    if (readOnly) {
        qCWarning(lcDb) << path
                        << "is on a read-only disk or not writable: stations are read, changes not stored";
        // QUrl percent-encodes characters such as spaces or '?' in the absolute path.
        // SQLITE_OPEN_URI makes SQLite parse the string as a URI, so the immutable parameter is
        // honoured.
        const QByteArray uri = QUrl::fromLocalFile(info.absoluteFilePath()).toEncoded() + "?immutable=1";
        rc = sqlite3_open_v2(uri.constData(), &m_db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    } else {
        rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr);
    }
    // The status is read before close(), because close() frees the handle that holds the error
    // message.
    if (rc != SQLITE_OK) {
        const DbStatus st = status(rc);
        close();
        return st;
    }
    m_path = path;
    // Device and inode are taken right after opening, so fileInPlace() can later tell whether the
    // path still names this file.
    struct stat opened = {};
    if (::stat(QFile::encodeName(path).constData(), &opened) == 0) {
        m_device = opened.st_dev;
        m_inode = opened.st_ino;
    }
    // A file refused by configure() is closed again, so the caller never holds an open connection
    // to a damaged file.
    const DbStatus st = configure();
    if (!st.ok()) {
        qCWarning(lcDb) << "cannot use database" << path << st.message();
        close();
    }
    return st;
}

DbStatus Database::configure()
{
    // The busy timeout is set first, so the checks below wait up to BusyTimeoutMs for another
    // connection's lock instead of failing at once with SQLITE_BUSY.
    sqlite3_busy_timeout(m_db, BusyTimeoutMs);

    // Read everything once before anything is written: a file that is not a
    // database or is damaged is refused as it is.
    DbStatement check;
    DbStatus st = check.prepare(*this, "PRAGMA quick_check");
    if (!st.ok())
        return st;
    bool row = false;
    st = check.next(row);
    if (!st.ok())
        return st;
    // quick_check returns the single row "ok" when it finds nothing wrong; otherwise its rows
    // describe problems. Only the first row goes into the message.
    if (!row || check.textField(0) != QLatin1String("ok"))
        return DbStatus(SQLITE_CORRUPT, QStringLiteral("integrity check failed: %1").arg(check.textField(0)));
    // Resetting ends the read, so the statement holds no read lock while the journal mode is
    // changed.
    check.reset();

    // A file opened read-only keeps the journal mode it was written with.
    if (sqlite3_db_readonly(m_db, "main") == 1)
        return DbStatus();

    DbStatement journal;
    st = journal.prepare(*this, "PRAGMA journal_mode=WAL");
    if (!st.ok())
        return st;
    st = journal.next(row);
    if (!st.ok())
        return st;
    if (!row || journal.textField(0).compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0)
        qCWarning(lcDb) << m_path << "does not use a write-ahead log";
    journal.reset();
    // The result of this last step is the result of configure() as a whole.
    return exec("PRAGMA synchronous=FULL");
}

void Database::close()
{
    if (m_db) {
        // Statements are owned by their DbStatement objects; close_v2 waits
        // for them to be finalized instead of failing.
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
    // The path is cleared even when no connection was open.
    m_path.clear();
}

bool Database::fileInPlace() const
{
    // A closed connection has no file to compare, so the answer is false.
    if (!m_db)
        return false;
    struct stat info = {};
    // If the file was deleted, stat fails. If another file was renamed over the path, the device
    // or inode differs. Either way the answer is false.
    return ::stat(QFile::encodeName(m_path).constData(), &info) == 0 && info.st_dev == m_device &&
           info.st_ino == m_inode;
}

DbStatus Database::exec(const char* sql)
{
    // Without a connection the call reports SQLITE_MISUSE and never passes a null handle to
    // SQLite.
    if (!m_db)
        return DbStatus(SQLITE_MISUSE, QStringLiteral("database not open"));
    // sqlite3_exec runs the ';'-separated statements in turn and stops at the first error.
    return status(sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr));
}

DbStatus Database::begin(TransactionMode mode)
{
    // IMMEDIATE takes the write lock at BEGIN, so a busy conflict shows up here rather than at the
    // first write. Plain BEGIN defers locking until the first access.
    return exec(mode == TransactionMode::Immediate ? "BEGIN IMMEDIATE" : "BEGIN");
}

DbStatus Database::commit()
{
    return exec("COMMIT");
}

DbStatus Database::abort()
{
    // ROLLBACK with no open transaction is itself an error. The check lets abort() follow a failed
    // commit, or a rollback SQLite already made, and still report success.
    if (!inTransaction())
        return DbStatus();
    return exec("ROLLBACK");
}

bool Database::inTransaction() const
{
    // Autocommit is 0 exactly while a BEGIN is in effect.
    return m_db && sqlite3_get_autocommit(m_db) == 0;
}

qint64 Database::lastInsertUid() const
{
    return m_db ? sqlite3_last_insert_rowid(m_db) : 0;
}

DbStatus Database::tableExists(const QString& name, bool& exists)
{
    DbStatement st;
    DbStatus s = st.prepare(*this, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1");
    if (!s.ok())
        return s;
    // Index 0 binds ?1, following DbStatement's counting from 0.
    st.bind(0, name);
    // next() sets `exists` to false before stepping, so a failure also reports false.
    s = st.next(exists);
    st.reset();
    return s;
}

DbStatus Database::userVersion(int& version)
{
    DbStatement st;
    DbStatus s = st.prepare(*this, "PRAGMA user_version");
    if (!s.ok())
        return s;
    bool row = false;
    s = st.next(row);
    // With no row, the version reads as 0.
    version = row ? int(st.intField(0)) : 0;
    st.reset();
    return s;
}

DbStatus Database::setUserVersion(int version)
{
    // PRAGMA takes no parameters; the value is a plain integer.
    const QByteArray sql = "PRAGMA user_version = " + QByteArray::number(version);
    return exec(sql.constData());
}
