// SPDX-License-Identifier: GPL-3.0-or-later
// The remote control and the sleep timer on a radio running in this process,
// commanded by real second starts of the program (and dbus-send) over the
// test's private bus: a command taken ends the second start with status 0, a
// refused one with status 1 and one line saying why; the sleep timer set
// from the command line and from the options menu shows its time left, in
// English and German, and keeps running while the player is hidden.
#include "app/fmradio_application.h"
#include "app/remotecommands.h"
#include "desktop/remotecontrol.h"
#include "platform/toolkit/dialogs/vxpopup.h"
#include "platform/toolkit/dialogs/vxsingleselectdlg.h"
#include "platform/toolkit/lists/vxlistbox.h"
#include "platform/toolkit/lists/vxlistboxitem.h"
#include "platform/toolkit/lists/vxoptionsmenu.h"
#include "platform/toolkit/text/vxtext.h"
#include "radio/fmradio_ui_manager.h"
#include "tests/common/testsupport.h"
#include "tests/ui/player/playerfixture.h"
#include "ui/player/fmradio_ui_mainframe.h"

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

// Answers the sleep timer's chooser with row `row` and records its rows.
void answerChooser(int row, QStringList* rows)
{
    VxPopup::setExecHook([row, rows](VxPopup& dlg) {
        auto* chooser = qobject_cast<VxSingleSelectDlg*>(&dlg);
        if (!chooser)
            return 1;
        VxListBox* list = chooser->getListBox();
        rows->clear();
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

    // A plain second start raises the player.
    frame->showMinimized();
    QTRY_VERIFY(frame->isMinimized());
    ended = secondStart({});
    QCOMPARE(ended.status, 0);
    QCOMPARE(ended.err, QString());
    QTRY_VERIFY(!frame->isMinimized());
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
    answerChooser(row, &seen);
    QVERIFY(openOptions(frame));
    QCOMPARE(frame->optionsMenuWidget()->text(FMRADIO_UI_MainFrame::ItemSleepTimer), item);
    QVERIFY(choose(frame->optionsMenuWidget(), FMRADIO_UI_MainFrame::ItemSleepTimer));
    QCOMPARE(seen, rows);
    QVERIFY2(QRegularExpression("^" + shown + "$").match(frame->sleepText()).hasMatch(),
             qPrintable(frame->sleepText()));

    // "Off" cancels it.
    answerChooser(rows.size() - 1, &seen);
    QVERIFY(openOptions(frame));
    QVERIFY(choose(frame->optionsMenuWidget(), FMRADIO_UI_MainFrame::ItemSleepTimer));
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
