// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/power/logindclient.h"

#include "platform/power/powerlog.h"
#include "platform/power/systembus.h"

#include <QDBusConnection>
#include <QDBusMessage>

namespace {
// Wraps one private, named system-bus connection to logind. open makes the connection and pings
// logind. inhibit asks the Manager for a blocking inhibitor lock and keeps the returned file
// descriptor, and release drops it. inhibit reaches the connection by name, so open must have run
// first. The destructor releases the lock and then closes the named connection if open was ever
// called.
const QString kService = QStringLiteral("org.freedesktop.login1");
const QString kPath = QStringLiteral("/org/freedesktop/login1");
const QString kManager = QStringLiteral("org.freedesktop.login1.Manager");
} // namespace

LogindClient::LogindClient(int id) : m_connectionName(QStringLiteral("fmradio-power-%1").arg(id))
{}

LogindClient::~LogindClient()
{
    release();
    if (m_opened)
        QDBusConnection::disconnectFromBus(m_connectionName);
}

bool LogindClient::open()
{
    QDBusConnection bus = systembus::connect(m_connectionName);
    // This is set before the connected check, because systembus::connect leaves a named connection
    // that must be released even when it failed.
    m_opened = true;
    if (!bus.isConnected()) {
        qCWarning(lcPower).noquote() << "no system bus at" << systembus::address() << ":"
                                     << bus.lastError().message();
        return false;
    }
    QDBusMessage ping = QDBusMessage::createMethodCall(
        kService, kPath, QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping"));
    // The call blocks for at most CallTimeoutMs; an error reply or a timeout both count as no
    // logind.
    const QDBusMessage reply = bus.call(ping, QDBus::Block, systembus::CallTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        qCWarning(lcPower).noquote() << "logind does not answer:" << reply.errorMessage();
        return false;
    }
    return true;
}

bool LogindClient::inhibit(const QString& reason)
{
    // A second request while the lock is held returns true without calling logind, so there is at
    // most one lock per client.
    if (m_lock.isValid())
        return true;
    QDBusConnection bus(m_connectionName);
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kManager, QStringLiteral("Inhibit"));
    // The Inhibit arguments are what to block, who asks, why, and the mode "block".
    call << QStringLiteral("sleep:idle") << QStringLiteral("FM Radio") << reason << QStringLiteral("block");
    const QDBusMessage reply = bus.call(call, QDBus::Block, systembus::CallTimeoutMs);
    // A proper answer has exactly one argument, the lock's descriptor.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 1) {
        qCWarning(lcPower).noquote() << "logind refused the inhibitor lock:" << reply.errorMessage();
        return false;
    }
    const QDBusUnixFileDescriptor fd = qvariant_cast<QDBusUnixFileDescriptor>(reply.arguments().constFirst());
    if (!fd.isValid()) {
        qCWarning(lcPower) << "logind answered Inhibit without a file descriptor";
        return false;
    }
    m_lock = fd;
    qCDebug(lcPower) << "inhibitor lock taken";
    return true;
}

void LogindClient::release()
{
    if (!m_lock.isValid())
        return;
    // The descriptor is shared only with the reply, which is gone by now:
    // dropping our copy closes it, and logind sees the lock released.
    m_lock = QDBusUnixFileDescriptor();
    qCDebug(lcPower) << "inhibitor lock released";
}
