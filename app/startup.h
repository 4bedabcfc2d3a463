// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/remotecall.h"

#include <QList>

class FMRADIO_Application;
class Preloader;

// Runs the radio on `app` (which it takes over) and returns the process
// exit status: 0 when start-up fails, otherwise the event loop's value.
// `preload` is told the pictures to read and waited for before `app` goes.
// `scale`: the whole-number scale of the phone screen, 0 for one that suits
// the screen. `commands` go to the radio that runs already, else to this
// one once it runs.
int fmradioMain(FMRADIO_Application* app, Preloader& preload, int scale = 1,
                const QList<RemoteCommand>& commands = {});
