// Start-up, refusal, suspend/resume and the headset check of the radio manager.
#include "app/channels.h"
#include "app/fmradio_application.h"
#include "platform/messaging/vxmsg.h"
#include "platform/toolkit/vxcustomevent.h"
#include "platform/toolkit/vxpopup.h"
#include "platform/tuner/simulatedtuner.h"
#include "radio/fmradio_ui_manager.h"
#include "store/fmradio_datamanager.h"
#include "tests/common/testsupport.h"
#include "tests/radio/radiofixture.h"
#include "ui/player/fmradio_ui_mainframe.h"

#include <QSignalSpy>
#include <QtTest>

using namespace radiofixture;

class TestRadioStartup : public QObject
{
    Q_OBJECT
private slots:
    void init() { resetAll(); }
    void cleanupTestCase() { resetAll(); }

    void startUpOpensTunerInOrderAndAnnounces();
    void startUpRefused_data();
    void startUpRefused();
    void suspendAndResume();
    void headsetMissingAfterStart_data();
    void headsetMissingAfterStart();
};

void TestRadioStartup::startUpOpensTunerInOrderAndAnnounces()
{
    testsupport::writeConfigFile("vesk_fmradio.cfg",
                                 "[FLEX]\nDeemphasis=75\nSNC=false\nDefaultInjection=true\n"
                                 "[SETTINGS]\nVolume=3\n");
    Recorder recorder({channels::Launcher, channels::Application});
    SimulatedTuner& tuner = SimulatedTuner::instance();
    FMRADIO_UI_Manager* manager = startRadio(false);
    QVERIFY(manager);
    QCOMPARE(tuner.calls(),
             QStringList({"radio_get_audio_path()", "radio_set_space(100)", "radio_init(87500,1,0,1,1)",
                          "radio_preset(87500,0)", "radio_mute(0)", "radio_set_volume(3)",
                          "radio_get_audio_path()", "radio_set_audio_path(0)"}));
    QVERIFY(manager->mainFrame() && manager->mainFrame()->isVisible());
    QVERIFY(manager->m_RadioActive);
    QVERIFY(manager->m_QuitOnQuickQuit);

    QVERIFY(recorder.waitFor(channels::msg::AppLaunched));
    QVERIFY(recorder.waitFor(channels::msg::RequestKillApp));
    QCOMPARE(recorder.named(channels::msg::RequestKillApp).first().data.toHex(),
             QByteArray("5e2d7c4193b84f06a1c40d8e6b2f7a93"));
    QCOMPARE(recorder.named(channels::msg::AppLaunched).size(), 1);
}

void TestRadioStartup::startUpRefused_data()
{
    QTest::addColumn<QByteArray>("tunerConfig");
    QTest::addColumn<int>("initCalls");
    QTest::addColumn<bool>("killRequested");
    QTest::newRow("audio held by another application")
        << QByteArray("[Tuner]\nAudioHeld=true\n") << 0 << false;
    QTest::newRow("tuner fails to open twice") << QByteArray("[Tuner]\nInitFailures=2\n") << 2 << true;
}

void TestRadioStartup::startUpRefused()
{
    QFETCH(QByteArray, tunerConfig);
    QFETCH(int, initCalls);
    QFETCH(bool, killRequested);
    QVERIFY(testsupport::writeConfigFile("simulated-tuner.cfg", tunerConfig));
    SimulatedTuner::instance().reset();
    Recorder recorder({channels::Launcher, channels::Application});

    QElapsedTimer clock;
    clock.start();
    QVERIFY(!FMRADIO_UI_Manager::instance()->startUp());
    if (initCalls == 2)
        QVERIFY2(clock.elapsed() >= 1000, "the second open waits one second");

    QCOMPARE(dialogs().size(), 1);
    QCOMPARE(dialogs().first().title, QStringLiteral("Radio Unavailable"));
    QCOMPARE(dialogs().first().text,
             QStringLiteral("While another audio application is running, radio cannot be accessed."));
    QCOMPARE(dialogs().first().icon, QStringLiteral("error_pop.gif"));
    QCOMPARE(SimulatedTuner::instance().calls().filter("radio_init(").size(), initCalls);

    // A marker sent now on each channel arrives after anything the start-up
    // sent there.
    VxMsg(channels::Application, "marker", false).send();
    VxMsg(channels::Launcher, "marker", false).send();
    QVERIFY(recorder.waitFor("marker", 2));
    QCOMPARE(recorder.named(channels::msg::RequestKillApp).size(), killRequested ? 1 : 0);
    QVERIFY(recorder.named(channels::msg::AppLaunched).isEmpty());
    QVERIFY(recorder.named(channels::msg::AppQuit).isEmpty());
}

void TestRadioStartup::suspendAndResume()
{
    testsupport::writeConfigFile("vesk_fmradio.cfg", "[SETTINGS]\nVolume=4\n");
    FMRADIO_UI_Manager* manager = startRadio();
    QVERIFY(manager);
    FMRADIO_DataManager::instance()->setFrequency(99000);
    QSignalSpy path(manager, &FMRADIO_UI_Manager::PathEnable);
    SimulatedTuner& tuner = SimulatedTuner::instance();
    tuner.clearCalls();

    QCoreApplication::postEvent(qApp, new VxCustomEvent(0));
    QVERIFY(testsupport::waitFor([&] { return !manager->m_RadioActive; }));
    QVERIFY(tuner.isStandby());
    QCOMPARE(path.size(), 1);
    QCOMPARE(path.takeFirst().first().toBool(), false);
    QVERIFY(!manager->mainFrame()->controlsEnabled());

    // While suspended, hard keys change nothing.
    sendKey(4172, 1);
    sendKey(4172, 2);
    settle();
    QCOMPARE(tuner.calls().filter("radio_preset(").size(), 0);

    tuner.clearCalls();
    // Only the low byte of the data counts.
    QCoreApplication::postEvent(qApp, new VxCustomEvent(0x101));
    QVERIFY(testsupport::waitFor([&] { return manager->m_RadioActive; }));
    QCOMPARE(tuner.calls(),
             QStringList({"radio_standby()", "radio_get_audio_path()", "radio_init(99000,0,1,1,0)",
                          "radio_preset(99000,0)", "radio_mute(0)", "radio_set_volume(4)",
                          "radio_get_audio_path()", "radio_set_audio_path(0)"}));
    QCOMPARE(path.size(), 1);
    QCOMPARE(path.takeFirst().first().toBool(), true);
    QVERIFY(manager->mainFrame()->controlsEnabled());

    // A resume while playing, or another state, leaves the tuner playing.
    for (int state : {1, 2}) {
        tuner.clearCalls();
        QCoreApplication::postEvent(qApp, new VxCustomEvent(state));
        QCoreApplication::processEvents();
        QVERIFY(tuner.calls().isEmpty());
        QVERIFY(!tuner.isStandby());
        QVERIFY(manager->m_RadioActive);
        QVERIFY(manager->mainFrame()->controlsEnabled());
    }

    // Other event types take the ordinary way.
    QCoreApplication::postEvent(qApp, new VxCustomEvent(QEvent::Type(1001), 0));
    QCoreApplication::processEvents();
    QVERIFY(manager->m_RadioActive);
}

void TestRadioStartup::headsetMissingAfterStart_data()
{
    QTest::addColumn<bool>("pluggedWhileNoticeOpen");
    QTest::newRow("plugged in before the notice closes") << true;
    QTest::newRow("still missing") << false;
}

void TestRadioStartup::headsetMissingAfterStart()
{
    QFETCH(bool, pluggedWhileNoticeOpen);
    QVERIFY(testsupport::writeConfigFile("simulated-tuner.cfg", "[Tuner]\nHeadset=false\n"));
    resetAll([&](VxPopup&) {
        if (pluggedWhileNoticeOpen)
            SimulatedTuner::instance().setHeadsetPresent(true);
        return 1;
    });
    QVERIFY(testsupport::writeConfigFile("simulated-tuner.cfg", "[Tuner]\nHeadset=false\n"));
    SimulatedTuner::instance().reset();
    Recorder recorder({channels::Application});
    FMRADIO_UI_Manager* manager = startRadio(false);
    QVERIFY(manager);
    QVERIFY(testsupport::waitFor([] { return !dialogs().isEmpty(); }, 3000));
    QCOMPARE(dialogs().first().title, QStringLiteral("Radio Unavailable"));
    QCOMPARE(dialogs().first().text, QStringLiteral("Please plug in radio headset to access the radio."));

    if (pluggedWhileNoticeOpen) {
        QVERIFY(!manager->hasQuit());
        QVERIFY(manager->mainFrame()->controlsEnabled());
        QVERIFY(SimulatedTuner::instance().isOpen());
    } else {
        QVERIFY(manager->hasQuit());
        QVERIFY(recorder.waitFor(channels::msg::AppQuit));
        QVERIFY(SimulatedTuner::instance().calls().contains("radio_close()"));
    }
}

RADIO_TEST_MAIN(TestRadioStartup)
#include "tst_radiostartup.moc"
