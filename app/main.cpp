// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"
#include "app/fmradio_application.h"
#include "app/nodisplay.h"
#include "app/preloader.h"
#include "app/presetfilecommand.h"
#include "app/startup.h"
#include "desktop/activationtoken.h"
#include "platform/toolkit/text/vxtext.h"
#include "platform/tuner/tunertext.h"

int main(int argc, char** argv)
{
    // The tuner's answers to --tuner come in the radio's language.
    setTunerTextLookup(&vxTr);
    CommandLine commandLine;
    int status = 0;
    if (commandLine.answer(argc, argv, status))
        return status;
    ActivationToken::noteOwn();
    if (!commandLine.presetFile().isEmpty())
        return runPresetFileCommand(argc, argv, commandLine.importPresets(), commandLine.presetFile());
    // Commands for a running radio and the tuner's refusals need no display.
    if (!displayReachable(argc, argv))
        return runWithoutDisplay(argc, argv, commandLine.commands());
    // The fonts and pictures are read while the application object is made
    // and the tuner, the bus and the station database are seen to; the
    // player screen is the first to need them.
    Preloader preload;
    auto* app = new FMRADIO_Application(argc, argv);
    preload.applicationMade();
    return fmradioMain(app, preload, commandLine.scale(), commandLine.commands());
}
