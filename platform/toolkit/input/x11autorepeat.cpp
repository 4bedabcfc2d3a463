// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/toolkit/input/x11autorepeat.h"

#include "platform/toolkit/toolkitlog.h"

#include <QGuiApplication>

#ifdef FMRADIO_HAVE_XCB_XKB
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
// xkb.h names a struct field "explicit", a C++ keyword.
#define explicit xkb_explicit
#include <xcb/xkb.h>
#undef explicit
#endif

bool vxEnableDetectableAutoRepeat()
{
#ifdef FMRADIO_HAVE_XCB_XKB
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return false;
    xcb_connection_t* c = x11->connection();
    // Qt has set up XKB on its connection already; asking again is harmless.
    free(xcb_xkb_use_extension_reply(
        c, xcb_xkb_use_extension(c, XCB_XKB_MAJOR_VERSION, XCB_XKB_MINOR_VERSION), nullptr));
    const uint32_t flag = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
    xcb_xkb_per_client_flags_reply_t* reply = xcb_xkb_per_client_flags_reply(
        c, xcb_xkb_per_client_flags(c, XCB_XKB_ID_USE_CORE_KBD, flag, flag, 0, 0, 0), nullptr);
    const bool on = reply && (reply->value & flag);
    free(reply);
    if (!on)
        qCInfo(lcToolkit, "the X server offers no detectable auto-repeat");
    return on;
#else
    return false;
#endif
}
