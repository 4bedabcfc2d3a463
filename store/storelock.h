// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The per-user lock that lets one copy of the radio at a time use the
// station database: an exclusive flock() on a file beside it, created
// readable by the owner only. The copy holding the lock writes its process
// id into the file; the lock goes with the process (or this object).
class StoreLock
{
public:
    enum class Result
    {
        Taken,       // this process holds the lock
        HeldByOther, // another process holds it: holderPid() names it
        Unavailable  // no lock file could be made or locked
    };

    explicit StoreLock(const QString& path = defaultPath());
    ~StoreLock();

    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    // $XDG_DATA_HOME/vesk/fmradio.db.lock
    static QString defaultPath();

    // Never waits. A copy that does not get the lock changes nothing on disk
    // (the folder and the file exist already where another copy holds it).
    Result acquire();
    // The holder's process id as it wrote it, 0 when unknown.
    qint64 holderPid() const { return m_holder; }
    QString path() const { return m_path; }

private:
    QString m_path;
    int m_fd = -1;
    qint64 m_holder = 0;
};
