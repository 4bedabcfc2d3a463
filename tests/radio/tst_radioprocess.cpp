// SPDX-License-Identifier: GPL-3.0-or-later
// The real fmradio process, driven from outside as the phone does: channel
// messages, SIGTERM, and the settings and database files it leaves.
#include "platform/config/vxconfig.h"
#include "platform/messaging/keychannel.h"
#include "platform/messaging/payload.h"
#include "platform/messaging/qcopchannel.h"
#include "radio/channels.h"
#include "tests/common/testsupport.h"
#include "tests/radio/radiofixture.h"
#include "tests/store/storefixture.h"

#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QWidget>
#include <QtTest>
#include <signal.h>

using namespace radiofixture;

// Each test drives the built fmradio binary as a separate process held in m_radio, and observes it
// only from outside: channel messages taken by a Recorder, its exit status and output, and the
// database and settings files it leaves behind.
class TestRadioProcess : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test function, so each one begins from the store state that
    // storefixture::resetAll sets up rather than from what the previous radio saved.
    void init();
    void cleanup();

    void sigtermIsAnOrderlyQuit();
    void refusedStartEndsWithStatusZero_data();
    void refusedStartEndsWithStatusZero();
    void quitMessagesEndTheRadio_data();
    void quitMessagesEndTheRadio();
    void secondStartRaisesTheFirst();
    void secondCopyWithoutABusEndsAndTouchesNothing();
    void idleScreenGetsTheDisplayWhilePlayerIsClosed();
    void keyFloodLeavesTheRadioResponsiveAndItsMemoryFlat();

private:
    bool startRadio(Recorder& recorder);
    bool finish(int timeoutMs = 8000);
    void stepUpAndVolumeUp();
    void checkSavedAndEnded(const Recorder& recorder);

    // The single radio process shared by the helpers; tests that need another copy use a local
    // QProcess.
    QProcess m_radio;
};

void TestRadioProcess::init()
{
    storefixture::resetAll();
}

// A failed QVERIFY returns from the test at once and can leave the radio running. Killing it here
// keeps a leftover copy from meeting the next test's start, which secondStartRaisesTheFirst shows
// behaves differently when a copy already runs.
void TestRadioProcess::cleanup()
{
    if (m_radio.state() != QProcess::NotRunning) {
        m_radio.kill();
        m_radio.waitForFinished(3000);
    }
}

// Succeeds only if the process starts within 5 s and the recorder then sees exactly one
// AppLaunched within 10 s. The recorder is passed in already listening, so the launch message
// cannot arrive before anyone is there to record it.
bool TestRadioProcess::startRadio(Recorder& recorder)
{
    m_radio.setProgram(testsupport::builtProgram("fmradio"));
    m_radio.start();
    if (!m_radio.waitForStarted(5000))
        return false;
    return recorder.waitFor(channels::msg::AppLaunched, 1, 10000);
}

// Returns false on timeout; the process is then left for cleanup to kill.
bool TestRadioProcess::finish(int timeoutMs)
{
    return m_radio.waitForFinished(timeoutMs);
}

void TestRadioProcess::stepUpAndVolumeUp()
{
    // Two key pairs, each sent with 1 and then 2. The saved values that checkSavedAndEnded expects
    // afterwards (87600 on the first band, volume 6) come from these four events.
    sendKey(4172, 1);
    sendKey(4172, 2);
    sendKey(4118, 1);
    sendKey(4118, 2);
    // Nothing answers a key from outside; give the radio time to handle them.
    QTest::qWait(800);
}

// Shared end check for every orderly quit: normal exit with code 0, standard output ending in "app
// end", exactly one AppQuit on the Application channel, and the band table and settings file
// holding what stepUpAndVolumeUp changed.
void TestRadioProcess::checkSavedAndEnded(const Recorder& recorder)
{
    QCOMPARE(m_radio.exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_radio.exitCode(), 0);
    const QByteArray out = m_radio.readAllStandardOutput();
    QVERIFY2(out.endsWith("app end\n"), out.constData());
    QVERIFY(recorder.waitFor(channels::msg::AppQuit, 1));
    // After the first AppQuit has arrived, the extra wait gives a duplicate time to arrive, so a
    // count of one shows that none followed.
    QTest::qWait(200);
    QCOMPARE(recorder.named(channels::msg::AppQuit).size(), 1);

    // Ordering by UID makes first() the same band on every run; three rows are expected in all,
    // and the first must carry frequency 87600 and preset 9.
    const QList<QStringList> bands =
        storefixture::rows("select lastfreq, currentPreset from FMRADIO_BAND_TABLE_9 order by UID");
    QCOMPARE(bands.size(), 3);
    QCOMPARE(bands.first(), QStringList({"87600", "9"}));
    // Read back from the settings directory after the process has ended, so these are the values
    // the radio saved on its way out.
    VxConfig settings(VxConfig::getSettingDirectory() + "vesk_fmradio.cfg");
    QCOMPARE(settings.readNumEntry("SETTINGS", "Volume", -1), 6);
    QCOMPARE(settings.readNumEntry("SETTINGS", "CurrentBandIndex", -1), 0);
}

void TestRadioProcess::sigtermIsAnOrderlyQuit()
{
    Recorder recorder({channels::Application});
    QVERIFY(startRadio(recorder));
    stepUpAndVolumeUp();
    ::kill(m_radio.processId(), SIGTERM);
    QVERIFY(finish());
    checkSavedAndEnded(recorder);
}

void TestRadioProcess::refusedStartEndsWithStatusZero_data()
{
    // Each row writes a simulated tuner configuration under which the radio refuses to start.
    QTest::addColumn<QByteArray>("tunerConfig");
    QTest::newRow("audio held by another application") << QByteArray("[Tuner]\nAudioHeld=true\n");
    QTest::newRow("tuner fails to open twice") << QByteArray("[Tuner]\nInitFailures=2\n");
}

void TestRadioProcess::refusedStartEndsWithStatusZero()
{
    QFETCH(QByteArray, tunerConfig);
    QVERIFY(testsupport::writeConfigFile("simulated-tuner.cfg", tunerConfig));
    Recorder recorder({channels::Application});
    m_radio.start(testsupport::builtProgram("fmradio"), {});
    QVERIFY(m_radio.waitForStarted(5000));
    // The "Radio Unavailable" notice waits for the user: close it with the
    // key that has the keyboard.
    QVERIFY(!m_radio.waitForFinished(2500));
    QProcess::execute("xdotool", {"key", "Escape"});
    QVERIFY(finish(5000));
    QCOMPARE(m_radio.exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_radio.exitCode(), 0);
    QVERIFY(!m_radio.readAllStandardOutput().contains("app end"));
    // The marker is sent after the process has ended and is waited for, so anything the radio sent
    // earlier has had time to be recorded; a single entry means the radio announced nothing at
    // all, not even AppLaunched.
    QCopChannel::send(channels::Application, "marker");
    QVERIFY(recorder.waitFor("marker"));
    QCOMPARE(recorder.messages.size(), 1); // nothing but the marker
}

void TestRadioProcess::quitMessagesEndTheRadio_data()
{
    // Two different senders, each of which must end the radio through the full saving path.
    QTest::addColumn<QString>("channel");
    QTest::addColumn<QString>("message");
    QTest::newRow("idle screen asks to quit") << channels::Idle << QString(channels::msg::AppQuit);
    QTest::newRow("media player takes over")
        << channels::System << QString(channels::msg::MediaPlayerActivated);
}

void TestRadioProcess::quitMessagesEndTheRadio()
{
    QFETCH(QString, channel);
    QFETCH(QString, message);
    Recorder recorder({channels::Application});
    QVERIFY(startRadio(recorder));
    stepUpAndVolumeUp();
    QTest::qWait(3200); // the volume notice closes by itself
    QCopChannel::send(channel, message);
    QVERIFY(finish());
    if (channel == channels::Idle) // our own message, seen on the idle channel, is no answer
        recorder.messages.removeIf([](const Message& m) { return m.channel != channels::Application; });
    checkSavedAndEnded(recorder);
}

void TestRadioProcess::secondStartRaisesTheFirst()
{
    // Also listens on the radio's own framework channel, as well as on the Application channel.
    Recorder recorder({channels::Application, QStringLiteral("VESK/Framework/FMRADIO")});
    QVERIFY(startRadio(recorder));
    QProcess second;
    second.start(testsupport::builtProgram("fmradio"), {});
    QVERIFY(second.waitForFinished(5000));
    // The second copy has to end by itself with code 0 and print nothing on standard error.
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(second.readAllStandardError(), QByteArray());
    // The raise came through the radio's remote control, as its log says
    // (the window itself is seen to come back in tst_remotecontrol).
    QByteArray log;
    // readAllStandardError consumes the output, so each retry appends to log and the search runs
    // over everything read so far.
    QTRY_VERIFY2((log += m_radio.readAllStandardError()).contains("command raise taken"), log.constData());
    // Only the first copy announced a launch; the second added none.
    QCOMPARE(recorder.named(channels::msg::AppLaunched).size(), 1);
    QCOMPARE(m_radio.state(), QProcess::Running);
    ::kill(m_radio.processId(), SIGTERM);
    QVERIFY(finish());
}

namespace {
// Every file under the XDG folders with its size, time and contents.
QStringList filesState()
{
    // One entry per file: path, size, modification time in milliseconds and the first 64 hex
    // digits (32 bytes) of its contents. Sorting removes directory iteration order, so two lists
    // are equal only if no file was added, removed, resized, touched or changed at its start.
    QStringList state;
    for (const char* var : {"XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
        QDirIterator it(qEnvironmentVariable(var), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QFileInfo info(path);
            state << QStringLiteral("%1 %2 %3 %4")
                         .arg(path)
                         .arg(info.size())
                         .arg(info.lastModified().toMSecsSinceEpoch())
                         .arg(QString::fromLatin1(storefixture::fileBytes(path).toHex().left(64)));
        }
    }
    state.sort();
    return state;
}
} // namespace

// Without a session bus, the database lock file is what detects the running copy. The second copy
// must exit with code 0, print nothing on standard output, name the first copy's pid on exactly
// one standard error line mentioning "running", and change no file.
void TestRadioProcess::secondCopyWithoutABusEndsAndTouchesNothing()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Removing the address means neither copy can reach a session bus.
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    QProcess first;
    first.setProcessEnvironment(env);
    first.start(testsupport::builtProgram("fmradio"), {});
    QVERIFY(first.waitForStarted(5000));
    const QString lockPath = storefixture::dbPath() + QStringLiteral(".lock");
    const QByteArray pid = QByteArray::number(first.processId());
    // The lock file holds the first copy's pid; trimming drops a trailing newline or spaces before
    // comparing.
    QVERIFY(testsupport::waitFor([&] { return storefixture::fileBytes(lockPath).trimmed() == pid; }, 10000));
    // 0x0077 covers the group and other bits of QFileDevice::Permissions, so an empty result means
    // only the owner has any access to the lock.
    QCOMPARE(QFileInfo(lockPath).permissions() & 0x0077, QFileDevice::Permissions());
    QVERIFY(testsupport::waitFor([] { return QFileInfo::exists(storefixture::dbPath()); }, 10000));
    QTest::qWait(1500); // start-up is over: nothing is written while it plays
    const QStringList before = filesState();

    QProcess second;
    second.setProcessEnvironment(env);
    second.start(testsupport::builtProgram("fmradio"), {});
    QVERIFY(second.waitForFinished(10000));
    const QByteArray secondErr = second.readAllStandardError();
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QVERIFY2(second.exitCode() == 0, secondErr.constData());
    QVERIFY(second.readAllStandardOutput().isEmpty());
    QList<QByteArray> naming;
    // Lines that mention the first copy's pid, which is how the second copy tells whose lock it
    // found.
    for (const QByteArray& line : secondErr.split('\n'))
        if (line.contains(pid))
            naming << line;
    QCOMPARE(naming.size(), 1);
    QVERIFY2(naming.first().contains("running"), naming.first().constData());
    QCOMPARE(filesState(), before);
    // The first copy must not be disturbed by the second one's attempt.
    QCOMPARE(first.state(), QProcess::Running);

    ::kill(first.processId(), SIGTERM);
    QVERIFY(first.waitForFinished(8000));
    QCOMPARE(first.exitCode(), 0);
}

void TestRadioProcess::idleScreenGetsTheDisplayWhilePlayerIsClosed()
{
    Recorder recorder({channels::Application});
    QVERIFY(startRadio(recorder));
    // Another program has the focus: a quick quit only closes the player
    // screen and the radio plays on.
    QWidget other;
    other.resize(100, 100);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QTest::qWait(1000); // the radio's window system connection sees the focus go
    // Sent while another window holds the focus; the 500 ms wait then lets a wrong exit show up as
    // a stopped process.
    QCopChannel::send(QStringLiteral("VESK/Framework/FMRADIO"), "quickQuit()");
    QTest::qWait(500);
    QVERIFY2(m_radio.state() == QProcess::Running, m_radio.readAllStandardError().constData());

    // After this startup message the radio must send a Display message, and a second one once a
    // frequency step follows, carrying the lines "87.6 FM" and "FM 1".
    QCopChannel::send(channels::Idle, channels::msg::IdleStartUp, intPayload({1}));
    QVERIFY(recorder.waitFor(channels::msg::Display, 1));
    sendKey(4172, 1);
    sendKey(4172, 2);
    QVERIFY(recorder.waitFor(channels::msg::Display, 2));
    QCOMPARE(displayLines(recorder.named(channels::msg::Display).last()), QStringList({"87.6 FM", "FM 1"}));
    ::kill(m_radio.processId(), SIGTERM);
    QVERIFY(finish());
}

namespace {

void flood(int count)
{
    // Alternates two key codes, count events in all, then gives the radio 1.5 s to work through
    // the queue.
    for (int i = 0; i < count; ++i)
        sendKey(i % 2 ? 4169 : 12345, 77); // no press, no release: nothing to do
    QTest::qWait(1500);
}
} // namespace

// The first flood is the baseline, so start-up growth does not count. Two more floods of 5000 keys
// must add less than 1024 KiB of resident memory; the limit is skipped when sanitizers are active.
void TestRadioProcess::keyFloodLeavesTheRadioResponsiveAndItsMemoryFlat()
{
    Recorder recorder({channels::Application});
    QVERIFY(startRadio(recorder));
    flood(5000);
    const long afterFirst = testsupport::residentKb(m_radio.processId());
    flood(5000);
    flood(5000);
    const long afterThird = testsupport::residentKb(m_radio.processId());
    QVERIFY(afterFirst > 0 && afterThird > 0);
    if (!testsupport::underSanitizers())
        QVERIFY2(afterThird - afterFirst < 1024,
                 qPrintable(QStringLiteral("%1 KiB -> %2 KiB").arg(afterFirst).arg(afterThird)));

    // Still answering at once.
    QCopChannel::send(channels::System, channels::msg::MediaPlayerActivated);
    // A 3 s limit, shorter than finish's default, shows the flood left no backlog in front of the
    // quit message.
    QVERIFY(finish(3000));
    QCOMPARE(m_radio.exitCode(), 0);
}

QTEST_MAIN(TestRadioProcess)
#include "tst_radioprocess.moc"
