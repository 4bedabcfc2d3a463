// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/toolkit/app/windowhiding.h"

#include "platform/toolkit/toolkitlog.h"

#include <QGuiApplication>
#include <QWidget>

#ifdef FMRADIO_HAVE_XCB_XKB
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>
#endif

namespace {

#ifdef FMRADIO_HAVE_XCB_XKB
// only_if_exists is set, so an atom that no client has created yet gives XCB_ATOM_NONE, as does a
// failed request. std::free() accepts a null reply.
xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t value = reply ? reply->atom : XCB_ATOM_NONE;
    std::free(reply);
    return value;
}

// The window a property of `window` names, or none.
xcb_window_t windowProperty(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property)
{
    // Reads one 32-bit unit from offset 0, requesting type WINDOW.
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, XCB_ATOM_WINDOW, 0, 1), nullptr);
    xcb_window_t value = XCB_WINDOW_NONE;
    // The type and length checks reject a missing or empty property.
    if (reply && reply->type == XCB_ATOM_WINDOW && xcb_get_property_value_length(reply) >= 4)
        value = *static_cast<xcb_window_t*>(xcb_get_property_value(reply));
    std::free(reply);
    return value;
}
#endif

} // namespace

bool vxWindowManagerMinimises()
{
#ifdef FMRADIO_HAVE_XCB_XKB
    // Without the X11 native interface, as on Wayland, there is no connection and the answer is
    // false.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c)
        return false;
    // A running EWMH window manager names a child window on the root, and
    // that window names itself.
    const xcb_atom_t check = atom(c, "_NET_SUPPORTING_WM_CHECK");
    // The root window of the first screen.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_window_t child = check == XCB_ATOM_NONE ? XCB_WINDOW_NONE : windowProperty(c, root, check);
    // The second lookup requires the child to name itself, which rejects a property left behind by
    // a window manager that has exited.
    return child != XCB_WINDOW_NONE && windowProperty(c, child, check) == child;
#else
    return false;
#endif
}

void vxPutOutOfSight(QWidget* window)
{
    if (!window)
        return;
    // The check runs anew on every call.
    if (vxWindowManagerMinimises()) {
        window->showMinimized();
        return;
    }
    qCDebug(lcToolkit) << "no window manager minimises here: the window is hidden";
    window->hide();
}
