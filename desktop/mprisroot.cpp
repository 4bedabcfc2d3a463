// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/mprisroot.h"

#include "desktop/mprisservice.h"
#include "platform/toolkit/text/vxtext.h"

// A child of the service like the player adaptor, so start() exports both under the same object
// path.
MprisRoot::MprisRoot(MprisService* service) : QDBusAbstractAdaptor(service), m_service(service)
{}

QString MprisRoot::identity() const
{
    // The translated name media controls show for the player.
    return vxTr("TXT_RID_HEADER_RADIO", "FM Radio");
}

QString MprisRoot::desktopEntry() const
{
    return MprisService::desktopEntry();
}

void MprisRoot::Raise()
{
    m_service->raise();
}

void MprisRoot::Quit()
{
    m_service->quit();
}
