// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/desktopscale.h"

#include "desktop/desktoplog.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtGui/private/qhighdpiscaling_p.h>

#include <algorithm>
#include <cmath>

int DesktopScale::forScreenHeight(int screenHeight)
{
    // Rounds to the nearest whole scale: a 1080-pixel screen gives 1080 / 3 / 320 = 1.125, so 1; a
    // 2160-pixel screen gives 2.25, so 2.
    const int scale = int(std::lround(screenHeight / 3.0 / PhoneHeight));
    return std::clamp(scale, 1, MaxScale);
}

int DesktopScale::apply(int scale)
{
    if (scale <= 0) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        // Without a primary screen the scale is 1.
        scale = screen ? forScreenHeight(screen->availableGeometry().height()) : 1;
    }
    // Scale 1 leaves Qt's global factor as it is.
    if (scale != 1) {
        qCDebug(lcDesktop) << "drawing the phone screen at scale" << scale;
        QHighDpiScaling::setGlobalFactor(scale);
    }
    return scale;
}
