// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/toolkit/skin/vxskinbase.h"

#include <QPixmap>

#include <functional>

class VxHoldTracker;

// The five-way control: left (0), up (1), right (2), down (3), centre (4).
//
// Pictures: a normal picture, an active background per direction (drawn
// while that direction is pressed), and per direction a picture for the
// released (0) and the pressed (1) state; every picture is drawn centred.
// Signals follow VxHoldTracker: keyPressed at the press, or for a direction
// with press-and-hold at a release before 800 ms; keyPressAndHold once after
// 800 ms; keyReleased at every release. A disabled direction is drawn dimmed
// and emits nothing; one disabled while it is down emits only its release.
// Pointer presses act on the direction under the pointer. With
// `windowKeys` true the window (VxKbMainWidget) sends it its arrow keys and
// Return, Enter and Space. `flags` and `classId` are accepted and not used.
class VxFiveWayButton : public VxSkinBase
{
    Q_OBJECT
public:
    explicit VxFiveWayButton(QWidget* parent = nullptr, const char* name = nullptr, int flags = 0,
                             bool windowKeys = true, int classId = 21);

    void setNormalPixmap(const QPixmap& pixmap);
    void setActiveBgPixmap(int direction, const QPixmap& pixmap);
    void setPixmap(int direction, int state, const QPixmap& pixmap);
    // `load` sets the pictures of the pressed states (active backgrounds and
    // state 1) once the first direction goes down, so a control that is
    // never pressed never reads them.
    void setPressedPicturesLoader(std::function<void()> load);

    void setKeyPressHold(int direction, bool hold = true);
    bool keyPressHold(int direction) const;

    // What a direction does, in words, for screen readers (default: the
    // direction's own name, "Left" ... "Centre"); the description says more,
    // such as what holding it does.
    void setDirectionName(int direction, const QString& name, const QString& description = QString());
    QString directionName(int direction) const;
    QString directionDescription(int direction) const;

    void setDisable(int direction, bool disable);
    bool isDisable(int direction) const;

    bool takesWindowKeys() const { return m_windowKeys; }

    // A direction goes down or up (keys, pointer, or a test).
    void pressDirection(int direction, bool autoRepeat = false);
    void releaseDirection(int direction, bool autoRepeat = false);
    bool isDirectionDown(int direction) const;

    // Releases every direction that is down, reporting only the releases
    // (the window lost the keys' release events).
    void releaseAll();

    // The direction under `pos` (widget coordinates).
    int directionAt(const QPoint& pos) const;

    QSize sizeHint() const override;

signals:
    void keyPressed(int direction);
    void keyPressAndHold(int direction);
    void keyReleased(int direction);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    static bool valid(int direction) { return direction >= 0 && direction < 5; }
    void drawCentred(QPainter& painter, const QPixmap& pixmap);

    VxHoldTracker* m_tracker;
    bool m_windowKeys;
    bool m_disabled[5] = {};
    QString m_names[5];
    QString m_descriptions[5];
    QPixmap m_normal;
    QPixmap m_activeBg[5];
    QPixmap m_pictures[5][2];
    std::function<void()> m_loadPressed;
    int m_pointerDirection = -1;
};
