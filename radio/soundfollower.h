// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class FMRADIO_UI_Manager;

// Does what the sound server asks of the radio (SoundRequests): its role
// policy pauses the radio for a phone call by muting it, as the mute key
// does, and unmutes it when the call has ended, unless the user changed the
// mute meanwhile; a port the server switched to by itself (headphones plugged
// in or pulled) becomes the radio's audio path, so "Switch to Speaker" and
// "Switch to Headset" say what plays. The headset presence the radio checks
// stays the tuner's.
class SoundFollower : public QObject
{
    Q_OBJECT
public:
    explicit SoundFollower(FMRADIO_UI_Manager* manager);

    // Muted by the server's request, waiting for it to let go.
    bool pausedByServer() const { return m_pausedByServer; }

private:
    void onPauseRequested(bool pause);
    void onPathFollowed(bool loudspeaker);

    FMRADIO_UI_Manager* m_manager;
    bool m_pausedByServer = false;
};
