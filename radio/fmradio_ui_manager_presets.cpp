// SPDX-License-Identifier: GPL-3.0-or-later
// Auto-store (one scan of the band, its strongest stations named by RDS and
// stored in a new band) and the presets written to and read from a file.
#include "radio/fmradio_ui_manager.h"

#include "platform/toolkit/text/vxtext.h"
#include "platform/tuner/radio.h"
#include "radio/radiolog.h"
#include "rds/rdsreception.h"
#include "store/fmradio_band.h"
#include "store/fmradio_datamanager.h"

#include <QTimer>

namespace {
// The last argument of radio_init_search() for each step of the band scan.
constexpr int SearchConstant = 13;
// At most this many stations become presets of the new band.
constexpr int StationsKept = 9;
// How long a station is listened to for its RDS name.
constexpr int NameWaitMs = 3000;

// `why` may be null when the caller wants no reason.
void say(QString* why, const QString& text)
{
    if (why)
        *why = text;
}

QString autoBandName(const FMRADIO_DataManager& store)
{
    const QString first = vxTr("TXT_RID_LIST_AUTO", "Auto");
    QString name = first;
    // The loop ends when freeBandName() hands the name back unchanged. For example, with "Auto"
    // and "Auto 2" taken, the tries go "Auto", "Auto 2", "Auto 3", and "Auto 3" is returned.
    for (int n = 2; store.freeBandName(name) != name; ++n)
        name = vxTr("FMT_RID_LIST_AUTO_1", "Auto %1").arg(n);
    return name;
}
} // namespace

bool FMRADIO_UI_Manager::startAutoStore(QString* why)
{
    // The checks run in this order, so the first reason that applies is the one reported.
    if (!store || m_Quit) {
        say(why, vxTr("TXT_RID_INSTRUCTIONALTXT_THE_RADIO_IS_NOT_RUNNING", "the radio is not running"));
        return false;
    }
    if (m_AutoStore) {
        say(why, vxTr("TXT_RID_INSTRUCTIONALTXT_AUTO_STORE_RUNS_ALREADY", "auto-store runs already"));
        return false;
    }
    if (!store->databaseReady) {
        say(why, vxTr("TXT_RID_INSTRUCTIONALTXT_THE_STATION_DATABASE_IS_NOT_LOADED",
                      "the station database is not loaded: nothing could be stored"));
        return false;
    }
    if (!m_RadioActive || !store->currentBand) {
        say(why, vxTr("TXT_RID_INSTRUCTIONALTXT_THE_RADIO_IS_NOT_PLAYING",
                      "the radio is not playing (no headset, or in standby)"));
        return false;
    }
    if (m_SearchState || m_StatusScan) {
        say(why, vxTr("TXT_RID_INSTRUCTIONALTXT_A_SEEK_OR_SCAN_RUNS", "a seek or scan runs; stop it first"));
        return false;
    }
    // startKHz is where the tuner goes back to when nothing can be stored. The keep-awake request
    // taken here is given back in finishAutoStore().
    m_AutoStore = std::make_unique<AutoStoreRun>();
    m_AutoStore->startKHz = store->currentBand->lastfreq;
    qCInfo(lcRadio) << "auto-store: scanning the band";
    keepAPAwake();
    m_ScanStopped = false;
    // A scan flag: keys other than volume are ignored, the follower holds off, and the display
    // shows scanning.
    m_StatusScan = true;
    updateDisplay(false, true);
    startSeekFrom(store->bandLimitLow, true);
    return true;
}

void FMRADIO_UI_Manager::autoStoreSearchDone(int kHz)
{
    AutoStoreRun& run = *m_AutoStore;
    // The scan ends on kHz 0, or when the tuner reports a frequency not above the last one found.
    // For example, after 107900 a report of 87600 means it wrapped round.
    const int last = run.found.isEmpty() ? 0 : run.found.last().kHz;
    // Over at the top of the band, or when the tuner has wrapped round.
    if (kHz == 0 || kHz <= last) {
        run.picked = pickStrongest(run.found, StationsKept, store->channelSpacing);
        run.names = QStringList();
        // One empty name per picked station, so each index can be filled as its RDS name arrives.
        for (int i = 0; i < run.picked.size(); ++i)
            run.names << QString();
        run.naming = true;
        qCInfo(lcRadio) << "auto-store:" << run.found.size() << "stations found," << run.picked.size()
                        << "kept";
        // Queued, so the name check runs after RDS reception has finished its own change.
        run.rdsConnection = connect(&RdsReception::instance(), &RdsReception::changed, this,
                                    &FMRADIO_UI_Manager::onAutoStoreRds, Qt::QueuedConnection);
        autoStoreNameNext();
        return;
    }
    // The level is read while the tuner still sits on the station just found.
    run.found.push_back(FoundStation{kHz, radio_get_levelADC()});
    store->setFrequency(quint32(kHz));
    updateDisplay(false, true);
    // The next search starts one channel spacing above. With spacing 100, a station at 107950
    // gives 108050; above a limit of 108000, the scan ends as if the band were over.
    const quint32 next = quint32(kHz + store->channelSpacing);
    if (next > store->bandLimitHigh) {
        autoStoreSearchDone(0);
        return;
    }
    radio_init_search(int(next), 1, SearchConstant);
    m_SearchState = true;
    dropTimer(m_SearchTimer);
    // Polls the search every 100 ms.
    m_SearchTimer = startActivityTimer(100, false, &FMRADIO_UI_Manager::onSearchTimerDone);
}

void FMRADIO_UI_Manager::autoStoreNameNext()
{
    AutoStoreRun& run = *m_AutoStore;
    dropTimer(m_ScanTimer);
    // Runs after the last station's dwell or name, with the controls given back.
    if (run.next >= run.picked.size()) {
        finishAutoStore(true);
        return;
    }
    const int kHz = run.picked.at(run.next).kHz;
    store->setFrequency(quint32(kHz));
    radio_preset(kHz, store->muted ? 1 : 0);
    updateDisplay(false, true);
    // Each station is listened to for NameWaitMs at most. A name that arrives first moves on at
    // once and drops this timer.
    m_ScanTimer = startActivityTimer(NameWaitMs, true, &FMRADIO_UI_Manager::onAutoStoreDwellDone);
    // Doing this right after the retune lets a name already received move on without waiting.
    onAutoStoreRds(); // a name may be known already
}

void FMRADIO_UI_Manager::onAutoStoreDwellDone()
{
    // The dwell matters only while stations are being named.
    if (!m_AutoStore || !m_AutoStore->naming)
        return;
    ++m_AutoStore->next;
    autoStoreNameNext();
}

void FMRADIO_UI_Manager::onAutoStoreRds()
{
    if (!m_AutoStore || !m_AutoStore->naming || m_AutoStore->next >= m_AutoStore->picked.size())
        return;
    AutoStoreRun& run = *m_AutoStore;
    const RdsReception& rds = RdsReception::instance();
    const RdsStation& station = rds.station();
    // A name counts only when RDS reports the frequency being listened to. A name still left from
    // the previous station is therefore not stored under this one.
    if (rds.frequency() != run.picked.at(run.next).kHz || !station.psValid || station.ps.trimmed().isEmpty())
        return;
    run.names[run.next] = station.ps.trimmed().left(NameLengthLimit);
    ++run.next;
    autoStoreNameNext();
}

void FMRADIO_UI_Manager::finishAutoStore(bool emitPath)
{
    // Taken out of the member first, so autoStoreRunning() is already false and the run is freed
    // when this returns.
    std::unique_ptr<AutoStoreRun> run = std::move(m_AutoStore);
    dropTimer(m_ScanTimer);
    dropTimer(m_SearchTimer);
    m_SearchState = false;
    m_StatusScan = false;
    clearAPAwakeStatus();
    // Stopped while scanning: the strongest of what was found so far.
    if (!run->naming)
        run->picked = pickStrongest(run->found, StationsKept, store->channelSpacing);

    BandContent band;
    band.name = autoBandName(*store);
    for (int i = 0; i < run->picked.size(); ++i) {
        const int kHz = run->picked.at(i).kHz;
        // Not listened to yet (stopped early): a name heard there before.
        QString name = i < run->names.size() ? run->names.at(i) : QString();
        if (name.isEmpty())
            name = RdsReception::instance().nameAt(kHz).trimmed().left(NameLengthLimit);
        band.presets.push_back(BandContent::Preset{i, quint32(kHz), name});
    }
    // The new band's index is the count before adding: with 3 bands it becomes band 3, and its
    // first preset is selected.
    const int index = store->bandCount();
    if (band.presets.isEmpty()) {
        qCInfo(lcRadio) << "auto-store: no station found, nothing stored";
        store->setFrequency(quint32(run->startKHz));
    } else if (store->addBands({band})) {
        qCInfo(lcRadio).noquote() << "auto-store:" << band.presets.size() << "stations stored in band"
                                  << band.name;
        store->selectPreset(0, index);
    } else {
        qCWarning(lcRadio) << "auto-store: the stations found could not be stored";
        store->setFrequency(quint32(run->startKHz));
    }
    // Ended by standby or a pulled headset: the tuner stays off.
    if (m_RadioActive)
        radio_preset(store->currentBand->lastfreq, store->muted ? 1 : 0);
    updateDisplay(false, false);
    if (emitPath && m_RadioActive)
        emit PathEnable(true);
}

bool FMRADIO_UI_Manager::exportPresets(const QString& path, QString* why)
{
    if (!store) {
        say(why, vxTr("TXT_RID_INSTRUCTIONALTXT_THE_RADIO_IS_NOT_RUNNING", "the radio is not running"));
        return false;
    }
    // The store writes the reason itself when it fails.
    return store->exportPresets(path, why);
}

bool FMRADIO_UI_Manager::importPresets(const QString& path, QString* why)
{
    if (!store) {
        say(why, vxTr("TXT_RID_INSTRUCTIONALTXT_THE_RADIO_IS_NOT_RUNNING", "the radio is not running"));
        return false;
    }
    return store->importPresets(path, why);
}
