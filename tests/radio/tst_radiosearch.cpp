// SPDX-License-Identifier: GPL-3.0-or-later
// Seek, band scan and preset scan, and what the headset and the power
// manager have to do with them.
#include "app/fmradio_application.h"
#include "platform/messaging/qcopchannel.h"
#include "platform/toolkit/app/vxcustomevent.h"
#include "platform/tuner/simulated/simulatedtuner.h"
#include "radio/channels.h"
#include "radio/fmradio_ui_manager.h"
#include "store/fmradio_band.h"
#include "store/fmradio_datamanager.h"
#include "tests/common/testsupport.h"
#include "tests/platform/power/fakesystembus.h"
#include "tests/radio/radiofixture.h"
#include "ui/player/fmradio_ui_mainframe.h"

#include <QSignalSpy>
#include <QtTest>

using namespace radiofixture;

// Tests that run FMRADIO_UI_Manager inside this process against SimulatedTuner, checking the
// tuner's call log, the store's band state, PathEnable emissions and, where power is involved, the
// fake system bus log.
class TestRadioSearch : public QObject
{
    Q_OBJECT
private slots:
    // Every test starts from a reset state, and the last one leaves nothing behind.
    void init() { resetAll(); }
    void cleanupTestCase() { resetAll(); }

    void seek_data();
    void seek();
    void failedSearchStatusEndsTheSeek();
    void stopSearchPrintsItsLineEveryTime();
    void bandScanDwellsAndWraps();
    void presetScanCycles();
    void headsetPulledDuringScanAndPluggedBack_data();
    void headsetPulledDuringScanAndPluggedBack();
    void loudspeakerKeptAcrossAudioPathChanges();
    void quitDuringScanReleasesTheKeepAwakeLock();

private:
    // Starts the radio and stores kHz as preset 0 with an empty name, so the current frequency
    // belongs to a preset; returns null if startRadio failed.
    FMRADIO_UI_Manager* startWithPresetAt(int kHz);
    // A search has ended when m_SearchState is zero.
    static bool searchOver(FMRADIO_UI_Manager* m) { return !m->m_SearchState; }
};

FMRADIO_UI_Manager* TestRadioSearch::startWithPresetAt(int kHz)
{
    FMRADIO_UI_Manager* manager = startRadio();
    if (!manager)
        return nullptr;
    QString noName;
    FMRADIO_DataManager::instance()->storePreset(0, kHz, noName, -1);
    return manager;
}

void TestRadioSearch::seek_data()
{
    // settings holds either the radio settings to write or the word "empty", which writes an empty
    // tuner station list instead. searchStart is the first frequency given to radio_init_search,
    // 100 kHz past from in the seek direction, so 95000 up starts at 95100; from 108000 up it
    // wraps to 87500 and lands on 88100.
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QString>("searchStart");
    QTest::addColumn<int>("landsOn"); // 0: back where it started

    QTest::newRow("up to the next station") << QByteArray() << 95000 << true << "95100" << 96700;
    QTest::newRow("down to the next station") << QByteArray() << 95000 << false << "94900" << 94300;
    QTest::newRow("up from the top starts at the bottom")
        << QByteArray() << 108000 << true << "87500" << 88100;
    QTest::newRow("above the band limit is no station")
        << QByteArray("[FLEX]\nBandLimitHigh=100000\n") << 99000 << true << "99100" << 0;
    QTest::newRow("empty band: back to the start") << QByteArray("empty") << 95000 << true << "95100" << 0;
}

// A seek must start exactly one driver search, disable the controls, poll until done, tune to the
// result with radio_preset, and emit PathEnable off and then on.
void TestRadioSearch::seek()
{
    QFETCH(QByteArray, settings);
    QFETCH(int, from);
    QFETCH(bool, up);
    QFETCH(QString, searchStart);
    QFETCH(int, landsOn);
    if (settings == "empty")
        testsupport::writeConfigFile("simulated-tuner.cfg", "[Stations]\nList=\n");
    else
        testsupport::writeConfigFile("vesk_fmradio.cfg", settings);
    SimulatedTuner::instance().reset();
    FMRADIO_UI_Manager* manager = startWithPresetAt(from);
    QVERIFY(manager);
    FMRADIO_DataManager* store = FMRADIO_DataManager::instance();
    // The stored preset is current before the seek, so a later NO_PRESET shows the seek cleared
    // it.
    QCOMPARE(int(store->currentBand->currentPreset), 0);
    QSignalSpy path(manager, &FMRADIO_UI_Manager::PathEnable);
    SimulatedTuner& tuner = SimulatedTuner::instance();
    // Clearing the log makes first() the seek's own call and last() its final tuning.
    tuner.clearCalls();

    manager->startSeek(up);
    QCOMPARE(tuner.calls().first(),
             QStringLiteral("radio_init_search(%1,%2,13)").arg(searchStart).arg(up ? 1 : 0));
    QVERIFY(manager->m_SearchState);
    QVERIFY(!manager->mainFrame()->controlsEnabled());
    QVERIFY(testsupport::waitFor([&] { return searchOver(manager); }, 8000));
    // More than one status call shows the result came from repeated polling.
    QVERIFY(tuner.calls().filter("radio_get_search_status()").size() > 1);

    const int expected = landsOn ? landsOn : from;
    QCOMPARE(store->currentBand->lastfreq, expected);
    QCOMPARE(tuner.frequency(), expected);
    QCOMPARE(tuner.calls().last(), QStringLiteral("radio_preset(%1,0)").arg(expected));
    // A station found is no preset; coming back keeps the preset current.
    QCOMPARE(int(store->currentBand->currentPreset), landsOn ? int(NO_PRESET) : 0);
    // One PathEnable at the start of the search (false) and one at its end (true).
    QCOMPARE(path.size(), 2);
    QCOMPARE(path.at(0).first().toBool(), false);
    QCOMPARE(path.at(1).first().toBool(), true);
    QVERIFY(manager->mainFrame()->controlsEnabled());
    QCOMPARE(manager->mainFrame()->frequencyText(), store->formatFrequency(expected) + " FM");
}

// When the driver's search disappears under it, the seek must end on the first failed status poll,
// re-enable the path, tune nothing and store nothing: lastfreq stays 87500 even though the tuner
// now sits at 99000.
void TestRadioSearch::failedSearchStatusEndsTheSeek()
{
    FMRADIO_UI_Manager* manager = startRadio();
    QVERIFY(manager);
    SimulatedTuner& tuner = SimulatedTuner::instance();
    tuner.setStations({});
    QSignalSpy path(manager, &FMRADIO_UI_Manager::PathEnable);
    manager->startSeek(true);
    // Something else tunes the driver: its search is gone and the next poll fails.
    tuner.preset(99000, 0);
    // Cleared after the outside tuning, so the log holds only what the manager does from then on.
    tuner.clearCalls();
    QVERIFY(testsupport::waitFor([&] { return searchOver(manager); }));
    QCOMPARE(path.size(), 2);
    QCOMPARE(path.last().first().toBool(), true);
    QTest::qWait(250);
    QCOMPARE(tuner.calls(), QStringList{"radio_get_search_status()"}); // no re-tune, no more polls
    QCOMPARE(FMRADIO_DataManager::instance()->currentBand->lastfreq, 87500);
}

// stopSearch prints both flags as they were before clearing them, even when nothing runs. After
// startScan the first stop prints 1 and 1, and the second prints 0 and 0, so one call clears both
// flags.
void TestRadioSearch::stopSearchPrintsItsLineEveryTime()
{
    FMRADIO_UI_Manager* manager = startRadio();
    QVERIFY(manager);
    SimulatedTuner::instance().setStations({});
    QCOMPARE(captureStdout([&] { manager->stopSearch(); }),
             QByteArray("m_SearchState 0,  m_StatusScan 0\n\n"));
    manager->startSeek(false);
    QCOMPARE(captureStdout([&] { manager->stopSearch(); }),
             QByteArray("m_SearchState 1,  m_StatusScan 0\n\n"));
    manager->startScan();
    QCOMPARE(captureStdout([&] {
                 manager->stopSearch();
                 manager->stopSearch();
             }),
             QByteArray("m_SearchState 1,  m_StatusScan 1\n\nm_SearchState 0,  m_StatusScan 0\n\n"));
    QVERIFY(!manager->m_SearchState && !manager->m_StatusScan);
    // Stopped means stopped: no timer polls the driver any more.
    SimulatedTuner::instance().clearCalls();
    QTest::qWait(300);
    QVERIFY(SimulatedTuner::instance().calls().isEmpty());
}

// With stations at 90000 and 107000 and a start at 100000, the scan finds 107000, dwells there,
// searches from 107100, finds nothing above, tunes back to 107000, dwells again, then searches
// from 87500 and lands on 90000.
void TestRadioSearch::bandScanDwellsAndWraps()
{
    testsupport::writeConfigFile("simulated-tuner.cfg", "[Stations]\nList=90000:40, 107000:60\n");
    SimulatedTuner::instance().reset();
    FMRADIO_UI_Manager* manager = startRadio();
    QVERIFY(manager);
    FMRADIO_DataManager* store = FMRADIO_DataManager::instance();
    store->setFrequency(100000);
    SimulatedTuner& tuner = SimulatedTuner::instance();
    manager->startScan();
    QVERIFY(manager->m_StatusScan);

    // The seek part is over but the scan is still on, which is why the station text reads
    // "Scanning" and the controls stay disabled.
    QVERIFY(testsupport::waitFor([&] { return store->currentBand->lastfreq == 107000; }, 5000));
    QVERIFY(!manager->m_SearchState);
    QCOMPARE(manager->mainFrame()->stationText(), QStringLiteral("Scanning"));
    QVERIFY(!manager->mainFrame()->controlsEnabled()); // still scanning
    tuner.clearCalls();
    QTest::qWait(2500);
    QVERIFY2(tuner.calls().filter("radio_init_search").isEmpty(), "dwells 3 s on a station");

    // Nothing above 107.0: back there, dwell, then on from the bottom.
    QVERIFY(testsupport::waitFor([&] { return store->currentBand->lastfreq == 90000; }, 12000));
    const QStringList searches = tuner.calls().filter("radio_init_search");
    QCOMPARE(searches, QStringList({"radio_init_search(107100,1,13)", "radio_init_search(87500,1,13)"}));
    QVERIFY(tuner.calls().contains("radio_preset(107000,0)"));
    QVERIFY(manager->m_StatusScan);

    // Stopping while it dwells keeps the station.
    QVERIFY(testsupport::waitFor([&] { return searchOver(manager); }));
    manager->stopSearch();
    QCOMPARE(store->currentBand->lastfreq, 90000);
    QCOMPARE(tuner.frequency(), 90000);
    QVERIFY(!manager->m_StatusScan);
}

// Presets 0, 4 and 8 are stored and the frequency is moved off all of them. The scan then starts
// at the next stored preset after index 0 (94300), moves on to 101300 and wraps to 88100, with one
// PathEnable emission at the start.
void TestRadioSearch::presetScanCycles()
{
    FMRADIO_UI_Manager* manager = startRadio();
    QVERIFY(manager);
    FMRADIO_DataManager* store = FMRADIO_DataManager::instance();
    QString noName;
    store->storePreset(0, 88100, noName, -1);
    store->storePreset(4, 94300, noName, -1);
    store->storePreset(8, 101300, noName, -1);
    store->setFrequency(99000); // no current preset
    SimulatedTuner& tuner = SimulatedTuner::instance();
    tuner.clearCalls();
    QSignalSpy path(manager, &FMRADIO_UI_Manager::PathEnable);

    manager->startScanPresets();
    QCOMPARE(tuner.calls(), QStringList{"radio_preset(94300,0)"}); // the second preset first
    QCOMPARE(manager->mainFrame()->stationText(), QStringLiteral("Scanning"));
    QCOMPARE(path.size(), 1);
    QVERIFY(testsupport::waitFor([&] { return tuner.frequency() == 101300; }, 4000));
    QVERIFY(testsupport::waitFor([&] { return tuner.frequency() == 88100; }, 4000));
    QCOMPARE(tuner.calls(),
             QStringList({"radio_preset(94300,0)", "radio_preset(101300,0)", "radio_preset(88100,0)"}));
    // Landing back on the 88100 preset makes index 0 current again, which gives "FM 1 Preset 1"
    // once stopped.
    QCOMPARE(int(store->currentBand->currentPreset), 0);
    manager->stopSearch();
    QCOMPARE(manager->mainFrame()->stationText(), QStringLiteral("FM 1 Preset 1"));
}

void TestRadioSearch::headsetPulledDuringScanAndPluggedBack_data()
{
    // Whether a VxCustomEvent(0) reaches the application before the audio path message must make
    // no difference to the outcome.
    QTest::addColumn<bool>("suspendBeforeMessage");
    QTest::newRow("the phone's message alone") << false;
    QTest::newRow("a suspension before the phone's message") << true;
}

// A scan holds an inhibit lock from the fake login1 service. Pulling the headset must deactivate
// the radio, put the tuner in standby, end both search flags, release the lock, disable the path
// and controls and leave no timer; plugging it back reopens the tuner and enables everything
// again.
void TestRadioSearch::headsetPulledDuringScanAndPluggedBack()
{
    QFETCH(bool, suspendBeforeMessage);
    FakeSystemBus systemBus;
    QVERIFY(systemBus.start());
    QVERIFY(systemBus.startLogin1());
    FMRADIO_UI_Manager* manager = startRadio();
    QVERIFY(manager);
    SimulatedTuner& tuner = SimulatedTuner::instance();
    tuner.setStations({});
    QSignalSpy path(manager, &FMRADIO_UI_Manager::PathEnable);

    manager->startScan();
    QVERIFY(testsupport::waitFor([&] { return systemBus.login1Lines("inhibit").size() == 1; }));

    Recorder pathMessages({channels::AudioPath});
    tuner.setHeadsetPresent(false); // the phone announces the change
    if (suspendBeforeMessage) {
        VxCustomEvent suspend(0);
        QCoreApplication::sendEvent(qApp, &suspend);
        // The suspension alone must not produce an audio path message; that comes only from the
        // headset change.
        QVERIFY(pathMessages.messages.isEmpty());
    }
    QVERIFY(pathMessages.waitFor(channels::msg::AudioPathUpdate));
    QVERIFY(testsupport::waitFor([&] { return !manager->m_RadioActive; }));
    QVERIFY(tuner.isStandby());
    QVERIFY(!manager->m_StatusScan && !manager->m_SearchState);
    QVERIFY(testsupport::waitFor([&] { return !systemBus.login1Lines("released").isEmpty(); }));
    QCOMPARE(path.last().first().toBool(), false);
    QVERIFY(!manager->mainFrame()->controlsEnabled());
    tuner.clearCalls();
    QTest::qWait(300);
    QVERIFY2(tuner.calls().isEmpty(), "no timer of the scan is left");

    tuner.setHeadsetPresent(true);
    QVERIFY(testsupport::waitFor([&] { return manager->m_RadioActive; }, 4000));
    QVERIFY(tuner.isOpen() && !tuner.isStandby());
    QCOMPARE(path.last().first().toBool(), true);
    QVERIFY(manager->mainFrame()->controlsEnabled());

    // The next scan asks the power manager again.
    manager->startScan();
    // The log lines accumulate, so a count of 2 means the new scan took a fresh inhibit, and 2
    // releases means stopSearch freed it again.
    QVERIFY(testsupport::waitFor([&] { return systemBus.login1Lines("inhibit").size() == 2; }));
    manager->stopSearch();
    QVERIFY(testsupport::waitFor([&] { return systemBus.login1Lines("released").size() == 2; }));
}

void TestRadioSearch::loudspeakerKeptAcrossAudioPathChanges()
{
    // With ByLoudSpeaker set, the tuner starts on audio path 21, and an audio path update must
    // query the path and set 21 again with no other tuner call.
    testsupport::writeConfigFile("vesk_fmradio.cfg", "[SETTINGS]\nByLoudSpeaker=true\n");
    FMRADIO_UI_Manager* manager = startRadio();
    QVERIFY(manager);
    SimulatedTuner& tuner = SimulatedTuner::instance();
    QCOMPARE(tuner.selectedAudioPath(), 21);
    tuner.clearCalls();
    QCopChannel::send(channels::AudioPath, channels::msg::AudioPathUpdate);
    QVERIFY(testsupport::waitFor([&] { return tuner.calls().contains("radio_set_audio_path(21)"); }));
    QCOMPARE(tuner.calls(), QStringList({"radio_get_audio_path()", "radio_set_audio_path(21)"}));
    QCOMPARE(tuner.selectedAudioPath(), 21);
}

void TestRadioSearch::quitDuringScanReleasesTheKeepAwakeLock()
{
    FakeSystemBus systemBus;
    QVERIFY(systemBus.start());
    QVERIFY(systemBus.startLogin1());
    FMRADIO_UI_Manager* manager = startRadio();
    QVERIFY(manager);
    SimulatedTuner::instance().setStations({});
    manager->startScan();
    QVERIFY(testsupport::waitFor([&] { return systemBus.login1Lines("inhibit").size() == 1; }));
    // Quitting during a scan must release the inhibit taken by startScan.
    manager->quitRadio();
    QVERIFY(testsupport::waitFor([&] { return systemBus.login1Lines("released").size() == 1; }));
}

RADIO_TEST_MAIN(TestRadioSearch)
#include "tst_radiosearch.moc"
