// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/windowshape.h"

#include <QPointer>
#include <QResizeEvent>
#include <QTimer>
#include <QWidget>

#include <cstdlib>

namespace {
// Only the ratio 3:4 of these sizes is used.
constexpr int PhoneWidth = 240;
constexpr int PhoneHeight = 320;
} // namespace

WindowShape::WindowShape(QObject* parent) : QObject(parent)
{}

QSize WindowShape::fitted(const QSize& size, const QSize& before)
{
    // The changes are weighed against the shape, and a tie goes to the width. Example: from
    // 240x320 to 300x330, 60*320 = 19200 beats 10*240 = 2400, so the width leads and the height
    // becomes (96000 + 120) / 240 = 400.
    const bool widthLed = std::abs(size.width() - before.width()) * PhoneHeight >=
                          std::abs(size.height() - before.height()) * PhoneWidth;
    if (widthLed)
        return QSize(size.width(), (size.width() * PhoneHeight + PhoneWidth / 2) / PhoneWidth);
    return QSize((size.height() * PhoneWidth + PhoneHeight / 2) / PhoneHeight, size.height());
}

bool WindowShape::eventFilter(QObject* watched, QEvent* event)
{
    // Resizes the program makes itself are not spontaneous and pass untouched, including the one
    // queued below, so the correction does not feed back into itself.
    if (event->type() != QEvent::Resize || !event->spontaneous() || !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    QWidget* widget = static_cast<QWidget*>(watched);
    if (!widget->isWindow() || !widget->inherits("VxKbMainWidget") ||
        widget->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return QObject::eventFilter(watched, event);
    const auto* resize = static_cast<QResizeEvent*>(event);
    const QSize wanted = fitted(resize->size(), resize->oldSize());
    // One pixel either way is rounding.
    if (std::abs(wanted.width() - resize->size().width()) > 1 ||
        std::abs(wanted.height() - resize->size().height()) > 1) {
        // The resize is queued until after this event instead of being done inside the filter; the
        // guard skips it if the widget is gone by then.
        QPointer<QWidget> guard(widget);
        QTimer::singleShot(0, widget, [guard, wanted] {
            if (guard)
                guard->resize(wanted);
        });
    }
    // The event is always passed on; the filter only adds a later resize and never consumes it.
    return QObject::eventFilter(watched, event);
}
