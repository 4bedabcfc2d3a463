// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/phonescreen.h"

#include "desktop/desktoplog.h"
#include "platform/toolkit/skin/vxpixelgrid.h"
#include "platform/toolkit/skin/vxtouch.h"

#include <QApplication>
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
    VxPixelGrid::setScale(scale);
    // The target in the windows' own (scaled) pixels.
    VxTouch::setTargetSize(int(std::ceil(target / scale)));
    return true;
}

bool PhoneScreen::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::Show && type != QEvent::Hide) || !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    auto* widget = static_cast<QWidget*>(watched);
    // Dialogs and menus stay as they are.
    if (!widget->isWindow() || !widget->inherits("VxKbMainWidget"))
        return QObject::eventFilter(watched, event);
    m_covered.removeIf([](const Covered& c) { return !c.screen || !c.beneath; });
    if (type == QEvent::Show) {
        // Phone screens fill the screen, maximised as the phone's own
        // applications are (under its status bar). Not full screen: a
        // compositor gives no window opened over a full-screen one the
        // keyboard, and the dialogs need it.
        if (!(widget->windowState() & Qt::WindowMaximized))
            widget->setWindowState(widget->windowState() | Qt::WindowMaximized);
        // One screen shows at a time, as on the phone: the one beneath goes
        // out of sight while this one shows (a tiling compositor would
        // otherwise share the screen between them), and comes back after.
        const QList<QWidget*> windows = QApplication::topLevelWidgets();
        for (QWidget* other : windows) {
            if (other != widget && other->isVisible() && other->inherits("VxKbMainWidget")) {
                m_covered.append(Covered{widget, other});
                other->hide();
            }
        }
    } else if (!event->spontaneous()) {
        const QList<Covered> covered = m_covered;
        for (const Covered& c : covered) {
            if (c.screen == widget && c.beneath) {
                m_covered.removeOne(c);
                c.beneath->show();
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
