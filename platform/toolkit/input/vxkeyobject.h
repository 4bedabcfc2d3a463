// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QWidget>

class VxHoldTracker;

// Reports the keypad keys pressed in one window.
//
// Watches the key events that reach `window` (directly, or from a child that
// did not use them) and maps the desktop keys onto the phone's keypad codes
// (VxKeys::phoneKeyCode). Only added codes are reported and taken from the
// window: keyPressed(code) at the press, or, for a code added with hold, at
// a release before 800 ms; keyPressAndHold(code) once when such a key is
// held for 800 ms. A release belongs to the physical key that was pressed
// (by its native scan code), even when it comes as another key: '#' typed
// with Shift is released as '3' once Shift is let go first. Created
// without a parent object, it becomes a child of the window and lives as
// long as the window. `name` becomes the object name.
class VxKeyObject : public QObject
{
    Q_OBJECT
public:
    explicit VxKeyObject(QWidget* window, QObject* parent = nullptr, const char* name = nullptr);

    void addKey(int code, bool hold = false);
    void removeKey(int code);
    bool hasKey(int code) const;

signals:
    void keyPressed(int code);
    void keyPressAndHold(int code);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_window;
    VxHoldTracker* m_tracker;
    QList<int> m_keys;
    QHash<quint32, int> m_codeOfScan; // native scan code -> code of the key down
};
