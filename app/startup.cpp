#include "app/startup.h"

#include "app/fmradio_application.h"
#include "platform/toolkit/vxtext.h"
#include "radio/fmradio_ui_manager.h"

#include <cstdio>

int fmradioMain(FMRADIO_Application* app)
{
    if (!app->claimSingleInstance()) {
        delete app;
        return 0; // the running radio has been raised
    }
    app->installTerminationHandler();
    vxInstallTranslations();

    FMRADIO_UI_Manager* manager = FMRADIO_UI_Manager::instance();
    if (!manager->startUp()) {
        // The manager stays: deleting it would save and announce a quit
        // of a radio that never started.
        delete app;
        return 0;
    }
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
