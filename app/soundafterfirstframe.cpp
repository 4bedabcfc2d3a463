// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/soundafterfirstframe.h"

#include "platform/audio/pulseloadgate.h"

#include <QEvent>
#include <QWidget>

SoundAfterFirstFrame::SoundAfterFirstFrame(QWidget* screen, QObject* parent) : QObject(parent)
{
    screen->installEventFilter(this);
    m_fallback.setSingleShot(true);
    connect(&m_fallback, &QTimer::timeout, this, &SoundAfterFirstFrame::open);
    m_fallback.start(FallbackMs);
}

bool SoundAfterFirstFrame::eventFilter(QObject* watched, QEvent* event)
{
    // The screen's own paint event comes first of the frame: the gate
    // opens when the event loop is back, with the frame on its way.
    if (event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        QTimer::singleShot(0, this, &SoundAfterFirstFrame::open);
    }
    return false;
}

void SoundAfterFirstFrame::open()
{
    if (m_open)
        return;
    m_open = true;
    m_fallback.stop();
    PulseLoadGate::release();
    deleteLater();
}
