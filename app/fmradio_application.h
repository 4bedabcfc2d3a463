// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/toolkit/app/vxapplication.h"

// The radio's application object: routes the suspend/resume event to the
// radio manager and decides what a quick quit or a termination request does.
class FMRADIO_Application : public VxApplication
{
public:
    FMRADIO_Application(int& argc, char** argv);

    bool event(QEvent* e) override;
    void slotQuickQuit() override;

protected:
    void slotTerminate() override;
};
