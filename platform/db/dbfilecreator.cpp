// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/db/dbfilecreator.h"

#include "platform/db/dblog.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace {

bool syncPath(const QByteArray& path, int flags)
{
    const int fd = ::open(path.constData(), flags | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

void removeWithCompanions(const QString& path)
{
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        QFile::remove(path + QLatin1String(suffix));
}

} // namespace

DbStatus DbFileCreator::create(const QString& path, const QByteArray& sql)
{
    const QString tmp = path + QStringLiteral(".new");
    removeWithCompanions(tmp); // left over from a crash during an earlier creation

    QFile file(tmp);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner))
        return DbStatus(SQLITE_CANTOPEN, QStringLiteral("cannot create %1: %2").arg(tmp, file.errorString()));
    file.close();

    const QByteArray tmpName = QFile::encodeName(tmp);
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(tmpName.constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    // The file is no one else's until it is linked into place, and it is
    // synced as a whole before that: SQLite's own syncs of it, its journal
    // and their folder would only wait for the disk.
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
    // The content goes straight into the file, before it takes a write-ahead log.
    if (rc == SQLITE_OK && !sql.isEmpty())
        rc = sqlite3_exec(db, ("BEGIN; " + sql + "; COMMIT").constData(), nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr); // writes the header
    const QString message = QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    sqlite3_close_v2(db);
    if (rc != SQLITE_OK || !syncPath(tmpName, O_RDONLY)) {
        removeWithCompanions(tmp);
        return DbStatus(rc == SQLITE_OK ? SQLITE_IOERR : rc,
                        QStringLiteral("cannot create %1: %2").arg(tmp, message));
    }

    const QByteArray target = QFile::encodeName(path);
    if (::link(tmpName.constData(), target.constData()) != 0 && errno != EEXIST) {
        // No hard links on this file system: a plain rename.
        if (std::rename(tmpName.constData(), target.constData()) != 0) {
            removeWithCompanions(tmp);
            return DbStatus(SQLITE_CANTOPEN, QStringLiteral("cannot move %1 into place").arg(tmp));
        }
    }
    QFile::remove(tmp);
    if (!syncPath(QFile::encodeName(QFileInfo(path).absolutePath()), O_RDONLY | O_DIRECTORY))
        qCWarning(lcDb) << "cannot sync folder of" << path;
    qCInfo(lcDb) << "created database" << path;
    return DbStatus();
}
