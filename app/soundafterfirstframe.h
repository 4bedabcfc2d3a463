// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>

class QWidget;

// Opens the sound server's library (PulseLoadGate) once `screen` has been
// painted for the first time: the radio's first frame is not held up by a
// dozen libraries being loaded beside it. A screen that is not painted soon
// (a start in the background, or one closed before its first frame) opens
// it after FallbackMs, when the radio still runs then: a radio that quits
// in that time does not load it only to end. Lives with `parent`, not the
// screen; deletes itself once open.
class SoundAfterFirstFrame : public QObject
{
public:
    static constexpr int FallbackMs = 200;

    SoundAfterFirstFrame(QWidget* screen, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void open();

    QTimer m_fallback;
    bool m_open = false;
};
