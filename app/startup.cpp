#include "app/startup.h"

#include "app/fmradio_application.h"
#include "desktop/desktopscale.h"
#include "desktop/mprisservice.h"
#include "desktop/playerwheel.h"
#include "desktop/windowaspect.h"
#include "platform/toolkit/vxtext.h"
#include "radio/fmradio_ui_manager.h"

#include <cstdio>

int fmradioMain(FMRADIO_Application* app, int scale)
{
    if (!app->claimSingleInstance())
        return 0; // the running radio has been raised
    app->installTerminationHandler();
    vxInstallTranslations();
    DesktopScale::apply(scale);
    // Lets the desktop match the windows to the launcher entry and its icon.
    app->setDesktopFileName(MprisService::desktopEntry());

    FMRADIO_UI_Manager* manager = FMRADIO_UI_Manager::instance();
    if (!manager->startUp()) {
        app->quit();
        return 0;
    }
    // The desktop's media controls, wheel and window shape; they go with the manager.
    (new MprisService(manager))->start();
    app->installEventFilter(new PlayerWheel(manager));
    app->installEventFilter(new WindowAspect(manager));
    if (manager->terminatePending())
        manager->quitRadio();
    int result = 0;
    if (!manager->hasQuit())
        result = app->exec();
    delete manager;
    delete app;
    std::puts("app end");
    std::fflush(stdout);
    return result;
}
