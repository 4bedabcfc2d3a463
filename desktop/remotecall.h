// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// One command for the radio, as the command line gives it.
struct RemoteCommand
{
    QString name;
    QString argument;
};

// The second start's side of the remote control: carries the commands (none:
// a raise, also sent as "raise()" on the framework channel for the window
// management that listens there) with this start's activation token to the radio that holds the
// instance name, one call each, and returns the exit status for this
// process: 0 when the radio took them all, 1 with one line on standard error
// when it refused one (the rest are not sent) or cannot be reached.
int deliverToRunningRadio(const QList<RemoteCommand>& commands);
