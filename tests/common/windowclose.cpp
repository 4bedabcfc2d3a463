// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/common/windowclose.h"

#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace testsupport {

// Opens a connection of its own to the display named by DISPLAY. The result is false only when
// connecting fails: true means the request was sent, not that the window closed.
bool askWindowToClose(WId window)
{
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    // xcb_connect returns an object even on failure, and that object still has to be disconnected.
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return false;
    }
    auto atom = [c](const char* name) {
        xcb_intern_atom_reply_t* reply =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
        // A failed lookup gives XCB_ATOM_NONE. The reply is allocated by xcb and released with
        // free.
        const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
        return a;
    };
    xcb_client_message_event_t event;
    std::memset(&event, 0, sizeof event);
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = xcb_window_t(window);
    event.type = atom("WM_PROTOCOLS");
    event.data.data32[0] = atom("WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    // With propagation off and an empty event mask, the X server delivers the event to the client
    // that created the window.
    xcb_send_event(c, 0, xcb_window_t(window), XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&event));
    // Flushes before disconnecting so that the queued request reaches the server.
    xcb_flush(c);
    xcb_disconnect(c);
    return true;
}

} // namespace testsupport
