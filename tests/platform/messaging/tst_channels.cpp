// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/messaging/payload.h"
#include "platform/messaging/qcopchannel.h"
#include "tests/common/testsupport.h"

#include <QProcess>
#include <QtTest>

#include <csignal>

using Message = QPair<QByteArray, QByteArray>; // name, payload

namespace {

// The long-lived listener subscribes to both channels, so any test that sends on them must also
// consume the listener's output line.
const QString TestChannel = QStringLiteral("VESK/Test/Channels");
const QString SecondChannel = QStringLiteral("/AM/Launcher");

// Hand-computed payloads: QString is a 32-bit byte count and UTF-16BE code
// units; QUuid its 32-, 16- and 16-bit fields and eight bytes, big-endian.
const QByteArray KillAppHex = "5e2d7c4193b84f06a1c40d8e6b2f7a93";
// The leading 0000000e is 14, the byte count of the seven UTF-16 units of "87.5 FM"; 00000008
// covers the four units of "FM 1".
const QByteArray DisplayHex = "0000000e"
                              "00380037002e003500200046004d" // "87.5 FM"
                              "00000008"
                              "0046004d00200031"; // "FM 1"

// Collects the messages of one channel in this process.
class Receiver : public QObject
{
public:
    // Records every (message, payload) pair received on the channel, in arrival order.
    explicit Receiver(const QString& name) : channel(name)
    {
        connect(&channel, &QCopChannel::received, this,
                [this](const QByteArray& message, const QByteArray& data) {
                    messages.append({message, data});
                });
    }
    // Waits for a marker sent from this process after whatever went before.
    bool settle()
    {
        // Returns false if waitFor gives up before a "marker" is the last recorded message.
        QCopChannel::send(channel.channel(), QStringLiteral("marker"));
        return testsupport::waitFor(
            [this] { return !messages.isEmpty() && messages.last().first == "marker"; });
    }
    QCopChannel channel;
    QList<Message> messages;
};

// Asks the process to terminate and allows it 3 s, then kills it. It does nothing if the process
// already ended, so it can be called after a normal exit.
void stop(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(3000);
    }
}

} // namespace

// initTestCase starts one listener process (m_listener) for the whole run. Tests that send on its
// channels read its output with nextLine() in the same order, otherwise later tests would read
// stale lines.
class TestChannels : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void ownProcessReceives();
    void sendFromOtherProcess_data();
    void sendFromOtherProcess();
    void listenPrints_data();
    void listenPrints();
    void listenEndsOnSignal_data();
    void listenEndsOnSignal();
    void badArguments_data();
    void badArguments();
    void withoutSessionBus_data();
    void withoutSessionBus();

private:
    bool startListener(QProcess& process, const QStringList& channels);
    QString nextLine();

    QProcess m_listener;
    // Holds listener stdout that has not yet been split into lines; it may end in a partial line.
    QByteArray m_listenerOut;
};

// Readiness is the "listening" line on stderr. Stdout must still be empty, so no stray output
// comes before the first message line.
bool TestChannels::startListener(QProcess& process, const QStringList& channels)
{
    process.start(testsupport::builtProgram(QStringLiteral("fmradio-qcop")),
                  QStringList{"listen"} + channels);
    if (!process.waitForStarted(5000))
        return false;
    // "listening" on standard error: the subscriptions are in place.
    QByteArray err;
    const bool ready = testsupport::waitFor([&] {
        err += process.readAllStandardError();
        return err.contains("listening\n");
    });
    return ready && process.readAllStandardOutput().isEmpty();
}

// Stops the run early when the tool was not built, instead of failing in every test.
void TestChannels::initTestCase()
{
    QVERIFY(QFile::exists(testsupport::builtProgram(QStringLiteral("fmradio-qcop"))));
    QVERIFY(startListener(m_listener, {TestChannel, SecondChannel}));
}

void TestChannels::cleanupTestCase()
{
    stop(m_listener);
}

// Reads stdout until a full line is buffered, then returns it and removes it together with its
// newline. If the wait times out without a newline, it returns a null QString, so the comparison
// fails instead of hanging.
QString TestChannels::nextLine()
{
    testsupport::waitFor([this] {
        m_listenerOut += m_listener.readAllStandardOutput();
        return m_listenerOut.contains('\n');
    });
    const int newline = m_listenerOut.indexOf('\n');
    if (newline < 0)
        return QString();
    const QString line = QString::fromUtf8(m_listenerOut.left(newline));
    m_listenerOut.remove(0, newline + 1);
    return line;
}

void TestChannels::ownProcessReceives()
{
    Receiver receiver(TestChannel);
    QVERIFY(QCopChannel::send(TestChannel, QStringLiteral("ping"), QByteArray::fromHex("00ff10")));
    QVERIFY(receiver.settle());
    QCOMPARE(receiver.messages.first(), Message("ping", QByteArray::fromHex("00ff10")));
    // Two messages: the ping and the marker sent by settle().
    QCOMPARE(receiver.messages.size(), 2);
    // A listener line is the channel, the message and the payload in hex, separated by tabs; an
    // empty payload is shown as "-", as the marker line shows.
    QCOMPARE(nextLine(), TestChannel + "\tping\t00ff10");
    QCOMPARE(nextLine(), TestChannel + "\tmarker\t-");
}

// Each row gives the arguments after "send CHANNEL", the message name expected on arrival and the
// expected payload in hex. The field prefixes are uuid:, str: and int:.
void TestChannels::sendFromOtherProcess_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QByteArray>("hex");

    QTest::newRow("uuid") << QStringList{"requestKillApp", "uuid:{5e2d7c41-93b8-4f06-a1c4-0d8e6b2f7a93}"}
                          << QByteArray("requestKillApp") << KillAppHex;
    QTest::newRow("two strings") << QStringList{"FMRADIO display", "str:87.5 FM", "str:FM 1"}
                                 << QByteArray("FMRADIO display") << DisplayHex;
    // Each int is 32 bits, big-endian: 4118 is 0x1016, giving 00001016, and 1 gives 00000001.
    QTest::newRow("two ints") << QStringList{"keyMsg(int,int)", "int:4118", "int:1"}
                              << QByteArray("keyMsg(int,int)") << QByteArray("0000101600000001");
    // A negative int is stored in two's complement: 5000 is 0x1388, so -5000 becomes ffffec78.
    QTest::newRow("negative int") << QStringList{"ReturnToIdle(int)", "int:-5000"}
                                  << QByteArray("ReturnToIdle(int)") << QByteArray("ffffec78");
    // The empty string has byte count 00000000. "Ö€" is the two units 00d6 and 20ac, so its count
    // is 4.
    QTest::newRow("empty and non-ASCII strings")
        << QStringList{"texts", "str:", QString::fromUtf8("str:Ö€")} << QByteArray("texts")
        << QByteArray("00000000"
                      "0000000400d620ac");
    QTest::newRow("no payload") << QStringList{"FMRADIO app quit"} << QByteArray("FMRADIO app quit")
                                << QByteArray();
}

// The tool runs as a separate process, and the payload is checked byte for byte in this process.
void TestChannels::sendFromOtherProcess()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, message);
    QFETCH(QByteArray, hex);

    Receiver receiver(TestChannel);
    QProcess sender;
    sender.start(testsupport::builtProgram(QStringLiteral("fmradio-qcop")),
                 QStringList{"send", TestChannel} + arguments);
    QVERIFY(sender.waitForFinished(10000));
    QCOMPARE(sender.exitStatus(), QProcess::NormalExit);
    QCOMPARE(sender.exitCode(), 0);
    // A successful send prints nothing on stdout.
    QVERIFY(sender.readAllStandardOutput().isEmpty());

    QVERIFY(testsupport::waitFor([&] { return !receiver.messages.isEmpty(); }));
    QCOMPARE(receiver.messages.first().first, message);
    QCOMPARE(receiver.messages.first().second.toHex(), hex);
    // Consumes the listener's line for this message, so the next test does not read it.
    nextLine(); // the listener's copy
}

// line is the exact listener output. The rows expect decoded fields after the hex for the message
// names shown, only raw hex for "something else", and a stderr warning only when warns is set.
void TestChannels::listenPrints_data()
{
    QTest::addColumn<QString>("channel");
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("warns");

    QTest::newRow("uuid") << SecondChannel << QByteArray("requestKillApp") << QByteArray::fromHex(KillAppHex)
                          << SecondChannel + "\trequestKillApp\t" + KillAppHex +
                                 "\tuuid:{5e2d7c41-93b8-4f06-a1c4-0d8e6b2f7a93}"
                          << false;
    QTest::newRow("two strings") << TestChannel << QByteArray("FMRADIO display")
                                 << QByteArray::fromHex(DisplayHex)
                                 << TestChannel + "\tFMRADIO display\t" + DisplayHex +
                                        "\tstr:87.5 FM\tstr:FM 1"
                                 << false;
    // 00001047 is 4167 and ffffffff is -1 in two's complement.
    QTest::newRow("two ints") << TestChannel << QByteArray("keyMsg(int,int)")
                              << QByteArray::fromHex("00001047ffffffff")
                              << TestChannel + "\tkeyMsg(int,int)\t00001047ffffffff\tint:4167\tint:-1"
                              << false;
    QTest::newRow("one int") << TestChannel << QByteArray("standby(int)") << QByteArray::fromHex("00000001")
                             << TestChannel + "\tstandby(int)\t00000001\tint:1" << false;
    // The tab inside the first string is printed as a backslash and t, so it cannot be mistaken
    // for a field separator.
    QTest::newRow("tab in a string") << TestChannel << QByteArray("FMRADIO display")
                                     << QByteArray::fromHex("000000040041000900000000ffffffff")
                                     << TestChannel + "\tFMRADIO display\t000000040041000900000000ffffffff"
                                                      "\tstr:A\\t\tstr:"
                                     << false;
    QTest::newRow("unknown layout") << TestChannel << QByteArray("something else")
                                    << QByteArray("\x01\x02", 2) << TestChannel + "\tsomething else\t0102"
                                    << false;
    // Too short for two ints: shown raw, not decoded, with a warning.
    QTest::newRow("short payload") << TestChannel << QByteArray("keyMsg(int,int)")
                                   << QByteArray::fromHex("0000101600")
                                   << TestChannel + "\tkeyMsg(int,int)\t0000101600" << true;
}

void TestChannels::listenPrints()
{
    QFETCH(QString, channel);
    QFETCH(QByteArray, message);
    QFETCH(QByteArray, data);
    QFETCH(QString, line);
    QFETCH(bool, warns);

    // Drains stderr first, so only warnings caused by this send are counted below.
    m_listener.readAllStandardError();
    QVERIFY(QCopChannel::send(channel, QString::fromUtf8(message), data));
    QCOMPARE(nextLine(), line);
    const QByteArray err = m_listener.readAllStandardError();
    // The warning must name the message and the channel, and it must be the only stderr line;
    // without a warning there must be no stderr line at all.
    QCOMPARE(err.contains("dropped " + message + " on " + channel.toUtf8()), warns);
    QCOMPARE(err.count('\n'), warns ? 1 : 0);
}

void TestChannels::listenEndsOnSignal_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
}

// QProcess reports NormalExit with code 0 only when the listener handles the signal and exits by
// itself; death by the signal would show as CrashExit.
void TestChannels::listenEndsOnSignal()
{
    QFETCH(int, signal);
    QProcess listener;
    QVERIFY(startListener(listener, {TestChannel}));
    ::kill(pid_t(listener.processId()), signal);
    // The result is saved before stop(), so a listener that hangs is still terminated before the
    // check fails and returns.
    const bool finished = listener.waitForFinished(5000);
    stop(listener);
    QVERIFY(finished);
    QCOMPARE(listener.exitStatus(), QProcess::NormalExit);
    QCOMPARE(listener.exitCode(), 0);
}

void TestChannels::badArguments_data()
{
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("unknown field type") << QStringList{"send", TestChannel, "msg", "int:1", "float:1.5"};
    QTest::newRow("field without type") << QStringList{"send", TestChannel, "msg", "hello"};
    QTest::newRow("malformed number") << QStringList{"send", TestChannel, "msg", "int:12a"};
    // 4294967296 is 2^32, one more than any 32-bit value.
    QTest::newRow("number too large") << QStringList{"send", TestChannel, "msg", "int:4294967296"};
    QTest::newRow("empty number") << QStringList{"send", TestChannel, "msg", "int:"};
    // The last group has eleven hex digits instead of twelve.
    QTest::newRow("short uuid") << QStringList{"send", TestChannel, "msg",
                                               "uuid:{5e2d7c41-93b8-4f06-a1c4-0d8e6b2f7a9}"};
    QTest::newRow("uuid with bad digit")
        << QStringList{"send", TestChannel, "msg", "uuid:{5e2d7c41-93b8-4f06-a1c4-0d8e6b2f7a9g}"};
    QTest::newRow("no message") << QStringList{"send", TestChannel};
    QTest::newRow("empty message") << QStringList{"send", TestChannel, ""};
    QTest::newRow("no command") << QStringList{};
    QTest::newRow("unknown command") << QStringList{"post", TestChannel, "msg"};
    QTest::newRow("listen without channels") << QStringList{"listen"};
}

// A Receiver on TestChannel catches anything the tool might send despite rejecting its arguments.
void TestChannels::badArguments()
{
    QFETCH(QStringList, arguments);

    Receiver receiver(TestChannel);
    QProcess tool;
    tool.start(testsupport::builtProgram(QStringLiteral("fmradio-qcop")), arguments);
    const bool finished = tool.waitForFinished(10000);
    stop(tool);
    QVERIFY(finished);
    QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
    QVERIFY(tool.exitCode() != 0);
    QVERIFY(tool.readAllStandardOutput().isEmpty());
    const QByteArray err = tool.readAllStandardError();
    // Exactly one stderr line, carrying the tool-name prefix and the usage text.
    QCOMPARE(err.count('\n'), 1);
    QVERIFY2(err.startsWith("fmradio-qcop: ") && err.contains("usage: fmradio-qcop send"), err.constData());

    // Nothing was sent: only the marker arrives.
    QVERIFY(receiver.settle());
    QCOMPARE(receiver.messages.size(), 1);
    // The listener also saw nothing but the marker.
    QCOMPARE(nextLine(), TestChannel + "\tmarker\t-");
}

void TestChannels::withoutSessionBus_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("send") << QStringList{"send", TestChannel, "msg", "int:1"};
    QTest::newRow("listen") << QStringList{"listen", TestChannel};
}

// Without a bus a message would reach nobody: the tool says so and fails
// instead of reporting success.
void TestChannels::withoutSessionBus()
{
    QFETCH(QStringList, arguments);

    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Points the session bus at a socket path in the temp directory that does not exist, so
    // connecting fails.
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
               QStringLiteral("unix:path=") + QDir::temp().filePath(QStringLiteral("no-such-bus")));
    tool.setProcessEnvironment(env);
    tool.start(testsupport::builtProgram(QStringLiteral("fmradio-qcop")), arguments);
    const bool finished = tool.waitForFinished(10000);
    stop(tool);
    QVERIFY(finished);
    QCOMPARE(tool.exitCode(), 1);
    QVERIFY(tool.readAllStandardOutput().isEmpty());
    QVERIFY(tool.readAllStandardError().contains("fmradio-qcop: no D-Bus session bus\n"));
}

QTEST_GUILESS_MAIN(TestChannels)
#include "tst_channels.moc"
