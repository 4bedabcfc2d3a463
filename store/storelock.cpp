// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/storelock.h"

#include "platform/db/database.h"
#include "store/storelog.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

// Only stores the path; nothing on disk is touched until acquire().
StoreLock::StoreLock(const QString& path) : m_path(path)
{}

StoreLock::~StoreLock()
{
    // Closing the descriptor also releases the flock().
    if (m_fd >= 0)
        ::close(m_fd);
}

QString StoreLock::defaultPath()
{
    return Database::defaultPath() + QStringLiteral(".lock");
}

StoreLock::Result StoreLock::acquire()
{
    // A second call on a holder returns Taken without opening the file again.
    if (m_fd >= 0)
        return Result::Taken;
    const QString dir = QFileInfo(m_path).absolutePath();
    if (!QFileInfo::exists(dir)) {
        if (!QDir().mkpath(dir)) {
            qCWarning(lcStore).noquote() << "cannot create folder" << dir << "for the lock file";
            return Result::Unavailable;
        }
        // Only a folder made here is set to owner-only; an existing folder keeps its permissions.
        QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    const QByteArray name = QFile::encodeName(m_path);
    // O_NOFOLLOW makes the open fail when the path is a symbolic link, O_CLOEXEC keeps the
    // descriptor out of child processes, and 0600 applies only when the file is created.
    const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        qCWarning(lcStore).noquote() << "cannot open lock file" << m_path << ":" << std::strerror(errno);
        return Result::Unavailable;
    }
    // LOCK_NB makes a held lock fail at once with EWOULDBLOCK instead of waiting.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if (error == EWOULDBLOCK) {
            char text[32] = {};
            const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
            // At most 31 bytes are read; an empty or non-numeric content gives 0, because
            // toLongLong() returns 0 when parsing fails.
            m_holder = n > 0 ? QByteArray(text, int(n)).trimmed().toLongLong() : 0;
            ::close(fd);
            return Result::HeldByOther;
        }
        ::close(fd);
        qCWarning(lcStore).noquote() << "cannot lock" << m_path << ":" << std::strerror(error);
        return Result::Unavailable;
    }
    const QByteArray pid = QByteArray::number(qint64(::getpid())) + '\n';
    // Truncating first stops a longer old id from leaving digits behind; a failed write is only
    // logged, and the lock is still held.
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.constData(), size_t(pid.size()), 0) != pid.size())
        qCWarning(lcStore).noquote() << "cannot write the process id into" << m_path;
    m_fd = fd;
    return Result::Taken;
}
