// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup.h"

#include "app/fmradio_application.h"
#include "app/preloader.h"
#include "app/remotecommands.h"
#include "app/soundafterfirstframe.h"
#include "desktop/desktopscale.h"
#include "desktop/launchericon.h"
#include "desktop/mprisservice.h"
#include "desktop/phonescreen.h"
#include "desktop/playerwheel.h"
#include "desktop/remotecontrol.h"
#include "desktop/windowshape.h"
#include "platform/audio/pulseloadgate.h"
#include "platform/toolkit/skin/res_icon_reader.h"
#include "platform/toolkit/text/vxtext.h"
#include "platform/tuner/tunerchooser.h"
#include "radio/fmradio_ui_manager.h"
#include "radio/soundfollower.h"
#include "store/storelock.h"
#include "ui/player/fmradio_ui_mainframe.h"

#include <cstdio>
#include <memory>

int fmradioMain(FMRADIO_Application* app, Preloader& preload, int scale, const QList<RemoteCommand>& commands)
{
    auto remote = std::make_unique<RemoteControl>();
    auto end = [&](int status) {
        remote.reset();
        preload.wait();
        delete app;
        return status;
    };
    // The commands are served on the bus from the moment the name is ours;
    // calls wait until the radio runs.
    switch (app->claimInstanceName()) {
    case VxApplication::InstanceClaim::HeldByOther:
        // The running radio is raised, or takes the commands.
        return end(deliverToRunningRadio(commands));
    case VxApplication::InstanceClaim::Claimed:
        remote->publish();
        break;
    case VxApplication::InstanceClaim::Unknown:
        break;
    }
    // Without a bus (or when the name could not be claimed) the lock on the
    // station database is what keeps a second copy from writing it too.
    StoreLock lock;
    if (lock.acquire() == StoreLock::Result::HeldByOther) {
        // Without the bus the commands cannot reach it: they are not taken.
        const QString line = commands.isEmpty()
                                 ? vxTr("FMT_RID_CMDLINE_ALREADY_RUNNING_AS_PROCESS_1_ON_2_THIS_COPY_ENDS",
                                        "already running as process %1 on %2; this copy ends")
                                 : vxTr("FMT_RID_CMDLINE_ALREADY_RUNNING_AS_PROCESS_1_ON_2_NO_BUS",
                                        "already running as process %1 on %2; without a session bus the "
                                        "commands cannot reach it");
        std::fprintf(stderr, "fmradio: %s\n",
                     line.arg(lock.holderPid()).arg(lock.path()).toLocal8Bit().constData());
        return end(commands.isEmpty() ? 0 : 1);
    }
    // The tuner is chosen before anything else of the radio's own, so that
    // a tuner that cannot be used ends the program before any window opens.
    // A second start (found by the name or the lock above) has no use for
    // one and leaves the receivers alone.
    const int status = TunerChooser::apply(app->arguments());
    if (status >= 0)
        return end(status);
    app->installTerminationHandler();
    vxInstallTranslations();
    // A phone's own screen is filled; a desktop gets the phone-shaped
    // window at a whole-number scale.
    const bool phone = PhoneScreen::apply(scale);
    if (phone)
        app->installEventFilter(new PhoneScreen(app));
    else
        DesktopScale::apply(scale);
    // Lets the desktop match the windows to the launcher entry and its icon.
    app->setDesktopFileName(MprisService::desktopEntry());
    app->setWindowIcon(LauncherIcon::icon());
    // At the scale just set: the player screen's pictures are read beside
    // the station database.
    preload.readPictures(RES_ICON_Reader::resourcePaths(FMRADIO_UI_MainFrame::firstFramePictures()));

    // The tuner starts its sound while the radio starts; the sound server's
    // library is opened after the first frame.
    PulseLoadGate::hold();
    FMRADIO_UI_Manager* manager = FMRADIO_UI_Manager::instance();
    if (!manager->startUp()) {
        // The manager stays: deleting it would save and announce a quit
        // of a radio that never started.
        return end(0);
    }
    // Pictures read ahead that the screen did not take are let go.
    RES_ICON_Reader::endReadAhead();
    if (manager->mainFrame())
        new SoundAfterFirstFrame(manager->mainFrame(), manager);
    else
        PulseLoadGate::release();
    // The desktop's media controls, wheel and window shape; they go with the manager.
    (new MprisService(manager))->start();
    new SoundFollower(manager);
    app->installEventFilter(new PlayerWheel(manager));
    // A phone's screens fill it: only a desktop's window keeps its shape.
    if (!phone)
        app->installEventFilter(new WindowShape(manager));
    if (manager->terminatePending())
        manager->quitRadio();
    addRadioCommands(remote.get(), app, manager);
    remote->setReady();
    // This start's own commands, now that the radio runs.
    for (const RemoteCommand& command : commands) {
        QString why;
        if (!manager->hasQuit() && !remote->run(command.name, command.argument, &why))
            std::fprintf(stderr, "fmradio: %s\n", why.toLocal8Bit().constData());
    }
    int result = 0;
    if (!manager->hasQuit())
        result = app->exec();
    delete manager;
    end(0);
    std::puts("app end");
    std::fflush(stdout);
    return result;
}
