// SPDX-License-Identifier: GPL-3.0-or-later
// Headset, audio-path and power events: the check one second after start,
// suspension when the headset goes, reopening when it returns, and the
// keep-awake request that spans a scan.
#include "radio/fmradio_ui_manager.h"

#include "platform/power/pm.h"
#include "platform/tuner/radio.h"
#include "store/fmradio_datamanager.h"
#include "ui/player/fmradio_ui_mainframe.h"

#include <QTimer>

void FMRADIO_UI_Manager::onCheckHeadSetTimeOut()
{
    dropTimer(m_HeadsetTimer);
    if (radio_get_audio_path() >= 0)
        return;
    stopSearch();
    showUnavailable("TXT_RID_INSTRUCTIONALTXT_PLEASE_PLUG_IN_RADIO_HEADSET_TO_ACCESS_THE_RADIO",
                    "Please plug in radio headset to access the radio.");
    if (m_Quit)
        return;
    const int path = radio_get_audio_path();
    if (path < 0) {
        quitRadio();
        return;
    }
    // The headset came while the notice was open: the tuner was opened
    // without one, so no path could be selected then. Select it now (or the
    // loudspeaker, where that is the user's choice).
    radio_set_audio_path(store->byLoudSpeaker ? LoudSpeakerPath : path);
    if (m_MainFrame)
        m_MainFrame->setControlsEnabled(true);
}

void FMRADIO_UI_Manager::onPhoneEvent(const QByteArray& message)
{
    if (m_Quit || message != "AudioPathUpdateMsg")
        return;
    if (radio_get_audio_path() < 0) {
        const QString gone = radio_gone_device();
        headsetGone();
        if (!gone.isEmpty() && !m_ReceiverGone) {
            // Not the headset: the receiver itself went (a stick pulled
            // out). Said without holding up what follows; the radio plays
            // again when it is back, as after a headset.
            m_ReceiverGone = true;
            QTimer::singleShot(0, this, [this, gone] {
                if (!m_Quit)
                    showReceiverGone(gone);
            });
        }
        return;
    }
    m_ReceiverGone = false;
    if (!m_TunerOn && !m_ReopenTimer) {
        // The tuner opens a second after the headset came, and once more
        // half a second later if that failed; the event loop runs meanwhile.
        m_ReopenTries = 0;
        m_ReopenTimer = new QTimer(this);
        m_ReopenTimer->setSingleShot(true);
        connect(m_ReopenTimer, &QTimer::timeout, this, &FMRADIO_UI_Manager::reopenAfterHeadset);
        m_ReopenTimer->start(1000);
    }
    if (store->byLoudSpeaker)
        radio_set_audio_path(LoudSpeakerPath);
}

void FMRADIO_UI_Manager::reopenAfterHeadset()
{
    if (m_Quit || m_TunerOn) {
        // Quitting, or a resume opened the tuner meanwhile.
        dropTimer(m_ReopenTimer);
        return;
    }
    ++m_ReopenTries;
    if (!openTuner() && m_ReopenTries < 2) {
        m_ReopenTimer->start(500);
        return;
    }
    dropTimer(m_ReopenTimer);
    updateDisplay(false, false);
}

void FMRADIO_UI_Manager::keepAPAwake()
{
    if (m_PMHandle < 0) {
        m_PMHandle = PM_app_connect();
        if (m_PMHandle < 0)
            return;
    }
    const int body = 1;
    PM_app_sendMsg(m_PMHandle, PM_MSG_KEEP_AP_AWAKE, &body, sizeof body);
    ++m_AwakeCount;
}

void FMRADIO_UI_Manager::clearAPAwakeStatus()
{
    if (m_AwakeCount <= 0)
        return;
    if (m_PMHandle < 0) {
        m_PMHandle = PM_app_connect();
        if (m_PMHandle < 0)
            return;
    }
    const int body = 0;
    PM_app_sendMsg(m_PMHandle, PM_MSG_KEEP_AP_AWAKE, &body, sizeof body);
    PM_app_disconnect(m_PMHandle);
    // The handle is gone: the next scan must connect again.
    m_PMHandle = -1;
    --m_AwakeCount;
}
