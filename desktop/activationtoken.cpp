// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/activationtoken.h"

#include "desktop/desktoplog.h"

#include <QGuiApplication>
#include <QTimer>
#include <QtGlobal>

#include <utility>

#ifdef FMRADIO_HAVE_XCB_XKB
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#endif

namespace {

const char WaylandVariable[] = "XDG_ACTIVATION_TOKEN";
const char X11Variable[] = "DESKTOP_STARTUP_ID";
// A token handed in by receive() that is still unused after this many milliseconds is dropped by
// forgetLater().
constexpr int UnusedTokenMs = 3000;

#ifdef FMRADIO_HAVE_XCB_XKB
// XCB_ATOM_NONE when the server gives no reply; the reply comes from malloc, so it is released
// with free().
xcb_atom_t internAtom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// The startup-notification message "remove: ID=..." to the root window, in
// client messages of 20 bytes, as launchers listen for it.
void endLaunchFeedback(const QString& id)
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    // Backslashes are doubled before quotes are escaped, so the backslash added for a quote is not
    // doubled again: x"y becomes x\"y and x\y becomes x\\y.
    QString quoted = id;
    quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
    const QByteArray text = QStringLiteral("remove: ID=\"%1\"").arg(quoted).toUtf8();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_atom_t begin = internAtom(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = internAtom(connection, "_NET_STARTUP_INFO");
    xcb_client_message_event_t event = {};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 8;
    event.window = root;
    event.type = begin;
    // The zero is sent too, so the text ends inside the last block: a 30-byte text makes 31 bytes,
    // sent as 20, then 11 padded with zeros.
    const int length = int(text.size()) + 1; // with its terminating zero
    for (int sent = 0; sent < length; sent += 20) {
        std::memset(event.data.data8, 0, sizeof event.data.data8);
        std::memcpy(event.data.data8, text.constData() + sent, size_t(std::min(20, length - sent)));
        xcb_send_event(connection, 0, root, XCB_EVENT_MASK_PROPERTY_CHANGE,
                       reinterpret_cast<const char*>(&event));
        // Only the first block is typed _NET_STARTUP_INFO_BEGIN; every later one is
        // _NET_STARTUP_INFO.
        event.type = more;
    }
    xcb_flush(connection);
}
#endif

} // namespace

namespace {
QString ownFromEnvironment()
{
    const QString token = qEnvironmentVariable(WaylandVariable);
    // The Wayland token is preferred; if it is empty, DESKTOP_STARTUP_ID is used.
    return token.isEmpty() ? qEnvironmentVariable(X11Variable) : token;
}

QString& notedOwn()
{
    // Keeps what noteOwn() saw, for a takeOwn() that runs after Qt has cleared the environment.
    static QString token;
    return token;
}
} // namespace

void ActivationToken::noteOwn()
{
    notedOwn() = ownFromEnvironment();
}

QString ActivationToken::takeOwn()
{
    // The environment wins over the noted value. The noted value is emptied only when it is used,
    // so a second takeOwn() with nothing in the environment returns empty.
    QString token = ownFromEnvironment();
    if (token.isEmpty())
        token = std::exchange(notedOwn(), QString());
    qunsetenv(WaylandVariable);
    qunsetenv(X11Variable);
    return token;
}

void ActivationToken::receive(const QString& token)
{
    if (token.isEmpty())
        return;
    // On any other platform the token is only logged.
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("wayland")) {
        // Qt's xdg-shell integration presents this variable's token at the
        // next activation request of a window, and then clears it.
        qputenv(WaylandVariable, token.toUtf8());
    } else if (platform == QLatin1String("xcb")) {
#ifdef FMRADIO_HAVE_XCB_XKB
        endLaunchFeedback(token);
#endif
    }
    qCDebug(lcDesktop).noquote() << "activation token of a second start received on" << platform;
}

void ActivationToken::forgetLater(const QString& token)
{
    if (token.isEmpty() || !qGuiApp)
        return;
    // Parented to the application, so the timer does not fire once it is gone; the lambda holds
    // its own copy of the token.
    QTimer::singleShot(UnusedTokenMs, qGuiApp, [token] {
        // Unless a newer one came meanwhile.
        if (qEnvironmentVariable(WaylandVariable) == token)
            qunsetenv(WaylandVariable);
    });
}
