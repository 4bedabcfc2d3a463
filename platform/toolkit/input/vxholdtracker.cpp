// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/toolkit/input/vxholdtracker.h"

#include "platform/toolkit/input/vxkeys.h"

#include <QTimerEvent>

VxHoldTracker::VxHoldTracker(QObject* parent) : QObject(parent)
{}

VxHoldTracker::~VxHoldTracker() = default;

void VxHoldTracker::setHold(int code, bool hold)
{
    if (hold)
        m_hold.insert(code);
    else
        m_hold.remove(code);
}

void VxHoldTracker::press(int code, bool autoRepeat)
{
    // Auto-repeats and a second press of a code already down are ignored, so each press arms at
    // most one timer.
    if (autoRepeat || m_down.contains(code))
        return;
    m_down.insert(code);
    if (m_hold.contains(code))
        m_timerOf.insert(code, startTimer(VxKeys::HoldMilliseconds, Qt::PreciseTimer));
    else
        emit pressed(code);
}

void VxHoldTracker::release(int code, bool autoRepeat)
{
    // A release whose press was not taken reports nothing.
    if (autoRepeat || !m_down.remove(code))
        return;
    const bool disarmed = m_disarmed.remove(code);
    const int timer = m_timerOf.take(code);
    // A live timer means the hold never fired, so this is a short press; it is reported now unless
    // the code was disarmed.
    if (timer) {
        killTimer(timer);
        if (!disarmed)
            emit pressed(code);
    }
    emit released(code);
}

void VxHoldTracker::disarm(int code)
{
    if (!m_down.contains(code))
        return;
    m_disarmed.insert(code);
    if (const int timer = m_timerOf.take(code))
        killTimer(timer);
}

void VxHoldTracker::cancelAll()
{
    // Pending timers are killed silently; nothing is emitted.
    for (int timer : std::as_const(m_timerOf))
        killTimer(timer);
    m_timerOf.clear();
    m_down.clear();
    m_disarmed.clear();
}

void VxHoldTracker::timerEvent(QTimerEvent* event)
{
    // -1 is returned when the timer belongs to no code.
    const int code = m_timerOf.key(event->timerId(), -1);
    // Killed at once, so heldDown fires at most once per press.
    killTimer(event->timerId());
    if (code == -1 || !m_down.contains(code))
        return;
    m_timerOf.remove(code);
    emit heldDown(code);
}
