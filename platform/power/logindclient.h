// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusUnixFileDescriptor>
#include <QString>

// One connection to logind on the system bus, holding at most one inhibitor
// lock. Closing the lock's file descriptor is what releases it.
class LogindClient
{
public:
    explicit LogindClient(int id);
    ~LogindClient();
    LogindClient(const LogindClient&) = delete;
    LogindClient& operator=(const LogindClient&) = delete;

    // Connects to the system bus and checks that logind answers. False when
    // there is no bus or no logind on it (within a short timeout).
    bool open();

    // Takes a "sleep:idle" block lock unless one is held already.
    bool inhibit(const QString& reason);

    // Closes the lock's descriptor, if one is held.
    void release();

    bool holdsLock() const { return m_lock.isValid(); }

private:
    QString m_connectionName;
    bool m_opened = false;
    QDBusUnixFileDescriptor m_lock;
};
