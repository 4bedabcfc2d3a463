// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"
#include "app/fmradio_application.h"
#include "app/presetfilecommand.h"
#include "app/startup.h"
#include "desktop/activationtoken.h"

int main(int argc, char** argv)
{
    CommandLine commandLine;
    int status = 0;
    if (commandLine.answer(argc, argv, status))
        return status;
    ActivationToken::noteOwn();
    if (!commandLine.presetFile().isEmpty())
        return runPresetFileCommand(argc, argv, commandLine.importPresets(), commandLine.presetFile());
    return fmradioMain(new FMRADIO_Application(argc, argv), commandLine.scale(), commandLine.commands());
}
