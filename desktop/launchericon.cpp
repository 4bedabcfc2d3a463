// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/launchericon.h"

#include "desktop/deferredicon.h"
#include "desktop/mprisservice.h"

QIcon LauncherIcon::icon()
{
    // Reading the theme and decoding six pictures is left to the first
    // window system that asks.
    return DeferredIcon::icon([] {
        QIcon builtIn;
        for (const char* size : {"16x16", "32x32", "48x48", "64x64", "128x128", "256x256"})
            builtIn.addFile(QStringLiteral(":/appicon/%1/apps/%2.png")
                                .arg(QLatin1String(size), MprisService::desktopEntry()));
        return QIcon::fromTheme(MprisService::desktopEntry(), builtIn);
    });
}
