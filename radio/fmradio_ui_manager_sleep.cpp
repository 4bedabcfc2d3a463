// SPDX-License-Identifier: GPL-3.0-or-later
// The sleep timer: the radio fades out and quits after a number of minutes.
#include "radio/fmradio_ui_manager.h"

#include "platform/toolkit/text/vxtext.h"
#include "radio/radiolog.h"
#include "radio/sleeptimer.h"
#include "store/fmradio_datamanager.h"
#include "ui/player/fmradio_ui_mainframe.h"

#include <cmath>

bool FMRADIO_UI_Manager::setSleepTimer(int minutes, QString* why)
{
    auto refuse = [why](const QString& reason) {
        if (why)
            *why = reason;
        return false;
    };
    if (m_Quit || !store)
        return refuse(vxTr("TXT_RID_INSTRUCTIONALTXT_THE_RADIO_IS_QUITTING", "the radio is quitting"));
    if (minutes < 0 || minutes > MaxSleepMinutes)
        return refuse(vxTr("FMT_RID_INSTRUCTIONALTXT_THE_SLEEP_TIMER_TAKES_0_TO_1_MINUTES_NOT_2",
                           "the sleep timer takes 0 to %1 minutes, not %2")
                          .arg(MaxSleepMinutes)
                          .arg(minutes));
    if (minutes == 0) {
        if (!m_SleepTimer || !m_SleepTimer->isActive())
            return refuse(vxTr("TXT_RID_INSTRUCTIONALTXT_NO_SLEEP_TIMER_IS_SET", "no sleep timer is set"));
        m_SleepTimer->cancel();
        qCInfo(lcRadio) << "sleep timer cancelled";
        return true;
    }
    if (!m_SleepTimer) {
        m_SleepTimer = new SleepTimer(this);
        connect(m_SleepTimer, &SleepTimer::gainChanged, this, &FMRADIO_UI_Manager::onSleepFade);
        connect(m_SleepTimer, &SleepTimer::secondsLeftChanged, this, [this](int seconds) {
            if (m_MainFrame)
                m_MainFrame->showSleepTimeLeft(seconds);
        });
        // Quit as the player's Quit does: the stations and the user's own
        // volume are saved.
        connect(m_SleepTimer, &SleepTimer::expired, this, [this] {
            qCInfo(lcRadio) << "sleep timer ended: the radio quits";
            quitRadio();
        });
    }
    m_SleepTimer->start(std::chrono::minutes(minutes));
    qCInfo(lcRadio).noquote() << "sleep timer set to" << minutes << (minutes == 1 ? "minute" : "minutes");
    return true;
}

int FMRADIO_UI_Manager::sleepSecondsLeft() const
{
    return m_SleepTimer ? m_SleepTimer->secondsLeft() : 0;
}

int FMRADIO_UI_Manager::sleepMinutes() const
{
    return m_SleepTimer
               ? int(std::chrono::duration_cast<std::chrono::minutes>(m_SleepTimer->duration()).count())
               : 0;
}

void FMRADIO_UI_Manager::onSleepFade(double gain)
{
    // The fade plays a share of the volume; the store keeps the user's own,
    // which is what quitting saves.
    if (!store || !m_RadioActive)
        return;
    // Applied at every step, not only when the level changes: a tuner
    // reopened meanwhile (after standby) starts at the full volume again.
    applyVolume(gain >= 1.0 ? store->volume : int(std::lround(store->volume * gain)));
}
