// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/toolkit/input/vxkeyobject.h"

#include "platform/toolkit/input/vxholdtracker.h"
#include "platform/toolkit/input/vxkeys.h"

#include <QKeyEvent>

// With no parent given, the object is parented to the window and goes with it.
VxKeyObject::VxKeyObject(QWidget* window, QObject* parent, const char* name)
    : QObject(parent ? parent : window), m_window(window), m_tracker(new VxHoldTracker(this))
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    connect(m_tracker, &VxHoldTracker::pressed, this, &VxKeyObject::keyPressed);
    connect(m_tracker, &VxHoldTracker::heldDown, this, &VxKeyObject::keyPressAndHold);
    // Every event of the window passes through eventFilter first.
    if (window)
        window->installEventFilter(this);
}

void VxKeyObject::addKey(int code, bool hold)
{
    if (!m_keys.contains(code))
        m_keys.append(code);
    // Adding a code that is already present only updates its hold setting.
    m_tracker->setHold(code, hold);
}

void VxKeyObject::removeKey(int code)
{
    m_keys.removeAll(code);
    // The code's hold setting is cleared as well.
    m_tracker->setHold(code, false);
}

bool VxKeyObject::hasKey(int code) const
{
    return m_keys.contains(code);
}

bool VxKeyObject::eventFilter(QObject* watched, QEvent* event)
{
    // Events of any other object pass untouched.
    if (watched != m_window)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool press = event->type() == QEvent::KeyPress;
        const quint32 scan = key->nativeScanCode();
        int code = VxKeys::phoneKeyCode(key->key());
        // A release is mapped through the scan code recorded at its press, so it reaches the same
        // code as that press.
        if (!press && scan != 0 && m_codeOfScan.contains(scan))
            code = m_codeOfScan.value(scan);
        // Keys that have no phone code or were not added go on to the window.
        if (code == 0 || !m_keys.contains(code))
            return false;
        if (press) {
            // A scan code of 0 means the platform gave none, so nothing is recorded.
            if (scan != 0 && !key->isAutoRepeat())
                m_codeOfScan.insert(scan, code);
            m_tracker->press(code, key->isAutoRepeat());
        } else {
            if (!key->isAutoRepeat())
                m_codeOfScan.remove(scan);
            m_tracker->release(code, key->isAutoRepeat());
        }
        // Handled keys are consumed, and the window never sees them.
        return true;
    }
    case QEvent::WindowDeactivate:
    case QEvent::Hide:
        // The release of a key down now will never reach this window.
        m_tracker->cancelAll();
        // Recorded scan codes are dropped too, since their releases will not come.
        m_codeOfScan.clear();
        return false;
    default:
        return false;
    }
}
