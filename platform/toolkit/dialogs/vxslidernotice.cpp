// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/toolkit/dialogs/vxslidernotice.h"

#include "platform/toolkit/widgets/vxslider.h"

#include <QKeyEvent>
#include <QTimerEvent>

// The unnamed `last` is ignored; the notice is always modal and gets no object name.
VxSliderNotice::VxSliderNotice(const QString& title, QWidget* parent, int minimum, int maximum, int step,
                               int value, int flags, int)
    : VxPopup(parent, nullptr, true, flags), m_slider(new VxSlider(minimum, maximum, step, value, this))
{
    setTitle(title);
    setBodyWidget(m_slider);
    setInputWidget(m_slider);
    // Return and Escape close the notice even though its soft keys carry no text.
    setCloseOnEitherKey(true);
    connect(m_slider, &VxSlider::valueChanged, this, &VxSliderNotice::restartIdleTimer);
    // Restarts the idle timer on key presses sent to the slider itself, which go to the slider
    // rather than to this dialog while it has the keyboard.
    m_slider->installEventFilter(this);
}

bool VxSliderNotice::eventFilter(QObject* watched, QEvent* event)
{
    // Every key counts as input, also one that cannot move the value further.
    if (watched == m_slider && event->type() == QEvent::KeyPress)
        restartIdleTimer();
    return VxPopup::eventFilter(watched, event);
}

// A precise timer: a coarse one may close the notice up to 5 % early.
void VxSliderNotice::restartIdleTimer()
{
    // A value changed while the notice is hidden must not start the timer; showEvent starts it
    // instead.
    if (isVisible())
        m_idle.start(IdleCloseMilliseconds, Qt::PreciseTimer, this);
}

void VxSliderNotice::showEvent(QShowEvent* event)
{
    VxPopup::showEvent(event);
    // The countdown runs from the moment the notice shows, even if no input ever comes.
    m_idle.start(IdleCloseMilliseconds, Qt::PreciseTimer, this);
}

void VxSliderNotice::hideEvent(QHideEvent* event)
{
    // Stopped first, so a hidden notice never accepts itself later.
    m_idle.stop();
    VxPopup::hideEvent(event);
}

void VxSliderNotice::keyPressEvent(QKeyEvent* event)
{
    // Every key restarts the countdown, including Return and Escape, which are passed on below.
    restartIdleTimer();
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Up:
        m_slider->stepUp();
        return;
    case Qt::Key_Left:
    case Qt::Key_Down:
        m_slider->stepDown();
        return;
    default:
        VxPopup::keyPressEvent(event);
    }
}

void VxSliderNotice::timerEvent(QTimerEvent* event)
{
    // Timers other than the idle one belong to the base class.
    if (event->timerId() != m_idle.timerId())
        return VxPopup::timerEvent(event);
    // Stopped before accepting, so the timer fires only once.
    m_idle.stop();
    accept();
}
