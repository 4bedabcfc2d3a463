// SPDX-License-Identifier: GPL-3.0-or-later
// The hard keys on the key channel, and the display the idle screen asks for.
#include "app/fmradio_application.h"
#include "platform/messaging/payload.h"
#include "platform/messaging/qcopchannel.h"
#include "platform/toolkit/dialogs/vxpopup.h"
#include "platform/toolkit/dialogs/vxslidernotice.h"
#include "platform/toolkit/widgets/vxslider.h"
#include "platform/tuner/simulated/simulatedtuner.h"
#include "radio/channels.h"
#include "radio/fmradio_ui_manager.h"
#include "store/fmradio_band.h"
#include "store/fmradio_datamanager.h"
#include "tests/common/testsupport.h"
#include "tests/radio/radiofixture.h"

#include <QtTest>

using namespace radiofixture;

namespace {
// Key codes as the radio receives them on the key channel. Press, Release and Repeat are the event
// types sent as the second int of keyMsg.
constexpr int VolUp = 4118;
constexpr int VolDown = 4119;
constexpr int Mute = 4169;
constexpr int SeekDown = 4171;
constexpr int SeekUp = 4172;
constexpr int Press = 1;
constexpr int Release = 2;
constexpr int Repeat = 3;
} // namespace

// init() gives each test a fresh store, tuner and manager. cleanupTestCase() leaves everything
// reset after the last test.
class TestRadioKeys : public QObject
{
    Q_OBJECT
private slots:
    void init() { resetAll(); }
    void cleanupTestCase() { resetAll(); }

    void volumeKeys_data();
    void volumeKeys();
    void volumeSliderChangesVolume();
    void volumeKeyWhileNoticeOpenMovesItsSlider();
    void muteKey_data();
    void muteKey();
    void seekKeyHold_data();
    void seekKeyHold();
    void onlyVolumeKeysDuringSeek();
    void badKeyMessagesChangeNothing();
    void idleScreenDisplay();
};

void TestRadioKeys::volumeKeys_data()
{
    QTest::addColumn<int>("startVolume");
    QTest::addColumn<bool>("muted");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("volume");
    QTest::addColumn<QStringList>("tunerCalls");
    QTest::addColumn<QString>("label");
    // These rows show the range: up from 7 stays at 7 but still sets it. Reaching 0 mutes before
    // setting, and leaving 0 unmutes before setting. When the store is muted, neither tuner calls
    // nor a notice follow.
    QTest::newRow("up") << 5 << false << VolUp << 6 << QStringList{"radio_set_volume(6)"} << "Volume 6";
    QTest::newRow("down") << 5 << false << VolDown << 4 << QStringList{"radio_set_volume(4)"} << "Volume 4";
    QTest::newRow("up at the top") << 7 << false << VolUp << 7 << QStringList{"radio_set_volume(7)"}
                                   << "Volume 7";
    QTest::newRow("down to zero mutes")
        << 1 << false << VolDown << 0 << QStringList{"radio_mute(1)", "radio_set_volume(0)"} << "Volume 0";
    QTest::newRow("up from zero unmutes")
        << 0 << false << VolUp << 1 << QStringList{"radio_mute(0)", "radio_set_volume(1)"} << "Volume 1";
    QTest::newRow("muted: nothing") << 5 << true << VolUp << 5 << QStringList{} << QString();
}

void TestRadioKeys::volumeKeys()
{
    QFETCH(int, startVolume);
    QFETCH(bool, muted);
    QFETCH(int, key);
    QFETCH(int, volume);
    QFETCH(QStringList, tunerCalls);
    QFETCH(QString, label);
    QString seenTitle;
    QString seenLabel;
    // This replaces the hook from init() with one that keeps the notice's title and slider label.
    resetAll([&](VxPopup& popup) {
        seenTitle = popup.title();
        if (auto* notice = qobject_cast<VxSliderNotice*>(&popup))
            seenLabel = notice->getSlider()->label();
        return 1;
    });
    // Written after the reset, because resetAll removes every settings file.
    testsupport::writeConfigFile("vesk_fmradio.cfg", "[SETTINGS]\nVolume=" + QByteArray::number(startVolume));
    QVERIFY(startRadio());
    FMRADIO_DataManager* store = FMRADIO_DataManager::instance();
    // Set after start-up, so start-up does not act on it; only the key sees it.
    store->muted = muted;
    SimulatedTuner& tuner = SimulatedTuner::instance();
    // Drops the start-up calls, so only the key's tuner calls are compared.
    tuner.clearCalls();

    sendKey(key, Press);
    sendKey(key, Release);
    settle();
    QCOMPARE(int(store->volume), volume);
    QCOMPARE(tuner.calls().filter(QRegularExpression("radio_(mute|set_volume)")), tunerCalls);
    QCOMPARE(seenLabel, label);
    QCOMPARE(seenTitle, label.isEmpty() ? QString() : QStringLiteral("Playback Volume"));
}

void TestRadioKeys::volumeSliderChangesVolume()
{
    // While the notice is open, the slider is moved to 2 and then to 0. The last value has to win:
    // volume 0, the tuner muted and the zero-volume mute flag set.
    resetAll([](VxPopup& popup) {
        auto* notice = qobject_cast<VxSliderNotice*>(&popup);
        if (notice) {
            notice->getSlider()->setValue(2);
            notice->getSlider()->setValue(0);
        }
        return 1;
    });
    QVERIFY(startRadio());
    SimulatedTuner& tuner = SimulatedTuner::instance();
    sendKey(VolUp, Press);
    settle();
    QCOMPARE(int(FMRADIO_DataManager::instance()->volume), 0);
    QCOMPARE(tuner.volume(), 0);
    QVERIFY(tuner.isMuted());
    QVERIFY(FMRADIO_UI_Manager::instance()->m_ZeroVolumeMute);
}

void TestRadioKeys::volumeKeyWhileNoticeOpenMovesItsSlider()
{
    int notices = 0;
    QString label;
    // Two more presses arrive while the notice is open. From the default volume 5 the first press
    // gives 6, then 7, and 7 again at the top. Waiting inside the hook lets the radio handle them
    // with the notice still open. A count of 1 shows they moved this notice's slider instead of
    // opening another.
    resetAll([&](VxPopup& popup) {
        auto* notice = qobject_cast<VxSliderNotice*>(&popup);
        if (!notice)
            return 1;
        ++notices;
        sendKey(VolUp, Press);
        sendKey(VolUp, Press);
        testsupport::waitFor([] { return FMRADIO_DataManager::instance()->volume == 7; });
        label = notice->getSlider()->label();
        return 1;
    });
    QVERIFY(startRadio());
    sendKey(VolUp, Press);
    settle();
    QCOMPARE(notices, 1);
    QCOMPARE(int(FMRADIO_DataManager::instance()->volume), 7);
    QCOMPARE(SimulatedTuner::instance().volume(), 7);
    QCOMPARE(label, QStringLiteral("Volume 7"));
}

void TestRadioKeys::muteKey_data()
{
    QTest::addColumn<int>("volume");
    QTest::addColumn<QStringList>("tunerCalls");
    QTest::newRow("volume 5") << 5 << QStringList{"radio_mute(1)", "radio_mute(0)"};
    // At volume 0 only the store's flag flips; the tuner gets no mute call.
    QTest::newRow("volume 0: the flag only") << 0 << QStringList{};
}

void TestRadioKeys::muteKey()
{
    QFETCH(int, volume);
    QFETCH(QStringList, tunerCalls);
    testsupport::writeConfigFile("vesk_fmradio.cfg", "[SETTINGS]\nVolume=" + QByteArray::number(volume));
    QVERIFY(startRadio());
    FMRADIO_DataManager* store = FMRADIO_DataManager::instance();
    SimulatedTuner& tuner = SimulatedTuner::instance();
    tuner.clearCalls();
    sendKey(Mute, Press);
    sendKey(Mute, Release);
    settle();
    QVERIFY(store->muted);
    // There is no release before this press: the key acts on press and toggles back.
    sendKey(Mute, Press);
    settle();
    QVERIFY(!store->muted);
    QCOMPARE(tuner.calls().filter("radio_mute("), tunerCalls);
}

void TestRadioKeys::seekKeyHold_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("repeats");
    QTest::addColumn<QString>("expected");
    // The band starts at 87500, and a short press steps 100 kHz to 87600. Up to 8 repeats still
    // step once on release. More repeats start a seek from the stepped frequency.
    QTest::newRow("up, short press") << SeekUp << 0 << "radio_preset(87600,0)";
    QTest::newRow("up, released at repeat 8") << SeekUp << 8 << "radio_preset(87600,0)";
    QTest::newRow("up, repeat 9 seeks") << SeekUp << 9 << "radio_init_search(87600,1,13)";
    // Stepping down from 87500 wraps to the top of the band, 108000. Any repeat count past 8
    // seeks, as the 12 in the next row shows.
    QTest::newRow("down, short press wraps") << SeekDown << 0 << "radio_preset(108000,0)";
    QTest::newRow("down, repeat 9 seeks") << SeekDown << 12 << "radio_init_search(108000,0,13)";
}

void TestRadioKeys::seekKeyHold()
{
    QFETCH(int, key);
    QFETCH(int, repeats);
    QFETCH(QString, expected);
    FMRADIO_UI_Manager* manager = startRadio();
    QVERIFY(manager);
    SimulatedTuner& tuner = SimulatedTuner::instance();
    tuner.clearCalls();
    sendKey(key, Press);
    for (int i = 0; i < repeats; ++i)
        sendKey(key, Repeat);
    sendKey(key, Release);
    settle();
    const QStringList moves = tuner.calls().filter(QRegularExpression("radio_(preset|init_search)"));
    QCOMPARE(moves, QStringList{expected});
    // A seek sets the manager's search state, and a plain step leaves it clear.
    const bool seeking = expected.startsWith("radio_init_search");
    QCOMPARE(manager->m_SearchState, seeking);
    if (seeking) {
        // Ends the running seek.
        manager->stopSearch();
    } else {
        // The frequency is the call's first argument. For example, "radio_preset(87600,0)" gives
        // "87600,0)" after the '(', and then 87600.
        const int kHz = expected.section('(', 1).section(',', 0, 0).toInt();
        QCOMPARE(FMRADIO_DataManager::instance()->currentBand->lastfreq, kHz);
    }
}

void TestRadioKeys::onlyVolumeKeysDuringSeek()
{
    FMRADIO_UI_Manager* manager = startRadio();
    QVERIFY(manager);
    // With no stations the seek finds nothing and keeps running while the keys arrive.
    SimulatedTuner::instance().setStations({}); // a seek that runs a while
    manager->startSeek(true);
    SimulatedTuner& tuner = SimulatedTuner::instance();
    tuner.clearCalls();
    sendKey(SeekUp, Press);
    sendKey(SeekUp, Release);
    sendKey(Mute, Press);
    sendKey(VolDown, Press);
    settle();
    QVERIFY(manager->m_SearchState);
    QVERIFY(!FMRADIO_DataManager::instance()->muted);
    // Only the volume key is handled during the seek: 5 goes down to 4. The seek and mute keys
    // change nothing.
    QCOMPARE(int(FMRADIO_DataManager::instance()->volume), 4);
    QVERIFY(tuner.calls().filter(QRegularExpression("radio_(preset|init_search|mute)")).isEmpty());
    manager->stopSearch();
}

void TestRadioKeys::badKeyMessagesChangeNothing()
{
    FMRADIO_UI_Manager* manager = startRadio();
    QVERIFY(manager);
    FMRADIO_DataManager* store = FMRADIO_DataManager::instance();
    SimulatedTuner& tuner = SimulatedTuner::instance();
    tuner.clearCalls();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("payload shorter than its layout"));
    // Sent by hand, so the payload can be short; the radio warns and drops it.
    QCopChannel::send("VESK/Framework/Key", "keyMsg(int,int)", intPayload({VolUp})); // one int of two
    sendKey(12345, Press);                                                           // not a hard key
    sendKey(VolUp, 77);  // a type that is no press
    sendKey(SeekUp, -1); // a repeat while the key was never pressed
    // The message name differs from keyMsg(int,int) only in case.
    QCopChannel::send("VESK/Framework/Key", "keymsg(int,int)", intPayload({VolUp, Press})); // wrong case
    // A flood of key messages leaves the radio responsive.
    for (int i = 0; i < 2000; ++i)
        sendKey(12345, i % 2 ? Press : Release);
    settle();
    // These are the start-up values: volume 5 and 87500. None of the messages above moved them.
    QCOMPARE(int(store->volume), 5);
    QCOMPARE(store->currentBand->lastfreq, 87500);
    QVERIFY(tuner.calls().filter(QRegularExpression("radio_(preset|set_volume|init_search)")).isEmpty());
    QVERIFY(!manager->m_SearchState);
}

void TestRadioKeys::idleScreenDisplay()
{
    FMRADIO_UI_Manager* manager = startRadio();
    QVERIFY(manager);
    Recorder recorder({channels::Application});
    // The idle screen's display is asked for only with the player screen closed.
    manager->closePlayerScreen();

    // Not asked for: nothing goes out.
    sendKey(SeekUp, Press);
    sendKey(SeekUp, Release);
    settle();
    QCOMPARE(FMRADIO_DataManager::instance()->currentBand->lastfreq, 87600);

    // A 1 asks for the display. One message goes out at once, and each tuning sends another; 87700
    // shows as "87.7 FM".
    QCopChannel::send(channels::Idle, channels::msg::IdleStartUp, intPayload({1}));
    QVERIFY(recorder.waitFor(channels::msg::Display, 1));
    sendKey(SeekUp, Press);
    sendKey(SeekUp, Release);
    QVERIFY(recorder.waitFor(channels::msg::Display, 2));
    QCOMPARE(displayLines(recorder.named(channels::msg::Display).last()), QStringList({"87.7 FM", "FM 1"}));

    // A 0 stops the display. The key still tunes to 87800, but the display count stays at 2.
    QCopChannel::send(channels::Idle, channels::msg::IdleStartUp, intPayload({0}));
    sendKey(SeekUp, Press);
    sendKey(SeekUp, Release);
    settle();
    QCOMPARE(FMRADIO_DataManager::instance()->currentBand->lastfreq, 87800);
    QCOMPARE(recorder.named(channels::msg::Display).size(), 2);
}

// The radio's application object is built before the test object exists.
RADIO_TEST_MAIN(TestRadioKeys)
#include "tst_radiokeys.moc"
