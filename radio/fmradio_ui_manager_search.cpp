// SPDX-License-Identifier: GPL-3.0-or-later
// Seek and scan: one-channel steps, driver seeks polled every 100 ms, the
// band scan that dwells 3 s on every station, and the preset scan.
#include "radio/fmradio_ui_manager.h"

#include "platform/tuner/radio.h"
#include "store/fmradio_band.h"
#include "store/fmradio_datamanager.h"
#include "store/fmradio_preset.h"
#include "ui/player/fmradio_ui_mainframe.h"

#include <QTimer>
#include <cstdio>

namespace {
constexpr int SearchPollMs = 100;
constexpr int DwellMs = 3000;
constexpr int SearchConstant = 13;
} // namespace

void FMRADIO_UI_Manager::stepFrequency(bool up)
{
    const quint32 f = store->nextFrequency(up);
    store->setFrequency(f);
    radio_preset(static_cast<int>(f), store->muted ? 1 : 0);
    updateDisplay(false, false);
}

void FMRADIO_UI_Manager::startSeek(bool up)
{
    startSeekFrom(store->nextFrequency(up), up);
}

void FMRADIO_UI_Manager::startSeekFrom(quint32 kHz, bool up)
{
    radio_init_search(static_cast<int>(kHz), up ? 1 : 0, SearchConstant);
    m_SearchState = true;
    emit PathEnable(false);
    dropTimer(m_SearchTimer);
    m_SearchTimer = startActivityTimer(SearchPollMs, false, &FMRADIO_UI_Manager::onSearchTimerDone);
}

void FMRADIO_UI_Manager::onSearchTimerDone()
{
    unsigned char found = 0;
    unsigned char end = 0;
    int freq = 0;
    if (radio_get_search_status(&found, &freq, &end) < 0) {
        dropTimer(m_SearchTimer);
        if (m_AutoStore) {
            // The scan cannot go on: what it found so far is named and stored.
            m_SearchState = false;
            autoStoreSearchDone(0);
            return;
        }
        if (m_RadioActive) {
            emit PathEnable(true);
            m_SearchState = false;
            updateDisplay(false, false);
        }
        return;
    }
    radio_get_levelADC();
    const quint32 f = static_cast<quint32>(freq);
    if (end)
        searchDone(0);
    else if (f > store->bandLimitHigh || f < store->bandLimitLow)
        searchDone(0);
    else if (found)
        searchDone(freq);
}

void FMRADIO_UI_Manager::searchDone(int kHz)
{
    dropTimer(m_SearchTimer);
    if (m_RadioActive) {
        if (!m_StatusScan)
            emit PathEnable(true);
        m_SearchState = false;
    }
    if (m_AutoStore) {
        autoStoreSearchDone(kHz);
        return;
    }
    if (kHz != 0)
        store->setFrequency(static_cast<quint32>(kHz));
    // A band scan that found nothing more above goes on from the bottom of
    // the band after this dwell, instead of searching the empty top again.
    m_ScanWraps = m_StatusScan && kHz == 0;
    radio_preset(store->currentBand->lastfreq, store->muted ? 1 : 0);
    if (m_StatusScan) {
        updateDisplay(false, true);
        onScan();
    } else {
        updateDisplay(false, false);
        // The radio stays where it was; the user is told why.
        if (kHz == 0 && m_MainFrame)
            m_MainFrame->showNoStationFound();
    }
}

void FMRADIO_UI_Manager::startScan()
{
    keepAPAwake();
    m_ScanStopped = false;
    m_StatusScan = true;
    startSeek(true);
}

void FMRADIO_UI_Manager::onScan()
{
    dropTimer(m_ScanTimer);
    m_ScanTimer = startActivityTimer(DwellMs, true, &FMRADIO_UI_Manager::onScanTimerDone);
}

void FMRADIO_UI_Manager::onScanTimerDone()
{
    dropTimer(m_ScanTimer);
    if (m_ScanStopped)
        emit PathEnable(true);
    else if (m_ScanWraps)
        startSeekFrom(store->bandLimitLow, true);
    else
        startSeek(true);
}

void FMRADIO_UI_Manager::startScanPresets()
{
    // Nothing to cycle through: the player offers this only for a band with
    // presets, and a call for an empty band leaves the radio as it is.
    if (store->currentBand->presetCount == 0)
        return;
    keepAPAwake();
    m_StatusScan = true;
    m_ScanStopped = false;
    emit PathEnable(false);
    dropTimer(m_ScanPresetsTimer);
    m_ScanPresetsTimer = startActivityTimer(DwellMs, false, &FMRADIO_UI_Manager::onScanPresetsTimerDone);
    if (const FMRADIO_Preset* p = store->stepPreset(1))
        radio_preset(p->freq, store->muted ? 1 : 0);
    updateDisplay(false, true);
}

void FMRADIO_UI_Manager::onScanPresetsTimerDone()
{
    if (m_ScanStopped) {
        dropTimer(m_ScanPresetsTimer);
        m_StatusScan = false;
        emit PathEnable(true);
        updateDisplay(false, false);
        return;
    }
    if (const FMRADIO_Preset* p = store->stepPreset(1))
        radio_preset(p->freq, store->muted ? 1 : 0);
    updateDisplay(false, true);
}

void FMRADIO_UI_Manager::stopSearch()
{
    dropTimer(m_SearchTimer);
    dropTimer(m_ScanTimer);
    dropTimer(m_ScanPresetsTimer);
    clearAPAwakeStatus();
    std::printf("m_SearchState %d,  m_StatusScan %d\n\n", m_SearchState ? 1 : 0, m_StatusScan ? 1 : 0);
    std::fflush(stdout);
    if (m_SearchState || m_StatusScan)
        updateDisplay(false, false);
    m_StatusScan = false;
    m_SearchState = false;
    m_ScanStopped = true;
    if (m_AutoStore)
        finishAutoStore(false);
}
