// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The activation token a start of the program is given by whoever launched
// it: XDG_ACTIVATION_TOKEN (Wayland's xdg-activation) or DESKTOP_STARTUP_ID
// (X11 startup notification; launchers set both to the same value). A second
// start hands its token to the running radio, which uses it for its raise.
class ActivationToken
{
public:
    // Notes this process's own token. Called before the application object
    // is made: Qt's X11 platform takes DESKTOP_STARTUP_ID out of the
    // environment (for the feedback of a first start, which it ends itself).
    static void noteOwn();
    // This process's own token, as noted or as in the environment now; taken
    // out of the environment, so that no window of this process uses it.
    static QString takeOwn();

    // A token of another start: on Wayland the next window activation of
    // this process presents it to the compositor (which then lets the
    // window take the focus); on X11 the launch feedback of that start ends.
    static void receive(const QString& token);
    // A received token that no window has used within a few seconds (a
    // window shown anew activates once it is on the screen) is dropped.
    static void forgetLater(const QString& token);
};
