// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/power/systembus.h"

namespace systembus {

QString address()
{
    const QString fromEnv = qEnvironmentVariable("DBUS_SYSTEM_BUS_ADDRESS");
    if (!fromEnv.isEmpty())
        return fromEnv;
    return QStringLiteral("unix:path=/var/run/dbus/system_bus_socket");
}

QDBusConnection connect(const QString& name)
{
    // The address is read at every connection, never cached, so a bus that
    // appears (or moves) later is found by the next attempt.
    return QDBusConnection::connectToBus(address(), name);
}

} // namespace systembus
