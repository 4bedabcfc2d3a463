// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QObject>
#include <QSet>

// Turns presses and releases of keys into press, press-and-hold and release
// signals.
//
// A code registered with hold emits heldDown() once when it stays down for
// VxKeys::HoldMilliseconds, and pressed() only at a release that came before
// that; a code without hold emits pressed() at the press. released() comes
// at every release of a code whose press was taken. The window system's
// auto-repeats are swallowed. A timer runs only while a hold is pending.
class VxHoldTracker : public QObject
{
    Q_OBJECT
public:
    explicit VxHoldTracker(QObject* parent = nullptr);
    ~VxHoldTracker() override;

    void setHold(int code, bool hold);
    bool hasHold(int code) const { return m_hold.contains(code); }

    void press(int code, bool autoRepeat = false);
    void release(int code, bool autoRepeat = false);

    bool isDown(int code) const { return m_down.contains(code); }

    // The code stays down, but neither its pending hold nor its pending
    // short press will be reported; its release still will.
    void disarm(int code);

    // Forgets every code that is down, reporting nothing (focus was lost).
    void cancelAll();

signals:
    void pressed(int code);
    void heldDown(int code);
    void released(int code);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    QSet<int> m_hold;
    QSet<int> m_down;
    QSet<int> m_disarmed;
    QHash<int, int> m_timerOf; // code -> timer id while its hold is pending
};
