// SPDX-License-Identifier: GPL-3.0-or-later
// The remote control and the sleep timer on a radio running in this process,
// commanded by real second starts of the program (and dbus-send) over the
// test's private bus: a command taken ends the second start with status 0, a
// refused one with status 1 and one line saying why; the sleep timer set
// from the command line and from the options menu shows its time left, in
// English and German, and keeps running while the player is hidden;
// recording, auto-store and preset files asked for from the command line.
#include "app/fmradio_application.h"
#include "app/remotecommands.h"
#include "desktop/remotecontrol.h"
#include "platform/messaging/qcopchannel.h"
#include "platform/toolkit/app/vxapplication.h"
#include "platform/toolkit/dialogs/vxpopup.h"
#include "platform/toolkit/dialogs/vxsingleselectdlg.h"
#include "platform/toolkit/lists/vxlistbox.h"
#include "platform/toolkit/lists/vxlistboxitem.h"
#include "platform/toolkit/lists/vxoptionsmenu.h"
#include "platform/toolkit/text/vxtext.h"
#include "platform/tuner/simulated/simulatedtuner.h"
#include "platform/tuner/simulated/stationsound.h"
#include "radio/fmradio_ui_manager.h"
#include "store/fmradio_datamanager.h"
#include "tests/common/soundfile.h"
#include "tests/common/testsupport.h"
#include "tests/ui/player/playerfixture.h"
#include "ui/player/fmradio_ui_mainframe.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

using namespace playerfixture;

namespace {

struct Ended
{
    int status = -1;
    QString err;
};

// Runs a program to its end with this process's event loop running (the
// radio it talks to is this process).
Ended runProgram(const QString& program, const QStringList& args, const QStringList& env = {})
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& pair : env)
        environment.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
    process.setProcessEnvironment(environment);
    process.start(program, args);
    if (!testsupport::waitFor([&] { return process.state() == QProcess::NotRunning; }, 20000)) {
        process.kill();
        process.waitForFinished(3000);
        return {};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardError())};
}

Ended secondStart(const QStringList& args, const QStringList& env = {})
{
    return runProgram(testsupport::builtProgram(QStringLiteral("fmradio")), args, env);
}

// Answers the sleep timer's chooser with row `row` and records its rows and
// the row it checked and showed as current when it opened.
void answerChooser(int row, QStringList* rows, int* checked)
{
    VxPopup::setExecHook([row, rows, checked](VxPopup& dlg) {
        auto* chooser = qobject_cast<VxSingleSelectDlg*>(&dlg);
        if (!chooser)
            return 1;
        VxListBox* list = chooser->getListBox();
        rows->clear();
        *checked = list->checkedItem() == list->currentItem() ? list->checkedItem() : -2;
        for (int i = 0; i < list->count(); ++i)
            *rows << list->item(i)->subItemText(0);
        list->setCurrentItem(row);
        return 1;
    });
}

} // namespace

class TestRemoteControl : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void commandsFromASecondStart();
    void unknownCommandIsRefusedByName();
    void recordAutoStoreAndPresetFiles();
    void menuSetsAndCancelsTheTimer_data();
    void menuSetsAndCancelsTheTimer();
    void timerRunsOnWhileThePlayerIsHidden();

private:
    std::unique_ptr<RemoteControl> m_remote;
};

void TestRemoteControl::initTestCase()
{
    auto* app = static_cast<FMRADIO_Application*>(QCoreApplication::instance());
    QCOMPARE(app->claimInstanceName(), VxApplication::InstanceClaim::Claimed);
}

void TestRemoteControl::init()
{
    resetAll();
    vxInstallTranslations(QLocale(QStringLiteral("en_GB")));
    QVERIFY(startRadio());
    m_remote = std::make_unique<RemoteControl>();
    addRadioCommands(m_remote.get(), static_cast<FMRADIO_Application*>(QCoreApplication::instance()),
                     manager());
    QVERIFY(m_remote->publish());
    m_remote->setReady();
}

void TestRemoteControl::cleanup()
{
    m_remote.reset();
    endRadio();
}

void TestRemoteControl::commandsFromASecondStart()
{
    FMRADIO_UI_MainFrame* frame = manager()->mainFrame();
    QCOMPARE(frame->sleepText(), QString());

    // Taken: status 0, nothing said; the player shows the time left.
    Ended ended = secondStart({QStringLiteral("--sleep=30")});
    QCOMPARE(ended.status, 0);
    QCOMPARE(ended.err, QString());
    QVERIFY2(
        QRegularExpression(QStringLiteral("^Off in (30:00|29:5\\d)$")).match(frame->sleepText()).hasMatch(),
        qPrintable(frame->sleepText()));
    const int left = manager()->sleepSecondsLeft();
    QVERIFY(left > 29 * 60 && left <= 30 * 60);
    // It counts down.
    const QString shown = frame->sleepText();
    QTRY_VERIFY_WITH_TIMEOUT(frame->sleepText() != shown, 2500);

    // A new time replaces the old one, whatever the activation token.
    ended = secondStart(
        {QStringLiteral("--sleep"), QStringLiteral("90")},
        {QStringLiteral("XDG_ACTIVATION_TOKEN=test-token"), QStringLiteral("DESKTOP_STARTUP_ID=x")});
    QCOMPARE(ended.status, 0);
    QVERIFY2(frame->sleepText().startsWith(QStringLiteral("Off in 1:29:5")) ||
                 frame->sleepText() == QStringLiteral("Off in 1:30:00"),
             qPrintable(frame->sleepText()));

    // Cancelled; cancelling again is refused with one line and status 1.
    ended = secondStart({QStringLiteral("--sleep=0")});
    QCOMPARE(ended.status, 0);
    QCOMPARE(frame->sleepText(), QString());
    QCOMPARE(manager()->sleepSecondsLeft(), 0);
    ended = secondStart({QStringLiteral("--sleep=0")});
    QCOMPARE(ended.status, 1);
    QCOMPARE(ended.err, QStringLiteral("fmradio: no sleep timer is set\n"));

    // A bad value never reaches the radio: the second start's own refusal.
    ended = secondStart({QStringLiteral("--sleep=1441")});
    QCOMPARE(ended.status, 2);
    QVERIFY(ended.err.contains(QStringLiteral("0 to 1440")));
    QCOMPARE(manager()->sleepSecondsLeft(), 0);

    // A plain second start raises the player, and says so on the
    // framework's channel too, for the window management that listens there.
    QCopChannel framework(VxApplication::frameworkChannel());
    QStringList heard;
    connect(&framework, &QCopChannel::received, this, [&heard](const QByteArray& message, const QByteArray&) {
        heard << QString::fromLatin1(message);
    });
    frame->showMinimized();
    QTRY_VERIFY(frame->isMinimized());
    ended = secondStart({});
    QCOMPARE(ended.status, 0);
    QCOMPARE(ended.err, QString());
    QTRY_VERIFY(!frame->isMinimized());
    QTRY_COMPARE(heard, QStringList{QStringLiteral("raise()")});

    // Without a display, commands still reach the radio.
    ended = secondStart({QStringLiteral("--sleep=5")},
                        {QStringLiteral("DISPLAY="), QStringLiteral("WAYLAND_DISPLAY="),
                         QStringLiteral("QT_QPA_PLATFORM=xcb")});
    QCOMPARE(ended.err, QString());
    QCOMPARE(ended.status, 0);
    QCOMPARE(manager()->sleepMinutes(), 5);
    QVERIFY(!manager()->hasQuit());
}

void TestRemoteControl::unknownCommandIsRefusedByName()
{
    const Ended ended = runProgram(
        QStringLiteral("dbus-send"),
        {"--session", "--print-reply", "--dest=org.vesk.FMRADIO", RemoteControl::objectPath(),
         RemoteControl::interfaceName() + QStringLiteral(".Command"), "string:bogus", "string:", "string:"});
    QCOMPARE(ended.status, 1);
    QCOMPARE(ended.err.trimmed(),
             QStringLiteral("Error org.vesk.FMRADIO.Remote.Refused: unknown command 'bogus'"));
    // A malformed value for a known command names the value.
    QString why;
    QVERIFY(!m_remote->run(QStringLiteral("sleep"), QStringLiteral("soon"), &why));
    QCOMPARE(why, QStringLiteral("the sleep timer takes whole minutes, not 'soon'"));
    QCOMPARE(manager()->sleepSecondsLeft(), 0);
}

void TestRemoteControl::recordAutoStoreAndPresetFiles()
{
    // Two stations the simulated tuner gives with their names; the radio
    // plays the first, where a fresh radio starts.
    SimulatedTuner& tuner = SimulatedTuner::instance();
    tuner.setStations({{87500, 80}, {96700, 70}});
    tuner.setStationRds(87500, "JAZZ FM");
    tuner.setStationRds(96700, "NEWS 96");
    FMRADIO_DataManager* store = FMRADIO_DataManager::instance();
    const int bands = store->totalBand;

    // Recording: taken, then ended; ending it again is refused.
    Ended ended = secondStart({QStringLiteral("--record")});
    QCOMPARE(ended.err, QString());
    QCOMPARE(ended.status, 0);
    QVERIFY(manager()->isRecording());
    QTest::qWait(1500);
    ended = secondStart({QStringLiteral("--stop-recording")});
    QCOMPARE(ended.status, 0);
    QVERIFY(!manager()->isRecording());
    ended = secondStart({QStringLiteral("--stop-recording")});
    QCOMPARE(ended.status, 1);
    QCOMPARE(ended.err, QStringLiteral("fmradio: not recording\n"));
    const SoundFile file = SoundFile::read(manager()->recordingPath());
    QVERIFY2(file.ok, qPrintable(file.error));
    QVERIFY2(file.seconds() > 1.0, qPrintable(QString::number(file.seconds())));
    const auto notes = StationSound::notesFor(87500);
    QVERIFY(file.toneAmplitude(notes.first) + file.toneAmplitude(notes.second) > 0.3);

    // Auto-store: a new band with both stations, named from RDS.
    ended = secondStart({QStringLiteral("--auto-store")});
    QCOMPARE(ended.err, QString());
    QCOMPARE(ended.status, 0);
    QVERIFY(testsupport::waitFor([] { return !manager()->autoStoreRunning(); }, 60000));
    QCOMPARE(int(store->totalBand), bands + 1);
    const FMRADIO_Band* autoBand = store->band(bands);
    QVERIFY(autoBand);
    QCOMPARE(autoBand->name, QStringLiteral("Auto"));
    QCOMPARE(int(autoBand->presets.size()), 2);
    QCOMPARE(autoBand->presets[0]->name, QStringLiteral("JAZZ FM"));
    QCOMPARE(autoBand->presets[1]->name, QStringLiteral("NEWS 96"));

    // Preset files: the running radio writes and reads them itself, by the
    // path the second start gives from its own folder.
    const QString folder = QDir::tempPath() + QStringLiteral("/remote-presets");
    QDir(folder).removeRecursively();
    QVERIFY(QDir().mkpath(folder));
    ended = runProgram(
        QStringLiteral("sh"),
        {QStringLiteral("-c"), QStringLiteral("cd '%1' && '%2' --export-presets=out.csv")
                                   .arg(folder, testsupport::builtProgram(QStringLiteral("fmradio")))});
    QCOMPARE(ended.err, QString());
    QCOMPARE(ended.status, 0);
    QFile out(folder + QStringLiteral("/out.csv"));
    QVERIFY(out.open(QIODevice::ReadOnly));
    const QByteArray csv = out.readAll();
    QVERIFY2(csv.startsWith("band,slot,frequency_khz,name\r\n"), csv.constData());
    QVERIFY2(csv.contains("Auto,1,87500,JAZZ FM\r\n") && csv.contains("Auto,2,96700,NEWS 96\r\n"),
             csv.constData());

    ended = secondStart({QStringLiteral("--import-presets=%1/out.csv").arg(folder)});
    QCOMPARE(ended.err, QString());
    QCOMPARE(ended.status, 0);
    QCOMPARE(int(store->totalBand), bands + 2);
    QCOMPARE(store->band(bands + 1)->name, QStringLiteral("Auto (2)"));
    QCOMPARE(int(store->band(bands + 1)->presets.size()), 2);

    // A malformed file is refused with its line, and nothing changes; the
    // refusal is the one line said (a few times over: what else went wrong
    // came by chance at the second start's end).
    QFile bad(folder + QStringLiteral("/bad.csv"));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("band,slot,frequency_khz,name\nCar,10,96700,X\n");
    bad.close();
    for (int round = 0; round < 4; ++round) {
        ended = secondStart({QStringLiteral("--import-presets=%1").arg(bad.fileName())});
        QCOMPARE(ended.status, 1);
        QVERIFY2(ended.err.startsWith(QStringLiteral("fmradio: ")) &&
                     ended.err.contains(QStringLiteral("line 2")) && ended.err.count(QLatin1Char('\n')) == 1,
                 qPrintable(ended.err));
    }
    QCOMPARE(int(store->totalBand), bands + 2);
    QDir(folder).removeRecursively();
}

void TestRemoteControl::menuSetsAndCancelsTheTimer_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("shown");
    const QStringList english{"15 minutes", "30 minutes", "60 minutes", "90 minutes", "Off"};
    const QStringList german{"15 Minuten", "30 Minuten", "60 Minuten", "90 Minuten", "Aus"};
    QTest::newRow("15 minutes") << "en_GB" << 0 << "Sleep Timer" << english << "Off in 1[45]:\\d\\d";
    QTest::newRow("90 minutes") << "en_GB" << 3 << "Sleep Timer" << english << "Off in 1:(30:00|29:5\\d)";
    QTest::newRow("German, 60 minutes")
        << "de_DE" << 2 << "Ausschalttimer" << german << "Aus in (1:00:00|59:5\\d)";
}

void TestRemoteControl::menuSetsAndCancelsTheTimer()
{
    QFETCH(QString, locale);
    QFETCH(int, row);
    QFETCH(QString, item);
    QFETCH(QStringList, rows);
    QFETCH(QString, shown);
    // The player is made again in the locale's texts.
    endRadio();
    resetAll();
    vxInstallTranslations(QLocale(locale));
    FMRADIO_UI_MainFrame* frame = startRadio();
    QVERIFY(frame);

    QStringList seen;
    int checked = -1;
    answerChooser(row, &seen, &checked);
    QVERIFY(openOptions(frame));
    QCOMPARE(frame->optionsMenuWidget()->text(FMRADIO_UI_MainFrame::ItemSleepTimer), item);
    QVERIFY(choose(frame->optionsMenuWidget(), FMRADIO_UI_MainFrame::ItemSleepTimer));
    QCOMPARE(seen, rows);
    QCOMPARE(checked, rows.size() - 1); // no timer yet: "Off"
    QVERIFY2(QRegularExpression("^" + shown + "$").match(frame->sleepText()).hasMatch(),
             qPrintable(frame->sleepText()));

    // The chooser marks the time set; "Off" cancels it.
    answerChooser(rows.size() - 1, &seen, &checked);
    QVERIFY(openOptions(frame));
    QVERIFY(choose(frame->optionsMenuWidget(), FMRADIO_UI_MainFrame::ItemSleepTimer));
    QCOMPARE(checked, row);
    QCOMPARE(frame->sleepText(), QString());
    QCOMPARE(manager()->sleepSecondsLeft(), 0);
}

void TestRemoteControl::timerRunsOnWhileThePlayerIsHidden()
{
    QString why;
    QVERIFY(manager()->setSleepTimer(15, &why));
    // Hide, then the framework's quick quit closes the hidden player.
    FMRADIO_UI_MainFrame* frame = manager()->mainFrame();
    QVERIFY(openOptions(frame));
    QVERIFY(choose(frame->optionsMenuWidget(), FMRADIO_UI_MainFrame::ItemHide));
    static_cast<FMRADIO_Application*>(QCoreApplication::instance())->slotQuickQuit();
    QTRY_VERIFY(!manager()->mainFrame());
    const int left = manager()->sleepSecondsLeft();
    QTRY_VERIFY_WITH_TIMEOUT(manager()->sleepSecondsLeft() < left, 2500);
    QVERIFY(!manager()->hasQuit());

    // A second start brings a new player back, showing the time left.
    const Ended ended = secondStart({});
    QCOMPARE(ended.status, 0);
    QTRY_VERIFY(manager()->mainFrame());
    QVERIFY2(manager()->mainFrame()->sleepText().startsWith(QStringLiteral("Off in 14:")),
             qPrintable(manager()->mainFrame()->sleepText()));
}

int main(int argc, char** argv)
{
    FMRADIO_Application app(argc, argv);
    TestRemoteControl test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_remotecontrol.moc"
