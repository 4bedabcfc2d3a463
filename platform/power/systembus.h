// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QString>

// Access to the system bus that logind lives on.
namespace systembus {

// The address in DBUS_SYSTEM_BUS_ADDRESS, else the standard system bus socket.
QString address();

// Opens a private connection named `name` to the system bus. The result may be
// unconnected (no bus); the caller releases it with
// QDBusConnection::disconnectFromBus(name) in either case.
QDBusConnection connect(const QString& name);

// Milliseconds a call to logind may take before it counts as unanswered.
constexpr int CallTimeoutMs = 1500;

} // namespace systembus
