// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/nodisplay.h"

#include "platform/toolkit/app/vxapplication.h"
#include "platform/toolkit/text/vxtext.h"
#include "platform/tuner/tunerchooser.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QFileInfo>

#include <cstdio>
#include <cstring>

namespace {

// The value is trimmed, so a variable set only to spaces counts as unset.
QByteArray environment(const char* name)
{
    return qgetenv(name).trimmed();
}

bool waylandReachable()
{
    // A set WAYLAND_DISPLAY counts as reachable without its socket being checked. Otherwise the
    // default socket name in XDG_RUNTIME_DIR is looked for.
    if (!environment("WAYLAND_DISPLAY").isEmpty())
        return true;
    const QByteArray runtime = environment("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(QString::fromLocal8Bit(runtime + "/wayland-0"));
}

// One platform name of Qt's list ("xcb", "wayland-egl", "offscreen:size=...").
bool platformReachable(QByteArray name, bool displayArgument)
{
    name = name.trimmed();
    // Drops the platform parameters, so 'offscreen:size=100x100' is tested as 'offscreen'.
    if (const int colon = name.indexOf(':'); colon >= 0)
        name.truncate(colon);
    // A -display argument counts for xcb even when DISPLAY is unset.
    if (name == "xcb")
        return displayArgument || !environment("DISPLAY").isEmpty();
    if (name.startsWith("wayland"))
        return waylandReachable();
    return true; // offscreen, minimal, vnc, eglfs, linuxfb: no display needed
}

} // namespace

// A -platform argument overrides QT_QPA_PLATFORM, and the last one given wins. The one-dash and
// two-dash spellings are both accepted.
bool displayReachable(int argc, char** argv)
{
    QByteArray platforms = qgetenv("QT_QPA_PLATFORM");
    bool displayArgument = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0)
            break;
        const bool platform =
            std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0;
        const bool display = std::strcmp(argv[i], "-display") == 0 || std::strcmp(argv[i], "--display") == 0;
        // An option at the end with no value after it is ignored.
        if ((platform || display) && i + 1 < argc) {
            if (platform)
                platforms = argv[i + 1];
            displayArgument = displayArgument || display;
            ++i;
        }
    }
    // When no platform is named, either X11 or Wayland being reachable is enough.
    if (platforms.trimmed().isEmpty())
        return platformReachable("xcb", displayArgument) || waylandReachable();
    // The list is separated by semicolons; one reachable entry is enough.
    for (const QByteArray& name : platforms.split(';')) {
        if (platformReachable(name, displayArgument))
            return true;
    }
    return false;
}

int runWithoutDisplay(int& argc, char** argv, const QList<RemoteCommand>& commands)
{
    QCoreApplication app(argc, argv);
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The bus is checked first, so a running radio receives the commands without any display being
    // opened.
    if (bus.isConnected() && bus.interface()->isServiceRegistered(VxApplication::instanceServiceName()))
        return deliverToRunningRadio(commands);
    // As a start with a display would: a named tuner that cannot be used is
    // what is said first.
    const int status = TunerChooser::apply(app.arguments());
    // A status of 0 or more from the tuner layer ends the run with that status, before the
    // no-display line.
    if (status >= 0)
        return status;
    std::fprintf(stderr, "fmradio: %s\n",
                 vxTr("TXT_RID_CMDLINE_NO_DISPLAY_TO_SHOW_THE_RADIO_ON",
                      "no display to show the radio on (neither DISPLAY nor WAYLAND_DISPLAY is set)")
                     .toLocal8Bit()
                     .constData());
    return 1;
}
