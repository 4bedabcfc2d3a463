// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/toolkit/dialogs/vxpopup.h"

#include <QBasicTimer>

class VxSlider;

// A notice holding a slider, as a phone's volume pop-up: the arrow keys
// change the value, and the notice closes itself (accepted) 3 seconds after
// the last input or change of value. Return and Escape close it at once.
// `flags` and `last` are accepted and not used.
class VxSliderNotice : public VxPopup
{
    Q_OBJECT
public:
    static constexpr int IdleCloseMilliseconds = 3000;

    VxSliderNotice(const QString& title, QWidget* parent, int minimum, int maximum, int step, int value,
                   int flags = 0, int last = 0);

    // The slider module.
    VxSlider* getSlider() const { return m_slider; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void restartIdleTimer();

    VxSlider* m_slider;
    QBasicTimer m_idle;
};
