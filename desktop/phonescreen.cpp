// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/phonescreen.h"

#include "desktop/desktoplog.h"
#include "platform/toolkit/skin/vxtouch.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QtGui/private/qhighdpiscaling_p.h>

#include <algorithm>
#include <cmath>

PhoneScreen::PhoneScreen(QObject* parent) : QObject(parent)
{}

bool PhoneScreen::isPhoneSized(const QScreen* screen)
{
    if (!screen)
        return false;
    const QSize size = screen->geometry().size();
    return !size.isEmpty() && std::min(size.width(), size.height()) < PhoneSide;
}

double PhoneScreen::scaleFor(const QScreen* screen)
{
    if (!screen)
        return 1.0;
    const QSize size = screen->geometry().size();
    return std::max(1.0, std::min(size.width(), size.height()) / double(PhoneWidth));
}

int PhoneScreen::touchTargetPixels(const QScreen* screen)
{
    if (!screen)
        return TargetPixels;
    const QSizeF mm = screen->physicalSize();
    const QSize px = screen->geometry().size();
    if (mm.width() <= 0 || mm.height() <= 0 || px.isEmpty())
        return TargetPixels;
    // Where the window system tells no size (a headless or virtual output),
    // Qt makes one up from 100 dots an inch, of the screen's logical or its
    // device pixels as the platform counts them: that is no size either.
    for (const double ratio : {1.0, screen->devicePixelRatio()}) {
        const QSizeF madeUp = QSizeF(px) * ratio * 25.4 / 100.0;
        if (std::abs(mm.width() - madeUp.width()) < 1.0 && std::abs(mm.height() - madeUp.height()) < 1.0)
            return TargetPixels;
    }
    const double perMm = std::max(px.width() / mm.width(), px.height() / mm.height());
    return int(std::ceil(TargetMillimetres * perMm));
}

bool PhoneScreen::apply(double scale)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!isPhoneSized(screen))
        return false;
    if (scale <= 0)
        scale = scaleFor(screen);
    const int target = touchTargetPixels(screen);
    qCDebug(lcDesktop) << "phone screen" << screen->geometry().size() << "drawn at scale" << scale
                       << "touch target" << target << "px";
    if (scale != 1.0)
        QHighDpiScaling::setGlobalFactor(scale);
    // The target in the windows' own (scaled) pixels.
    VxTouch::setTargetSize(int(std::ceil(target / scale)));
    return true;
}

bool PhoneScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        // Phone screens fill the screen; dialogs and menus stay as they are.
        if (widget->isWindow() && widget->inherits("VxKbMainWidget") &&
            !(widget->windowState() & Qt::WindowFullScreen))
            widget->setWindowState(widget->windowState() | Qt::WindowFullScreen);
    }
    return QObject::eventFilter(watched, event);
}
