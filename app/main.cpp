// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"
#include "app/fmradio_application.h"
#include "app/startup.h"
#include "desktop/activationtoken.h"

int main(int argc, char** argv)
{
    CommandLine commandLine;
    int status = 0;
    if (commandLine.answer(argc, argv, status))
        return status;
    ActivationToken::noteOwn();
    return fmradioMain(new FMRADIO_Application(argc, argv), commandLine.scale(), commandLine.commands());
}
