// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>

class QWidget;

// Opens the sound server's library (PulseLoadGate) once `screen` has been
// painted for the first time: the radio's first frame is not held up by a
// dozen libraries being loaded beside it. A screen that is not painted soon
// (a start in the background) opens it after FallbackMs. Deletes itself.
class SoundAfterFirstFrame : public QObject
{
public:
    static constexpr int FallbackMs = 200;

    explicit SoundAfterFirstFrame(QWidget* screen);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void open();

    QTimer m_fallback;
};
