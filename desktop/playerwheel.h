// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

// The mouse wheel over the player screen (or over the volume notice it
// opens) turns the volume as the volume keys do: each notch up or down is a
// press and release of the volume-up or volume-down hard key on the key
// channel, so the radio shows its volume notice. Install on the application.
class PlayerWheel : public QObject
{
    Q_OBJECT
public:
    explicit PlayerWheel(QObject* parent = nullptr);

    // Hard-key codes of the volume keys.
    static constexpr int VolumeUpKey = 4118;
    static constexpr int VolumeDownKey = 4119;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static void sendKey(int code);

    // Wheel turn not yet used up: a notch is 120, a touchpad sends less.
    int m_pending = 0;
};
