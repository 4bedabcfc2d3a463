// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/platform/power/fakesystembus.h"

#include "tests/common/testsupport.h"

// Starts dbus-daemon with the session configuration but on a socket in the temporary directory.
// --print-address makes its first stdout line the address, which is read and exported as
// DBUS_SYSTEM_BUS_ADDRESS for code in this process. startLogin1 passes m_address on, so start()
// must come first.
bool FakeSystemBus::start()
{
    if (!m_dir.isValid())
        return false;
    m_daemon.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--session"), QStringLiteral("--nofork"),
                    QStringLiteral("--print-address"),
                    QStringLiteral("--address=unix:path=") + m_dir.filePath(QStringLiteral("system_bus"))});
    if (!m_daemon.waitForStarted(5000))
        return false;
    if (!testsupport::waitFor([this] { return m_daemon.canReadLine(); }, 5000))
        return false;
    m_address = QString::fromUtf8(m_daemon.readLine().trimmed());
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", m_address.toUtf8());
    return !m_address.isEmpty();
}

bool FakeSystemBus::startLogin1()
{
    m_lines.clear();
    // The fake's stderr goes to the test's stderr, and stdout stays readable for its report lines.
    m_login1.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_login1.start(QStringLiteral(FAKE_LOGIN1), {m_address});
    if (!m_login1.waitForStarted(5000))
        return false;
    return testsupport::waitFor([this] { return login1Lines().contains(QStringLiteral("ready")); }, 5000);
}

// Adds any complete new lines to m_lines and returns them all; the list only grows until the next
// startLogin1() clears it.
QStringList FakeSystemBus::login1Lines()
{
    while (m_login1.canReadLine())
        m_lines.append(QString::fromUtf8(m_login1.readLine().trimmed()));
    return m_lines;
}

QStringList FakeSystemBus::login1Lines(const QString& prefix)
{
    QStringList matching;
    for (const QString& line : login1Lines()) {
        if (line.startsWith(prefix))
            matching.append(line);
    }
    return matching;
}

void FakeSystemBus::tellLogin1(const QByteArray& line)
{
    m_login1.write(line + '\n');
    m_login1.waitForBytesWritten(1000);
}

void FakeSystemBus::stopLogin1()
{
    if (m_login1.state() == QProcess::NotRunning)
        return;
    m_login1.kill();
    m_login1.waitForFinished(5000);
}

void FakeSystemBus::stop()
{
    stopLogin1();
    if (m_daemon.state() != QProcess::NotRunning) {
        m_daemon.kill();
        m_daemon.waitForFinished(5000);
    }
}
