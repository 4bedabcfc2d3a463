// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/fmradio_application.h"

#include "platform/messaging/vxmsg.h"
#include "platform/toolkit/app/frameworklog.h"
#include "platform/toolkit/app/vxcustomevent.h"
#include "radio/channels.h"
#include "radio/fmradio_ui_manager.h"

FMRADIO_Application::FMRADIO_Application(int& argc, char** argv) : VxApplication(argc, argv, 1)
{
    // The radio plays on in the background after its player screen closed.
    setQuitOnLastWindowClosed(false);
}

bool FMRADIO_Application::event(QEvent* e)
{
    if (e->type() == VxCustomEvent::StandbyType) {
        // Another event may use the same number: only the toolkit's own
        // carries a state.
        if (const auto* custom = dynamic_cast<VxCustomEvent*>(e))
            return FMRADIO_UI_Manager::instance()->handleStandbyEvent(custom->data() & 0xff);
        qCWarning(lcFramework) << "event" << int(e->type()) << "without a standby state ignored";
        return true;
    }
    return VxApplication::event(e);
}

void FMRADIO_Application::slotQuickQuit()
{
    FMRADIO_UI_Manager* manager = FMRADIO_UI_Manager::instance();
    if (!manager->m_QuitOnQuickQuit) {
        manager->closePlayerScreen();
        manager->m_QuitOnQuickQuit = true;
        return;
    }
    if (!activeWindow()) {
        manager->closePlayerScreen();
        return;
    }
    VxMsg(channels::Application, QString::fromLatin1(channels::msg::AppQuit), false).send();
    manager->quitRadio();
    VxApplication::slotQuickQuit();
}

void FMRADIO_Application::slotTerminate()
{
    // A termination request (log-out, shutdown) is an orderly quit: the
    // stations and the volume are saved and the tuner is switched off.
    FMRADIO_UI_Manager::instance()->terminate();
}
