// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/messaging/keychannel.h"
#include "platform/messaging/payload.h"
#include "platform/messaging/qcopchannel.h"
#include "platform/toolkit/app/vxapplication.h"
#include "platform/toolkit/app/vxcustomevent.h"
#include "tests/common/testsupport.h"
#include "tests/platform/power/fakesystembus.h"

#include <QDataStream>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include <csignal>

using testsupport::waitFor;

namespace {

// The application object of this test: records what the framework asks of
// the program instead of quitting.
class RecordingApp : public VxApplication
{
public:
    using VxApplication::VxApplication;

    // Counts quick-quit requests instead of quitting, so the test program keeps running.
    void slotQuickQuit() override { ++quickQuits; }

    // Standby events are recorded and consumed. Every other event goes to VxApplication as usual.
    bool event(QEvent* e) override
    {
        if (e->type() != VxCustomEvent::StandbyType)
            return VxApplication::event(e);
        standby.append(static_cast<VxCustomEvent*>(e)->data());
        return true;
    }

    int quickQuits = 0;
    // Standby values in order of arrival. 77 is used by the tests as a marker.
    QList<int> standby;
};

// Valid only because main() creates a RecordingApp as the application object.
RecordingApp* recorder()
{
    return static_cast<RecordingApp*>(qApp);
}

// Prepares the stream with payload::prepare(), as the key channel reader does, before writing the
// value. intPayload(77) is the marker the tests send.
QByteArray intPayload(qint32 value)
{
    QByteArray data;
    QDataStream stream(&data, QIODevice::WriteOnly);
    payload::prepare(stream);
    stream << value;
    return data;
}

// Records presses as positive and releases as negative key codes. For example, a click on A gives
// {Key_A, -Key_A}.
class KeyRecorder : public QWidget
{
public:
    QList<int> keys;

protected:
    void keyPressEvent(QKeyEvent* e) override { keys.append(e->key()); }
    void keyReleaseEvent(QKeyEvent* e) override { keys.append(-e->key()); }
};

// Starts the helper program and waits for its "ready".
bool startHelper(QProcess& process, const QString& mode)
{
    process.start(QStringLiteral(FRAMEWORK_HELPER), {mode});
    if (!process.waitForStarted(5000))
        return false;
    // Each check consumes one line, so output before "ready" is skipped.
    return waitFor([&] { return process.canReadLine() && process.readLine().trimmed() == "ready"; }, 10000);
}

} // namespace

class TestFramework : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void frameworkRequests_data();
    void frameworkRequests();
    void hardKeysArePublished_data();
    void hardKeysArePublished();
    void sigtermReachesEventLoop();
    void secondStartRaisesFirst();
    void singleInstanceWithoutSessionBus();
    void sleepNoticesBecomeStandbyEvents();
};

void TestFramework::initTestCase()
{
    // The bus takes the channel's subscription in its own time: until a probe
    // comes back, a message sent now could pass by unseen.
    RecordingApp* app = recorder();
    // Each try sends the marker and waits 200 ms for it. It tries again until 10 s have passed.
    QVERIFY(waitFor(
        [&] {
            QCopChannel::send(VxApplication::frameworkChannel(), "standby(int)", intPayload(77));
            return waitFor([&] { return app->standby.contains(77); }, 200);
        },
        10000));
}

void TestFramework::frameworkRequests_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QList<int>>("standby");
    QTest::addColumn<int>("quickQuits");
    QTest::addColumn<int>("raises");
    QTest::newRow("standby 0") << "standby(int)" << intPayload(0) << QList<int>{0} << 0 << 0;
    QTest::newRow("standby 1") << "standby(int)" << intPayload(1) << QList<int>{1} << 0 << 0;
    // Two bytes are too short for a qint32. Nothing is recorded, and the warning set up in
    // frameworkRequests() is expected.
    QTest::newRow("short standby") << "standby(int)" << QByteArray("\0\1", 2) << QList<int>{} << 0 << 0;
    QTest::newRow("quick quit") << "quickQuit()" << QByteArray() << QList<int>{} << 1 << 0;
    QTest::newRow("raise") << "raise()" << QByteArray() << QList<int>{} << 0 << 1;
    // A different signature is ignored, even when it carries an int.
    QTest::newRow("other message") << "standby()" << intPayload(0) << QList<int>{} << 0 << 0;
}

void TestFramework::frameworkRequests()
{
    QFETCH(QString, message);
    QFETCH(QByteArray, data);
    QFETCH(QList<int>, standby);
    QFETCH(int, quickQuits);
    QFETCH(int, raises);
    RecordingApp* app = recorder();
    app->standby.clear();
    app->quickQuits = 0;
    QSignalSpy raised(app, &VxApplication::signalRaise);
    // Only the short-standby row has two bytes of data.
    if (data.size() == 2)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("standby\\(int\\).*shorter"));

    QVERIFY(QCopChannel::send(VxApplication::frameworkChannel(), message, data));
    // Messages arrive in order: once this one is handled, so is the one above.
    QVERIFY(QCopChannel::send(VxApplication::frameworkChannel(), "standby(int)", intPayload(77)));
    QVERIFY(waitFor([&] { return app->standby.contains(77); }));

    // The marker has to come last, after whatever the row's message produced.
    QCOMPARE(app->standby, standby + QList<int>{77});
    QCOMPARE(app->quickQuits, quickQuits);
    QCOMPARE(raised.size(), raises);
}

void TestFramework::hardKeysArePublished_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("code");
    QTest::newRow("F12: seek up") << int(Qt::Key_F12) << 4172;
    // Two different keys publish the same code.
    QTest::newRow("Media Next: seek up") << int(Qt::Key_MediaNext) << 4172;
    QTest::newRow("F11: seek down") << int(Qt::Key_F11) << 4171;
    QTest::newRow("Page Up: volume up") << int(Qt::Key_PageUp) << 4118;
    QTest::newRow("Volume Down: volume down") << int(Qt::Key_VolumeDown) << 4119;
    QTest::newRow("F9: mute") << int(Qt::Key_F9) << 4169;
}

void TestFramework::hardKeysArePublished()
{
    QFETCH(int, key);
    QFETCH(int, code);
    QList<QPair<int, int>> published;
    QCopChannel keyChannel(UTIL_GetKeyEventChannel());
    connect(&keyChannel, &QCopChannel::received, this,
            [&](const QByteArray& message, const QByteArray& data) {
                QDataStream stream(data);
                payload::prepare(stream);
                // Zero start values and the status check keep a malformed payload from being
                // appended.
                qint32 c = 0, type = 0;
                stream >> c >> type;
                if (message == "keyMsg(int,int)" && stream.status() == QDataStream::Ok)
                    published.append({c, type});
            });
    KeyRecorder window;
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // An ordinary key is the window's and publishes nothing.
    QTest::keyClick(&window, Qt::Key_A);
    QCOMPARE(window.keys, (QList<int>{Qt::Key_A, -Qt::Key_A}));

    const auto k = Qt::Key(key);
    QTest::keyPress(&window, k);
    // Each repeat is a release and press pair with the auto-repeat flag set.
    for (int i = 0; i < 2; ++i) { // a held key, as the window system repeats it
        QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier, QString(), true);
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(&window, &release);
        QApplication::sendEvent(&window, &press);
    }
    QTest::keyRelease(&window, k);

    QVERIFY(waitFor([&] { return published.size() >= 4; }));
    // The pause gives any extra message time to arrive before the comparison.
    QTest::qWait(50); // nothing more may follow
    // Six key events give four messages: one for the first press, one for each repeated pair and
    // one for the final release.
    const QList<QPair<int, int>> expected{{code, 1}, {code, 3}, {code, 3}, {code, 2}};
    QCOMPARE(published, expected);
    // The hard key is consumed: the window never sees it.
    QCOMPARE(window.keys.size(), 2);
}

void TestFramework::sigtermReachesEventLoop()
{
    QProcess helper;
    QVERIFY(startHelper(helper, "terminate"));
    // The helper is then inside its busy slot. A clean exit 42 with only "terminate-slot" shows
    // the signal was handled from the loop after that slot.
    QCOMPARE(::kill(pid_t(helper.processId()), SIGTERM), 0);
    QVERIFY(helper.waitForFinished(5000));
    QCOMPARE(helper.exitStatus(), QProcess::NormalExit);
    QCOMPARE(helper.readAllStandardOutput().trimmed(), QByteArray("terminate-slot"));
    QCOMPARE(helper.exitCode(), 42);
}

void TestFramework::secondStartRaisesFirst()
{
    QProcess first;
    QVERIFY(startHelper(first, "single"));

    QProcess second;
    second.start(QStringLiteral(FRAMEWORK_HELPER), {"single"});
    QVERIFY(second.waitForFinished(5000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(second.readAllStandardOutput().trimmed(), QByteArray("second"));

    QVERIFY(waitFor([&] { return first.canReadLine() && first.readLine().trimmed() == "raised"; }));
    // The first one goes on running until it is told to end; the base
    // termination slot quits with the event loop's status.
    QCOMPARE(first.state(), QProcess::Running);
    QCOMPARE(::kill(pid_t(first.processId()), SIGTERM), 0);
    QVERIFY(first.waitForFinished(5000));
    QCOMPARE(first.exitStatus(), QProcess::NormalExit);
    // Exit code 0 is the event loop's status under the base termination slot.
    QCOMPARE(first.exitCode(), 0);
}

void TestFramework::singleInstanceWithoutSessionBus()
{
    QTemporaryDir dir;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The session bus address points at a socket that does not exist in an empty temporary
    // directory, so the helper cannot reach any bus.
    env.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + dir.filePath("no-session-bus"));
    QProcess helper;
    helper.setProcessEnvironment(env);
    // It cannot tell whether another instance runs, so it runs.
    QVERIFY(startHelper(helper, "single"));
    QCOMPARE(::kill(pid_t(helper.processId()), SIGTERM), 0);
    QVERIFY(helper.waitForFinished(5000));
    QCOMPARE(helper.exitCode(), 0);
    // It reports the uncertainty on standard error and runs anyway.
    QVERIFY(helper.readAllStandardError().contains("cannot tell whether the program runs already"));
}

void TestFramework::sleepNoticesBecomeStandbyEvents()
{
    RecordingApp* app = recorder();
    QTemporaryDir dir;
    // The variable stays set for the rest of the process. With no bus at that path, watching sleep
    // fails.
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=" + dir.filePath("missing").toUtf8());
    QVERIFY(!app->watchSystemSleep());

    FakeSystemBus bus;
    QVERIFY(bus.start());
    QVERIFY(bus.startLogin1());
    // Once the fake bus and its login1 service run, watching succeeds.
    QVERIFY(app->watchSystemSleep());
    app->standby.clear();

    // The subscription may take a moment to reach the bus: repeat the notice
    // until it arrives.
    QVERIFY(waitFor(
        [&] {
            // The notice is resent only while nothing has been recorded, so repeats cannot add
            // duplicates.
            if (app->standby.isEmpty())
                bus.tellLogin1("sleep 1");
            return waitFor([&] { return !app->standby.isEmpty(); }, 200);
        },
        5000));
    // "sleep 1" is recorded as standby 0, and "sleep 0" below as standby 1.
    QVERIFY(!app->standby.contains(1));
    QCOMPARE(app->standby.first(), 0);

    bus.tellLogin1("sleep 0");
    QVERIFY(waitFor([&] { return app->standby.last() == 1; }));
}

int main(int argc, char** argv)
{
    // The RecordingApp must exist before the tests, because recorder() casts qApp to it.
    RecordingApp app(argc, argv);
    TestFramework test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_framework.moc"
