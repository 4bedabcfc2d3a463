// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/remotecommands.h"

#include "app/fmradio_application.h"
#include "desktop/remotecontrol.h"
#include "platform/toolkit/text/vxtext.h"
#include "radio/fmradio_ui_manager.h"

// Each handler takes the command's argument and a place for a reason. Returning false means the
// command was refused, and *why says why; most handlers pass why straight to the manager.
void addRadioCommands(RemoteControl* remote, FMRADIO_Application* app, FMRADIO_UI_Manager* manager)
{
    remote->addCommand(QStringLiteral("raise"), [app](const QString&, QString*) {
        emit app->signalRaise();
        // Raising cannot fail.
        return true;
    });
    remote->addCommand(QStringLiteral("sleep"), [manager](const QString& argument, QString* why) {
        bool ok = false;
        const int minutes = argument.toInt(&ok);
        // Only the form of the number is checked here. The minutes go on to setSleepTimer as
        // parsed, so any range check is left to it.
        if (!ok) {
            *why = vxTr("FMT_RID_CMDLINE_SLEEP_TAKES_WHOLE_MINUTES_1",
                        "the sleep timer takes whole minutes, not '%1'")
                       .arg(argument);
            return false;
        }
        return manager->setSleepTimer(minutes, why);
    });
    remote->addCommand(QStringLiteral("record"),
                       [manager](const QString&, QString* why) { return manager->startRecording(why); });
    remote->addCommand(QStringLiteral("stop-recording"),
                       [manager](const QString&, QString* why) { return manager->stopRecording(why); });
    remote->addCommand(QStringLiteral("auto-store"),
                       [manager](const QString&, QString* why) { return manager->startAutoStore(why); });
    // The second start sends the file's absolute path.
    remote->addCommand(QStringLiteral("export-presets"), [manager](const QString& path, QString* why) {
        // The path is used as received. The command line always sends it made absolute.
        return manager->exportPresets(path, why);
    });
    remote->addCommand(QStringLiteral("import-presets"), [manager](const QString& path, QString* why) {
        return manager->importPresets(path, why);
    });
}
