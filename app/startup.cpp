// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup.h"

#include "app/fmradio_application.h"
#include "app/fontpreloader.h"
#include "desktop/desktopscale.h"
#include "desktop/launchericon.h"
#include "desktop/mprisservice.h"
#include "desktop/phonescreen.h"
#include "desktop/playerwheel.h"
#include "desktop/windowshape.h"
#include "platform/toolkit/text/vxtext.h"
#include "platform/tuner/tunerchooser.h"
#include "radio/fmradio_ui_manager.h"
#include "radio/soundfollower.h"
#include "store/storelock.h"

#include <cstdio>

int fmradioMain(FMRADIO_Application* app, int scale)
{
    // The fonts are read while the tuner, the bus and the station database
    // are seen to; the player screen is the first to need them.
    FontPreloader fonts;
    auto end = [&](int status) {
        fonts.wait();
        delete app;
        return status;
    };
    // The tuner is chosen before anything else, so that a tuner that cannot
    // be used ends the program before any window opens.
    const int status = TunerChooser::apply(app->arguments());
    if (status >= 0)
        return end(status);
    if (!app->claimSingleInstance())
        return end(0); // the running radio has been raised
    // Without a bus (or when the name could not be claimed) the lock on the
    // station database is what keeps a second copy from writing it too.
    StoreLock lock;
    if (lock.acquire() == StoreLock::Result::HeldByOther) {
        std::fprintf(stderr, "fmradio: already running as process %lld on %s; this copy ends\n",
                     static_cast<long long>(lock.holderPid()), qPrintable(lock.path()));
        return end(0);
    }
    app->installTerminationHandler();
    vxInstallTranslations();
    // A phone's own screen is filled; a desktop gets the phone-shaped
    // window at a whole-number scale.
    if (PhoneScreen::apply(scale))
        app->installEventFilter(new PhoneScreen(app));
    else
        DesktopScale::apply(scale);
    // Lets the desktop match the windows to the launcher entry and its icon.
    app->setDesktopFileName(MprisService::desktopEntry());
    app->setWindowIcon(LauncherIcon::icon());

    FMRADIO_UI_Manager* manager = FMRADIO_UI_Manager::instance();
    if (!manager->startUp()) {
        // The manager stays: deleting it would save and announce a quit
        // of a radio that never started.
        return end(0);
    }
    // The desktop's media controls, wheel and window shape; they go with the manager.
    (new MprisService(manager))->start();
    new SoundFollower(manager);
    app->installEventFilter(new PlayerWheel(manager));
    app->installEventFilter(new WindowShape(manager));
    if (manager->terminatePending())
        manager->quitRadio();
    int result = 0;
    if (!manager->hasQuit())
        result = app->exec();
    delete manager;
    end(0);
    std::puts("app end");
    std::fflush(stdout);
    return result;
}
