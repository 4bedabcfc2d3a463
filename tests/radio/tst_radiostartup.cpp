// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, refusal, suspend/resume and the headset check of the radio manager.
#include "app/fmradio_application.h"
#include "platform/messaging/qcopchannel.h"
#include "platform/messaging/vxmsg.h"
#include "platform/toolkit/app/vxapplication.h"
#include "platform/toolkit/app/vxcustomevent.h"
#include "platform/toolkit/dialogs/vxpopup.h"
#include "platform/toolkit/text/vxtext.h"
#include "platform/tuner/simulated/simulatedtuner.h"
#include "radio/channels.h"
#include "radio/fmradio_ui_manager.h"
#include "store/fmradio_datamanager.h"
#include "tests/common/testsupport.h"
#include "tests/radio/radiofixture.h"
#include "tests/store/storefixture.h"
#include "ui/player/fmradio_ui_mainframe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <cerrno>

using namespace radiofixture;

// Qt Test class for the radio manager's start-up, refusal, suspend and resume, headset loss and
// return, quick quit and the stations-file notice, each driven through the simulated tuner and the
// recorded channel messages.
class TestRadioStartup : public QObject
{
    Q_OBJECT
private slots:
    // Qt runs init before every test function and before every data row, so each row begins from
    // the state resetAll leaves; cleanupTestCase runs it once more after the last test.
    void init() { resetAll(); }
    void cleanupTestCase() { resetAll(); }

    void startUpOpensTunerInOrderAndAnnounces();
    void startUpRefused_data();
    void startUpRefused();
    void unavailableNamesTheReason_data();
    void unavailableNamesTheReason();
    void suspendAndResume();
    void headsetMissingAfterStart_data();
    void headsetMissingAfterStart();
    void reopenedTunerKeepsTheUserMute_data();
    void reopenedTunerKeepsTheUserMute();
    void unreadableStationsAreNamedOnceAtStart_data();
    void unreadableStationsAreNamedOnceAtStart();
    void quickQuitSteps();
    void headsetBackWithFailingReopen_data();
    void headsetBackWithFailingReopen();
    void eventsThatLeaveAPlayingRadioPlaying_data();
    void eventsThatLeaveAPlayingRadioPlaying();
};

// Starts the radio and checks the exact order of tuner calls, the visible player screen and the
// two announcements on the recorded channels.
void TestRadioStartup::startUpOpensTunerInOrderAndAnnounces()
{
    // The volume written here is the one expected in radio_set_volume(3) below.
    testsupport::writeConfigFile("vesk_fmradio.cfg",
                                 "[FLEX]\nDeemphasis=75\nSNC=false\nDefaultInjection=true\n"
                                 "[SETTINGS]\nVolume=3\n");
    Recorder recorder({channels::Launcher, channels::Application});
    SimulatedTuner& tuner = SimulatedTuner::instance();
    FMRADIO_UI_Manager* manager = startRadio(false);
    QVERIFY(manager);
    // The audio path is read once before the open and again just before it is set, so the list
    // holds radio_get_audio_path() twice.
    QCOMPARE(tuner.calls(),
             QStringList({"radio_get_audio_path()", "radio_set_space(100)", "radio_init(87500,1,0,1,1)",
                          "radio_preset(87500,0)", "radio_mute(0)", "radio_set_volume(3)",
                          "radio_get_audio_path()", "radio_set_audio_path(0)"}));
    QVERIFY(manager->mainFrame() && manager->mainFrame()->isVisible());
    QVERIFY(manager->m_RadioActive);
    QVERIFY(manager->m_QuitOnQuickQuit);

    // The kill request's payload is compared as hex against a fixed value, and the launch must be
    // announced exactly once.
    QVERIFY(recorder.waitFor(channels::msg::AppLaunched));
    QVERIFY(recorder.waitFor(channels::msg::RequestKillApp));
    QCOMPARE(recorder.named(channels::msg::RequestKillApp).first().data.toHex(),
             QByteArray("5e2d7c4193b84f06a1c40d8e6b2f7a93"));
    QCOMPARE(recorder.named(channels::msg::AppLaunched).size(), 1);
}

// With audio held elsewhere no open is tried and no kill request goes out; two failed opens mean
// two radio_init calls and one kill request.
void TestRadioStartup::startUpRefused_data()
{
    QTest::addColumn<QByteArray>("tunerConfig");
    QTest::addColumn<int>("initCalls");
    QTest::addColumn<bool>("killRequested");
    QTest::newRow("audio held by another application")
        << QByteArray("[Tuner]\nAudioHeld=true\n") << 0 << false;
    QTest::newRow("tuner fails to open twice") << QByteArray("[Tuner]\nInitFailures=2\n") << 2 << true;
}

// Two codes can share one text: EACCES and EPERM both give the permission text, ENODEV and ENOENT
// the missing-device text, and 0 gives the generic one.
void TestRadioStartup::unavailableNamesTheReason_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("cause");
    QTest::addColumn<QString>("text");
    QTest::newRow("busy") << "en_GB" << EBUSY << "The receiver is busy: another program is using it.";
    QTest::newRow("not permitted") << "en_GB" << EACCES << "There is no permission to use the receiver.";
    QTest::newRow("gone") << "en_GB" << ENODEV << "The receiver is not there or has gone.";
    QTest::newRow("no reason given") << "en_GB" << 0 << "The tuner cannot be opened.";
    QTest::newRow("busy, German") << "de_DE" << EBUSY
                                  << "Der Empfänger ist belegt: ein anderes Programm benutzt ihn.";
    QTest::newRow("not permitted, German")
        << "de_DE" << EPERM << "Es fehlt die Berechtigung, den Empfänger zu benutzen.";
    QTest::newRow("no device, German")
        << "de_DE" << ENOENT << "Der Empfänger ist nicht da oder wurde entfernt.";
}

void TestRadioStartup::unavailableNamesTheReason()
{
    QFETCH(QString, locale);
    QFETCH(int, cause);
    QFETCH(QString, text);
    // The tuner fails to open, twice, for this reason: the notice names it,
    // not another audio application.
    SimulatedTuner::instance().failNextInits(2, cause);
    // The locale is installed only around startUp and set back to en_GB before any check, because
    // a failing QVERIFY returns at once and would otherwise leave German installed for later rows.
    vxInstallTranslations(QLocale(locale));
    const bool started = FMRADIO_UI_Manager::instance()->startUp();
    vxInstallTranslations(QLocale(QStringLiteral("en_GB")));
    QVERIFY(!started);
    // Exactly one notice is expected, and its text alone carries the reason.
    QCOMPARE(dialogs().size(), 1);
    QCOMPARE(dialogs().first().text, text);
}

// Takes its rows from startUpRefused_data and checks the notice, the number of opens and which
// messages were or were not sent.
void TestRadioStartup::startUpRefused()
{
    QFETCH(QByteArray, tunerConfig);
    QFETCH(int, initCalls);
    QFETCH(bool, killRequested);
    QVERIFY(testsupport::writeConfigFile("simulated-tuner.cfg", tunerConfig));
    // The tuner is reset only after the config file is written, the order this test keeps.
    SimulatedTuner::instance().reset();
    Recorder recorder({channels::Launcher, channels::Application});

    // The second before the second open is waited with the event loop
    // running: a timer due meanwhile fires between the two opens.
    QTimer probe;
    probe.setSingleShot(true);
    int initsWhenProbeFired = -1;
    connect(&probe, &QTimer::timeout, this,
            [&] { initsWhenProbeFired = SimulatedTuner::instance().calls().filter("radio_init(").size(); });
    // The probe runs only in the two-failure row; at 300 ms the first open has failed and the
    // one-second wait is still running, so the probe should count exactly one radio_init.
    if (initCalls == 2)
        probe.start(300);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!FMRADIO_UI_Manager::instance()->startUp());
    if (initCalls == 2) {
        // With two opens the start must take at least 1000 ms, the wait between them.
        QVERIFY2(clock.elapsed() >= 1000, "the second open waits one second");
        QCOMPARE(initsWhenProbeFired, 1);
    }

    QCOMPARE(dialogs().size(), 1);
    QCOMPARE(dialogs().first().title, QStringLiteral("Radio Unavailable"));
    // The row with no open (initCalls 0) is the audio-held one and gets the other-application
    // text; the two-failure row gets the generic text.
    QCOMPARE(dialogs().first().text, initCalls == 0
                                         ? QStringLiteral("While another audio application is running, radio "
                                                          "cannot be accessed.")
                                         : QStringLiteral("The tuner cannot be opened."));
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

// Drives suspend and resume through VxCustomEvent data values: 0 suspends, a low byte of 1
// resumes, and 1 or 2 on a playing radio does nothing.
void TestRadioStartup::suspendAndResume()
{
    testsupport::writeConfigFile("vesk_fmradio.cfg", "[SETTINGS]\nVolume=4\n");
    FMRADIO_UI_Manager* manager = startRadio();
    QVERIFY(manager);
    // The stored frequency 99000 is what the resume passes to radio_init and radio_preset.
    FMRADIO_DataManager::instance()->setFrequency(99000);
    QSignalSpy path(manager, &FMRADIO_UI_Manager::PathEnable);
    SimulatedTuner& tuner = SimulatedTuner::instance();
    // Calls are cleared so the suspend is checked on its own; a single PathEnable(false) is
    // expected.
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
    // On resume radio_standby() comes first, then the same open order as at start, with the stored
    // 99000 and Volume=4 from the config.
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

// Rows: headset plugged in while the notice is open (earpiece or loudspeaker), or still missing
// when it closes.
void TestRadioStartup::headsetMissingAfterStart_data()
{
    QTest::addColumn<bool>("pluggedWhileNoticeOpen");
    QTest::addColumn<bool>("loudspeaker");
    QTest::newRow("plugged in before the notice closes") << true << false;
    QTest::newRow("plugged in, loudspeaker chosen") << true << true;
    QTest::newRow("still missing") << false << false;
}

void TestRadioStartup::headsetMissingAfterStart()
{
    QFETCH(bool, pluggedWhileNoticeOpen);
    QFETCH(bool, loudspeaker);
    QVERIFY(testsupport::writeConfigFile("simulated-tuner.cfg", "[Tuner]\nHeadset=false\n"));
    // The popup hook runs while the notice is shown; it can plug the headset in before the notice
    // closes, and returning 1 closes it.
    resetAll([&](VxPopup&) {
        if (pluggedWhileNoticeOpen)
            SimulatedTuner::instance().setHeadsetPresent(true);
        return 1;
    });
    // The tuner config is written again after resetAll, so the missing headset is in force when
    // the tuner is reset and the radio starts.
    QVERIFY(testsupport::writeConfigFile("simulated-tuner.cfg", "[Tuner]\nHeadset=false\n"));
    if (loudspeaker)
        QVERIFY(testsupport::writeConfigFile("vesk_fmradio.cfg", "[SETTINGS]\nByLoudSpeaker=true\n"));
    SimulatedTuner::instance().reset();
    Recorder recorder({channels::Application});
    FMRADIO_UI_Manager* manager = startRadio(false);
    QVERIFY(manager);
    // The headset notice is waited for up to 3000 ms.
    QVERIFY(testsupport::waitFor([] { return !dialogs().isEmpty(); }, 3000));
    QCOMPARE(dialogs().first().title, QStringLiteral("Radio Unavailable"));
    QCOMPARE(dialogs().first().text, QStringLiteral("Please plug in radio headset to access the radio."));

    // With the headset back, the radio must not quit, the controls must come back, and the
    // selected path must follow the ByLoudSpeaker setting.
    if (pluggedWhileNoticeOpen) {
        QVERIFY(!manager->hasQuit());
        // Where the headset's coming reopens the tuner, that takes its second.
        QVERIFY(testsupport::waitFor([&] { return manager->mainFrame()->controlsEnabled(); }, 3000));
        QVERIFY(SimulatedTuner::instance().isOpen());
        // The tuner was opened without a path: the headset (or the chosen
        // loudspeaker) is selected now.
        QCOMPARE(SimulatedTuner::instance().selectedAudioPath(),
                 loudspeaker ? SimulatedTuner::LoudspeakerPath : SimulatedTuner::HeadsetPath);
    } else {
        // Still missing: the radio quits, announces AppQuit and closes the tuner.
        QVERIFY(manager->hasQuit());
        QVERIFY(recorder.waitFor(channels::msg::AppQuit));
        QVERIFY(SimulatedTuner::instance().calls().contains("radio_close()"));
    }
}

// The volume 0 row checks that a zero volume keeps the tuner muted whatever the mute key did.
void TestRadioStartup::reopenedTunerKeepsTheUserMute_data()
{
    QTest::addColumn<bool>("headsetBack"); // else a resume
    QTest::addColumn<bool>("muted");
    QTest::addColumn<int>("volume");
    QTest::newRow("resume, muted") << false << true << 4;
    QTest::newRow("resume, not muted") << false << false << 4;
    QTest::newRow("resume, muted at volume 0") << false << true << 0;
    QTest::newRow("headset back, muted") << true << true << 4;
    QTest::newRow("headset back, not muted") << true << false << 4;
}

void TestRadioStartup::reopenedTunerKeepsTheUserMute()
{
    QFETCH(bool, headsetBack);
    QFETCH(bool, muted);
    QFETCH(int, volume);
    // Volume is written per row so that radio_set_volume on reopen uses it.
    testsupport::writeConfigFile("vesk_fmradio.cfg",
                                 QStringLiteral("[SETTINGS]\nVolume=%1\n").arg(volume).toUtf8());
    FMRADIO_UI_Manager* manager = startRadio();
    QVERIFY(manager);
    SimulatedTuner& tuner = SimulatedTuner::instance();
    // Key 4169 is the mute key; one press and release mutes.
    if (muted) {
        sendKey(4169, 1);
        sendKey(4169, 2);
        settle();
    }
    // Muted is expected when the user muted or the volume is 0; for example, muted false at volume
    // 4 gives false.
    QCOMPARE(tuner.isMuted(), muted || volume == 0);

    // Two ways to reopen: the headset leaves and comes back, or a suspend (0) followed by a resume
    // (1).
    if (headsetBack) {
        tuner.setHeadsetPresent(false);
        QVERIFY(testsupport::waitFor([&] { return !manager->m_RadioActive; }));
        tuner.setHeadsetPresent(true);
    } else {
        QCoreApplication::postEvent(qApp, new VxCustomEvent(0));
        QVERIFY(testsupport::waitFor([&] { return !manager->m_RadioActive; }));
        QCoreApplication::postEvent(qApp, new VxCustomEvent(1));
    }
    // A reopen may take up to 5000 ms; the mute state must survive it unchanged.
    QVERIFY(testsupport::waitFor(
        [&] { return manager->m_RadioActive && tuner.isOpen() && !tuner.isStandby(); }, 5000));
    QCOMPARE(tuner.isMuted(), muted || volume == 0);

    // One press of the mute key is enough to change it.
    sendKey(4169, 1);
    sendKey(4169, 2);
    settle();
    // One more press toggles: muted at volume 4 becomes unmuted, unmuted becomes muted, and volume
    // 0 stays muted either way.
    QCOMPARE(tuner.isMuted(), volume == 0 || !muted);
}

// Rows: a file that is not a database, a store whose user_version 99 is newer than expected, and a
// readable store.
void TestRadioStartup::unreadableStationsAreNamedOnceAtStart_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::newRow("not a database") << QByteArray("garbage");
    QTest::newRow("newer schema") << QByteArray("newer");
    QTest::newRow("readable") << QByteArray("good");
}

void TestRadioStartup::unreadableStationsAreNamedOnceAtStart()
{
    QFETCH(QByteArray, kind);
    const QString path = storefixture::dbPath();
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    // The garbage file is 4096 bytes of 'x'; the other two start from a store created and closed
    // by the store fixture.
    if (kind == "garbage") {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
    } else {
        storefixture::loadStore();
        storefixture::quitStore();
        if (kind == "newer")
            QVERIFY(storefixture::sql("PRAGMA user_version = 99"));
    }
    // The file's bytes are kept to check afterwards that quitting leaves them untouched.
    const QByteArray before = storefixture::fileBytes(path);

    // The notice waits for no one: when it shows, the tuner is open and the
    // start has been announced.
    Recorder recorder({channels::Application});
    int initsAtNotice = -1;
    bool launchedAtNotice = false;
    // The hook records the notice, counts the opens done so far and waits up to 3000 ms for
    // AppLaunched inside the notice, which proves both already happened.
    VxPopup::setExecHook([&](VxPopup& popup) {
        dialogs().append({popup.title(), popup.instructText(), popup.titleIconName()});
        initsAtNotice = SimulatedTuner::instance().calls().filter("radio_init(").size();
        launchedAtNotice = recorder.waitFor(channels::msg::AppLaunched, 1, 3000);
        return 1;
    });
    FMRADIO_UI_Manager* manager = startRadio();
    QVERIFY(manager);
    QVERIFY(manager->m_RadioActive);
    const QList<DialogSeen> notices = dialogs();
    // A readable store must show no notice at all.
    if (kind == "good") {
        QVERIFY(notices.isEmpty());
        return;
    }
    QCOMPARE(notices.size(), 1);
    QCOMPARE(notices.first().title, QStringLiteral("Stations Not Loaded"));
    QString text = notices.first().text;
    text.remove(QChar(0x200b)); // the break opportunities in the path
    QVERIFY2(text.contains(path), qPrintable(text));
    QCOMPARE(notices.first().icon, QStringLiteral("error_pop.gif"));
    // One open by the time the notice shows means the tuner was opened before the notice.
    QCOMPARE(initsAtNotice, 1);
    QVERIFY(launchedAtNotice);
    // Deleting the manager quits the radio; the unreadable file must come out byte for byte as it
    // was.
    delete manager; // quits: the file stays as it was
    QCOMPARE(storefixture::fileBytes(path), before);
}

// Row 1 resumes a playing radio, row 2 resumes after a headset reopen, row 3 posts a plain QEvent
// of StandbyType rather than a VxCustomEvent.
void TestRadioStartup::eventsThatLeaveAPlayingRadioPlaying_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("resume while playing") << 1;
    QTest::newRow("resume after the headset reopened the tuner") << 2;
    QTest::newRow("a plain event numbered 1000") << 3;
}

void TestRadioStartup::eventsThatLeaveAPlayingRadioPlaying()
{
    QFETCH(int, kind);
    FMRADIO_UI_Manager* manager = startRadio();
    QVERIFY(manager);
    SimulatedTuner& tuner = SimulatedTuner::instance();
    // Row 2 first loses the headset and gets it back, waiting up to 5000 ms for the reopen.
    if (kind == 2) {
        tuner.setHeadsetPresent(false);
        QVERIFY(testsupport::waitFor([&] { return !manager->m_RadioActive; }));
        tuner.setHeadsetPresent(true);
        QVERIFY(testsupport::waitFor([&] { return manager->m_RadioActive; }, 5000));
    }
    tuner.clearCalls();
    if (kind == 3)
        QCoreApplication::postEvent(qApp, new QEvent(VxCustomEvent::StandbyType));
    else
        QCoreApplication::postEvent(qApp, new VxCustomEvent(1));
    QCoreApplication::processEvents();
    settle();
    // On failure the message lists every tuner call made.
    QVERIFY2(!tuner.calls().contains("radio_standby()"), qPrintable(tuner.calls().join(' ')));
    QVERIFY(tuner.isOpen() && !tuner.isStandby());
    QVERIFY(manager->m_RadioActive);
    QVERIFY(manager->mainFrame()->controlsEnabled());
}

// Checks both outcomes of quickQuit() on the framework channel: closing only the player screen, or
// ending the radio.
void TestRadioStartup::quickQuitSteps()
{
    const QString framework = VxApplication::frameworkChannel();
    Recorder recorder({channels::Application});
    FMRADIO_UI_Manager* manager = startRadio();
    QVERIFY(manager);
    FMRADIO_DataManager::instance()->setFrequency(99000);
    SimulatedTuner& tuner = SimulatedTuner::instance();

    // After Hide: the quick quit only closes the player screen.
    manager->m_QuitOnQuickQuit = false;
    QCopChannel::send(framework, QStringLiteral("quickQuit()"));
    QVERIFY(testsupport::waitFor([&] { return !manager->mainFrame(); }));
    QVERIFY(!manager->hasQuit());
    QVERIFY(manager->m_QuitOnQuickQuit);
    QVERIFY(tuner.isOpen() && !tuner.isStandby());

    // A raise builds a new player screen.
    QCopChannel::send(framework, QStringLiteral("raise()"));
    QVERIFY(testsupport::waitFor([&] { return manager->mainFrame() && manager->mainFrame()->isVisible(); }));
    QVERIFY(QTest::qWaitForWindowActive(manager->mainFrame()));
    QCOMPARE(manager->mainFrame()->frequencyText(), QStringLiteral("99.0 FM"));

    // With a window active the quick quit ends the radio: "FMRADIO app quit"
    // goes out before the quit and once more from it, and the bands are saved.
    QCopChannel::send(framework, QStringLiteral("quickQuit()"));
    QVERIFY(testsupport::waitFor([&] { return manager->hasQuit(); }));
    QVERIFY(recorder.waitFor(channels::msg::AppQuit, 2));
    // The 200 ms wait lets any extra AppQuit arrive, so exactly two must be counted.
    QTest::qWait(200);
    QCOMPARE(recorder.named(channels::msg::AppQuit).size(), 2);
    QVERIFY(tuner.calls().contains("radio_close()"));
    // The band table's lastfreq holds the frequency set before the quit.
    QCOMPARE(storefixture::rows("SELECT lastfreq FROM FMRADIO_BAND_TABLE_9 ORDER BY UID").value(0),
             QStringList{"99000"});
}

// One failure gives a second open that works; two failures leave the radio suspended after two
// opens.
void TestRadioStartup::headsetBackWithFailingReopen_data()
{
    QTest::addColumn<int>("failures");
    QTest::newRow("first reopen fails, the second works") << 1;
    QTest::newRow("both fail: stays suspended") << 2;
}

// Checks that the headset's return retries a failing reopen once and leaves the radio active or
// suspended by the outcome.
void TestRadioStartup::headsetBackWithFailingReopen()
{
    QFETCH(int, failures);
    FMRADIO_UI_Manager* manager = startRadio();
    QVERIFY(manager);
    SimulatedTuner& tuner = SimulatedTuner::instance();
    tuner.setHeadsetPresent(false);
    QVERIFY(testsupport::waitFor([&] { return !manager->m_RadioActive; }));
    tuner.clearCalls();
    tuner.failNextInits(failures);
    // The waits before the opens keep the event loop running: a timer due
    // meanwhile fires before the first open.
    QTimer probe;
    probe.setSingleShot(true);
    int initsWhenProbeFired = -1;
    connect(&probe, &QTimer::timeout, this,
            [&] { initsWhenProbeFired = tuner.calls().filter("radio_init(").size(); });
    tuner.setHeadsetPresent(true);
    // The probe fires at 400 ms, before the first open, so it must count zero radio_init calls.
    probe.start(400);
    // Both opens must happen within 6000 ms, and the 200 ms after them must bring no third.
    QVERIFY(testsupport::waitFor([&] { return tuner.calls().filter("radio_init(").size() == 2; }, 6000));
    QCOMPARE(initsWhenProbeFired, 0);
    QTest::qWait(200);
    QCOMPARE(tuner.calls().filter("radio_init(").size(), 2);
    // Only one failure leaves the second open working, so the radio, its controls and the tuner
    // follow that.
    const bool reopened = failures < 2;
    QCOMPARE(manager->m_RadioActive, reopened);
    QCOMPARE(manager->mainFrame()->controlsEnabled(), reopened);
    QCOMPARE(tuner.isStandby(), !reopened);

    tuner.clearCalls();
    sendKey(4172, 1); // a step up
    sendKey(4172, 2);
    settle();
    // A step up presets the tuner only when the reopen worked.
    QCOMPARE(tuner.calls().filter("radio_preset(").size(), reopened ? 1 : 0);
}

RADIO_TEST_MAIN(TestRadioStartup)
#include "tst_radiostartup.moc"
