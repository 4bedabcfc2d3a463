// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// The real fmradio process on the test's private bus, and the clients that
// drive it as a desktop would: playerctl, dbus-send, xdotool.
namespace desktopfixture {

// Starts fmradio with `args` and waits until its media player service is on
// the bus.
bool startRadio(QProcess& radio, const QStringList& args = {});

// Runs a program to its end; its standard output, trimmed. `ok` tells
// whether it ended with status 0.
QString run(const QString& program, const QStringList& args, bool* ok = nullptr);

// playerctl on the radio's player.
QString playerctl(const QStringList& args, bool* ok = nullptr);

// Calls a method of the radio's MPRIS root interface with dbus-send.
bool callRoot(const QString& method);

// The first visible window titled `title` (its id, empty when there is
// none). It is not focused: keys go where the X server sends them, as a
// user's keyboard does.
QString findWindow(const QString& title);

// Ends the process if it still runs.
void stop(QProcess& radio);

} // namespace desktopfixture
