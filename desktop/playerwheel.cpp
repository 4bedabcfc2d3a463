// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/playerwheel.h"

#include "platform/messaging/keychannel.h"
#include "platform/messaging/vxmsg.h"

#include <QWheelEvent>
#include <QWidget>

namespace {
// One wheel notch in angleDelta units, which are eighths of a degree.
constexpr int Notch = 120;
constexpr int KeyPressed = 1;
constexpr int KeyReleased = 2;
} // namespace

PlayerWheel::PlayerWheel(QObject* parent) : QObject(parent)
{}

bool PlayerWheel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Wheel || !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    const QWidget* window = static_cast<QWidget*>(watched)->window();
    // Only the player screen and its volume notice take the wheel; elsewhere the event goes on as
    // usual.
    if (!window->inherits("FMRADIO_UI_MainFrame") && !window->inherits("VxSliderNotice"))
        return QObject::eventFilter(watched, event);
    // Small touchpad deltas add up: a turn of 150 sends one volume-up and leaves 30 for the next
    // event.
    m_pending += static_cast<QWheelEvent*>(event)->angleDelta().y();
    while (m_pending >= Notch) {
        m_pending -= Notch;
        sendKey(VolumeUpKey);
    }
    // A turn of -240 sends two volume-down keys.
    while (m_pending <= -Notch) {
        m_pending += Notch;
        sendKey(VolumeDownKey);
    }
    // Consumed even when no whole notch has built up yet, so the widget beneath does not scroll as
    // well.
    return true;
}

void PlayerWheel::sendKey(int code)
{
    // Each key goes out as a press message, then a release message, on the key channel.
    for (const int type : {KeyPressed, KeyReleased}) {
        VxMsg msg(UTIL_GetKeyEventChannel(), QStringLiteral("keyMsg(int,int)"));
        msg << qint32(code) << qint32(type);
        msg.send();
    }
}
