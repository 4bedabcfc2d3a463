// SPDX-License-Identifier: GPL-3.0-or-later
#include "radio/soundfollower.h"

#include "platform/audio/soundrequests.h"
#include "platform/tuner/radio.h"
#include "radio/fmradio_ui_manager.h"
#include "radio/radiolog.h"
#include "store/fmradio_datamanager.h"

#include <utility>

namespace {
// The audio path code that selects the loudspeaker (see radio.h).
constexpr int LoudSpeakerPath = 21;
} // namespace

// Parented to the manager, so it is deleted with it; it listens to the shared SoundRequests for
// its whole life.
SoundFollower::SoundFollower(FMRADIO_UI_Manager* manager) : QObject(manager), m_manager(manager)
{
    SoundRequests& requests = SoundRequests::instance();
    connect(&requests, &SoundRequests::pauseRequested, this, &SoundFollower::onPauseRequested);
    connect(&requests, &SoundRequests::pathFollowed, this, &SoundFollower::onPathFollowed);
}

void SoundFollower::onPauseRequested(bool pause)
{
    // Requests are ignored while the radio is inactive or has quit, so mute is never toggled on a
    // closed tuner.
    if (m_manager->hasQuit() || !m_manager->m_RadioActive)
        return;
    FMRADIO_DataManager* store = FMRADIO_DataManager::instance();
    if (pause) {
        if (store->muted)
            return; // muted already: the user's, and stays so afterwards
        qCInfo(lcRadio) << "the sound server asks to pause: muted";
        m_manager->toggleMute();
        m_pausedByServer = true;
    } else {
        // std::exchange clears the flag on every release, so one release undoes at most one server
        // mute. If the user unmuted meanwhile, nothing is toggled.
        const bool ours = std::exchange(m_pausedByServer, false);
        if (!ours || !store->muted)
            return;
        qCInfo(lcRadio) << "the sound server lets go: unmuted";
        m_manager->toggleMute();
    }
    // Repaints with the current seek and scan state, so a running search keeps its display.
    m_manager->updateDisplay(m_manager->m_SearchState, m_manager->m_StatusScan);
}

void SoundFollower::onPathFollowed(bool loudspeaker)
{
    if (m_manager->hasQuit())
        return;
    FMRADIO_DataManager* store = FMRADIO_DataManager::instance();
    // An unchanged port needs nothing. A change is stored even while the radio is inactive, but it
    // reaches the tuner only while the radio plays.
    if (store->byLoudSpeaker == loudspeaker)
        return;
    store->byLoudSpeaker = loudspeaker;
    if (m_manager->m_RadioActive)
        radio_set_audio_path(loudspeaker ? LoudSpeakerPath : radio_get_audio_path());
}
