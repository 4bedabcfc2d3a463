// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tuner/tunerstatus.h"

#include <algorithm>

TunerStatus& TunerStatus::instance()
{
    // Created on the first call and shared for the rest of the process.
    static TunerStatus status;
    return status;
}

void TunerStatus::setShown(bool shown)
{
    if (shown == m_shown)
        return;
    m_shown = shown;
    updateWatch();
}

void TunerStatus::leaving()
{
    // changed is emitted only when there was a station or a reception to clear.
    const bool had = m_kHz > 0 || m_hasReception;
    m_kHz = 0;
    m_hasReception = false;
    m_reception = TunerReception();
    updateWatch();
    if (had)
        emit changed();
}

void TunerStatus::tuned(int kHz)
{
    if (kHz == m_kHz)
        return;
    // Reception is dropped only when moving from one station to another; tuning from none keeps
    // any reception that was reported before.
    if (m_kHz > 0) {
        // Another station: what was received belonged to the old one.
        m_hasReception = false;
        m_reception = TunerReception();
    }
    // A negative frequency is clamped to 0, meaning on no station.
    m_kHz = std::max(kHz, 0);
    updateWatch();
    emit changed();
}

void TunerStatus::setMuted(bool muted)
{
    if (muted == m_muted)
        return;
    m_muted = muted;
    updateWatch();
    emit changed();
}

void TunerStatus::received(const TunerReception& reception)
{
    // The first report always emits changed, even when it equals the default reception.
    if (m_hasReception && reception == m_reception)
        return;
    m_hasReception = true;
    m_reception = reception;
    emit changed();
}

void TunerStatus::setWatcher(std::function<void(bool)> watcher)
{
    m_watcher = std::move(watcher);
    // Resetting the watch flag makes updateWatch() tell the new watcher true at once if watching
    // should already be on.
    m_watching = false;
    updateWatch();
}

void TunerStatus::updateWatch()
{
    // Watching needs all three: the player on screen, a station tuned, and sound not muted.
    const bool watch = m_shown && m_kHz > 0 && !m_muted;
    if (watch == m_watching)
        return;
    m_watching = watch;
    if (m_watcher)
        m_watcher(watch);
}
