// SPDX-License-Identifier: GPL-3.0-or-later
// The real radio, scanning, under a flood of channel messages from several
// processes at once: valid and malformed payloads, and D-Bus signals on the
// channels' interface with a signature that is not theirs. It must keep up,
// keep its memory flat, answer at the end and save correctly when it quits.
//
// Flooders are this program started with --flood SECONDS RATE SEED; each
// prints how many messages it sent.
#include "platform/config/vxconfig.h"
#include "platform/messaging/keychannel.h"
#include "platform/messaging/payload.h"
#include "platform/messaging/qcopchannel.h"
#include "radio/channels.h"
#include "tests/common/testsupport.h"
#include "tests/store/storefixture.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int FloodSeconds = 10;
constexpr int Flooders = 4;
constexpr int TotalRate = 10000; // messages a second, all flooders together

QByteArray ints(std::initializer_list<qint32> values)
{
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    payload::prepare(out);
    for (qint32 v : values)
        out << v;
    return data;
}

QDBusMessage channelSignal(const QString& channel, const QString& message, const QByteArray& data)
{
    QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/QCop"), QStringLiteral("org.vesk.QCop"),
                                                     QStringLiteral("message"));
    signal << channel << message << data;
    return signal;
}

// Kinds 4 to 6 of floodMessage(): payloads too short for their layout.
bool malformed(int kind)
{
    return kind >= 4 && kind <= 6;
}

// One message of the mix: valid ones that change nothing during a scan,
// malformed payloads, D-Bus signals with the wrong signature, unknown names.
QDBusMessage floodMessage(int kind)
{
    const QString key = UTIL_GetKeyEventChannel();
    switch (kind) {
    case 0:
        return channelSignal(key, QStringLiteral("keyMsg(int,int)"), ints({12345, 2}));
    case 1:
        return channelSignal(key, QStringLiteral("HEADSET STATUS"), QByteArray());
    case 2:
        return channelSignal(channels::Idle, QStringLiteral("idle screen start up"), ints({0}));
    case 3:
        return channelSignal(QStringLiteral("VESK/Framework/FMRADIO"), QStringLiteral("unknown()"),
                             ints({1}));
    case 4:
        return channelSignal(key, QStringLiteral("keyMsg(int,int)"), QByteArray("\0\0\x10", 3));
    case 5:
        return channelSignal(QStringLiteral("VESK/Framework/FMRADIO"), QStringLiteral("standby(int)"),
                             QByteArray());
    case 6:
        return channelSignal(channels::Idle, QStringLiteral("idle screen start up"), QByteArray("\x01", 1));
    case 7: {
        // Right interface and member, wrong body: "sss".
        QDBusMessage signal = QDBusMessage::createSignal(
            QStringLiteral("/QCop"), QStringLiteral("org.vesk.QCop"), QStringLiteral("message"));
        signal << key << QStringLiteral("keyMsg(int,int)") << QStringLiteral("not bytes");
        return signal;
    }
    case 8: {
        // Right interface and member, wrong body: "si".
        QDBusMessage signal = QDBusMessage::createSignal(
            QStringLiteral("/QCop"), QStringLiteral("org.vesk.QCop"), QStringLiteral("message"));
        signal << QStringLiteral("VESK/Framework/FMRADIO") << 7;
        return signal;
    }
    default:
        return channelSignal(QStringLiteral("VESK/Framework/FMRADIO"),
                             QString::fromUtf8(QByteArray(64, '\xff')), QByteArray(1024, '\xfe'));
    }
}

int runFlooder(int seconds, int rate, quint32 seed)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return 2;
    QRandomGenerator rng(seed);
    QElapsedTimer clock;
    clock.start();
    qint64 sent = 0;
    qint64 bad = 0;
    while (clock.elapsed() < seconds * 1000) {
        const qint64 due = clock.elapsed() * rate / 1000;
        for (; sent < due; ++sent) {
            const int kind = int(rng.bounded(10));
            bad += malformed(kind) ? 1 : 0;
            bus.send(floodMessage(kind));
        }
        QThread::msleep(5);
    }
    // Everything queued reaches the bus before the count is reported.
    bus.call(QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
                                            QStringLiteral("/org/freedesktop/DBus"),
                                            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetId")),
             QDBus::Block, 60000);
    std::printf("%lld %lld\n", static_cast<long long>(sent), static_cast<long long>(bad));
    return 0;
}

QString xdo(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    if (!p.waitForFinished(10000)) {
        p.kill();
        p.waitForFinished();
    }
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

} // namespace

class TestLoad : public QObject
{
    Q_OBJECT

private slots:
    void init() { storefixture::resetAll(); }
    void cleanup();
    void floodWhileScanning();

private:
    // Runs the flooders for `seconds` and adds up what they sent.
    bool flood(int seconds, qint64& sent, qint64& bad);
    // The radio's next seek and scan status line on standard output, empty
    // when none comes within `timeoutMs`.
    QByteArray nextStatusLine(int timeoutMs);
    QProcess m_radio;
    QByteArray m_out;
    qsizetype m_read = 0; // how far nextStatusLine() has read m_out
};

void TestLoad::cleanup()
{
    if (m_radio.state() != QProcess::NotRunning) {
        m_radio.kill();
        m_radio.waitForFinished(5000);
    }
}

bool TestLoad::flood(int seconds, qint64& sent, qint64& bad)
{
    static quint32 seed = 0;
    std::vector<std::unique_ptr<QProcess>> flooders;
    for (int i = 0; i < Flooders; ++i) {
        auto& p = flooders.emplace_back(std::make_unique<QProcess>());
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--flood"), QString::number(seconds), QString::number(TotalRate / Flooders),
                  QString::number(++seed)});
    }
    for (const auto& p : flooders) {
        if (!p->waitForFinished(120000) || p->exitCode() != 0)
            return false;
        const QList<QByteArray> counts = p->readAllStandardOutput().trimmed().split(' ');
        sent += counts.value(0).toLongLong();
        bad += counts.value(1).toLongLong();
    }
    return true;
}

QByteArray TestLoad::nextStatusLine(int timeoutMs)
{
    QByteArray line;
    testsupport::waitFor(
        [&] {
            m_out += m_radio.readAllStandardOutput();
            const qsizetype start = m_out.indexOf("m_SearchState", m_read);
            const qsizetype end = start < 0 ? -1 : m_out.indexOf('\n', start);
            if (end < 0)
                return false;
            line = m_out.mid(start, end - start);
            m_read = end;
            return true;
        },
        timeoutMs);
    return line;
}

void TestLoad::floodWhileScanning()
{
    // The radio's warnings about the malformed messages go to a file: a
    // pipe nobody reads would stall it.
    const QString warnings = testsupport::artefactDir() + QStringLiteral("/load-radio-stderr.txt");
    m_radio.setStandardErrorFile(warnings);
    m_radio.start(testsupport::builtProgram(QStringLiteral("fmradio")), {});
    QVERIFY(m_radio.waitForStarted(10000));
    QString window;
    QVERIFY(testsupport::waitFor(
        [&] {
            window = xdo({"search", "--onlyvisible", "--name", "^FM Radio$"}).section('\n', 0, 0);
            return !window.isEmpty();
        },
        30000));
    // Options, then its fifth item: Scan.
    QTest::qWait(500);
    xdo({"windowfocus", "--sync", window});
    xdo({"key", "--window", window, "F1"});
    QTest::qWait(500);
    xdo({"key", "5"});
    QTest::qWait(500);

    // Two bursts of FloodSeconds / 2 each. Memory is compared once the
    // radio has caught up with each: after the first, caches and buffers
    // have their working size; 50,000 messages later, a leak of 60 bytes a
    // message would show, and a backlog the radio is still working through
    // cannot be taken for one.
    QFile log(warnings);
    QVERIFY(log.open(QIODevice::ReadOnly));
    qint64 sent = 0;
    qint64 bad = 0;
    qint64 dropped = 0;
    qint64 catchUpMs = 0;
    long resident[2] = {0, 0};
    for (long& kb : resident) {
        QVERIFY(flood(FloodSeconds / 2, sent, bad));
        QCOMPARE(m_radio.state(), QProcess::Running);
        // Every malformed message reaches the radio and is dropped with one
        // warning; once all are counted, it has caught up.
        QElapsedTimer catchUp;
        catchUp.start();
        testsupport::waitFor(
            [&] {
                dropped += log.readAll().count("payload shorter than its layout");
                return dropped >= bad;
            },
            60000);
        catchUpMs = std::max(catchUpMs, catchUp.elapsed());
        QCOMPARE(dropped, bad);
        kb = testsupport::residentKb(m_radio.processId());
    }
    const long early = resident[0];
    const long late = resident[1];

    // Then a raise and a standby go in; the standby's status line comes
    // out once both are handled. It shows the scan ran through the flood.
    m_out += m_radio.readAllStandardOutput();
    m_read = m_out.size(); // status lines of the scan so far are not the answer
    QElapsedTimer answer;
    answer.start();
    QVERIFY(QCopChannel::send(QStringLiteral("VESK/Framework/FMRADIO"), QStringLiteral("raise()")));
    QVERIFY(QCopChannel::send(QStringLiteral("VESK/Framework/FMRADIO"), QStringLiteral("standby(int)"),
                              ints({0})));
    const QByteArray status = nextStatusLine(60000);
    QVERIFY2(status.endsWith("m_StatusScan 1"), status.constData());
    const qint64 answerMs = answer.elapsed();
    qInfo("flood: %lld messages (%lld malformed) in %d s from %d processes; caught up at most %lld ms after "
          "a burst; "
          "raise answered in %lld ms; memory %ld -> %ld KiB",
          static_cast<long long>(sent), static_cast<long long>(bad), FloodSeconds, Flooders,
          static_cast<long long>(catchUpMs), static_cast<long long>(answerMs), early, late);
    QVERIFY2(sent >= qint64(TotalRate) * FloodSeconds * 9 / 10, qPrintable(QString::number(sent)));
    QVERIFY2(answerMs < 1000, qPrintable(QStringLiteral("%1 ms").arg(answerMs)));
    QVERIFY(early > 0 && late > 0);
    if (!testsupport::underSanitizers())
        QVERIFY2(late - early < 3072, qPrintable(QStringLiteral("%1 KiB -> %2 KiB").arg(early).arg(late)));

    // It still works: back from standby, the volume set by keys is saved
    // when it quits.
    QVERIFY(QCopChannel::send(QStringLiteral("VESK/Framework/FMRADIO"), QStringLiteral("standby(int)"),
                              ints({1})));
    QCOMPARE(nextStatusLine(30000), QByteArray("m_SearchState 0,  m_StatusScan 0"));
    for (int i = 0; i < 8; ++i)
        QCopChannel::send(UTIL_GetKeyEventChannel(), QStringLiteral("keyMsg(int,int)"), ints({4119, 1}));
    for (int i = 0; i < 3; ++i)
        QCopChannel::send(UTIL_GetKeyEventChannel(), QStringLiteral("keyMsg(int,int)"), ints({4118, 1}));
    QTest::qWait(1500);
    ::kill(pid_t(m_radio.processId()), SIGTERM);
    QVERIFY(m_radio.waitForFinished(30000));
    QCOMPARE(m_radio.exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_radio.exitCode(), 0);
    m_out += m_radio.readAllStandardOutput();
    QVERIFY2(m_out.endsWith("app end\n"), m_out.constData());
    VxConfig settings(VxConfig::getSettingDirectory() + QStringLiteral("vesk_fmradio.cfg"));
    QCOMPARE(settings.readNumEntry(QStringLiteral("SETTINGS"), QStringLiteral("Volume"), -1), 3);
    // The scan moved the tuner off the band's start before it was stopped.
    const QList<QStringList> bands =
        storefixture::rows("SELECT lastfreq FROM FMRADIO_BAND_TABLE_9 ORDER BY UID");
    QCOMPARE(bands.size(), 3);
    QVERIFY2(bands.first().first() != QLatin1String("87500"), qPrintable(bands.first().first()));
    QCOMPARE(storefixture::rows("PRAGMA integrity_check"), QList<QStringList>{{QStringLiteral("ok")}});
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 5 && qstrcmp(argv[1], "--flood") == 0)
        return runFlooder(atoi(argv[2]), atoi(argv[3]), quint32(atoi(argv[4])));
    TestLoad test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_load.moc"
