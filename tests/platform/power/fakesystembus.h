// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A private dbus-daemon standing in for the system bus, optionally with the
// fake logind on it. Everything started here is killed by stop() or the
// destructor.
class FakeSystemBus
{
public:
    FakeSystemBus() = default;
    ~FakeSystemBus() { stop(); }
    FakeSystemBus(const FakeSystemBus&) = delete;
    FakeSystemBus& operator=(const FakeSystemBus&) = delete;

    // Starts the daemon and points DBUS_SYSTEM_BUS_ADDRESS at it.
    bool start();
    QString address() const { return m_address; }

    bool startLogin1();
    void stopLogin1();
    // Lines the fake logind printed so far.
    QStringList login1Lines();
    // Lines starting with `prefix`.
    QStringList login1Lines(const QString& prefix);
    void tellLogin1(const QByteArray& line);

    void stop();

private:
    QTemporaryDir m_dir;
    QProcess m_daemon;
    QProcess m_login1;
    QString m_address;
    QStringList m_lines;
};
