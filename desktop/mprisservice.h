// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/stationinfo.h"

#include <QObject>
#include <QString>
#include <QVariantMap>

// The radio on the session bus as an MPRIS2 media player
// (org.mpris.MediaPlayer2.fmradio), so the desktop's media keys, lock
// screen and tools such as playerctl control it. Play and pause unmute and
// mute as the mute key does, next and previous step as a short press of the
// seek keys does, the volume 0..1 maps onto the levels 0..7.
//
// Changes are found by comparing the radio's state with the one last
// announced whenever the event loop has handled events and goes idle, so
// every change is announced with PropertiesChanged whatever caused it (keys,
// channel messages, the player screen, timers).
class MprisService : public QObject
{
    Q_OBJECT
public:
    static QString serviceName();
    static QString objectPath();
    // Desktop entry id, without ".desktop".
    static QString desktopEntry();

    explicit MprisService(QObject* parent = nullptr);
    ~MprisService() override;

    // Publishes the service; false (with one warning) without a session
    // bus or when the name is taken.
    bool start();

    // What the Player interface reports.
    QString playbackStatus() const;
    double volume() const;
    QVariantMap metadata() const;
    // The radio controls may be used: no seek or scan runs and the radio is
    // not suspended.
    bool controlsEnabled() const;
    // A station is tuned and playing (or muted): play, pause and stop work,
    // also during a seek or scan, and the media controls show the station.
    bool canPlay() const;

    void playPause();
    void play();
    void pause();
    // Mutes as pause does, and reports Stopped until played again.
    void stop();
    void next();
    void previous();
    void setVolume(double volume);
    void raise();
    void quit();

    // Announces what changed since the last call.
    void publishChanges();

private:
    struct State
    {
        QString status;
        double volume = 0;
        StationInfo station;
        bool controls = false;
        bool playable = false;
    };
    State currentState() const;
    bool radioRunning() const;
    void setMuted(bool muted);

    State m_announced;
    bool m_registered = false;
    // Stop was asked for and the radio is still muted.
    bool m_stopped = false;
};
