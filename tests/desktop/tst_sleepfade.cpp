// SPDX-License-Identifier: GPL-3.0-or-later
// The real fmradio process on the simulated tuner, heard on a sound server
// of the test's own: a sleep timer given on the command line of the first
// start or of a second one; in its last 30 s the sound fades out, then the
// radio quits as Quit does, saving the user's own volume, not the faded one.
#include "platform/config/vxconfig.h"
#include "tests/common/testsupport.h"
#include "tests/desktop/desktopfixture.h"
#include "tests/platform/audio/soundserver.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QtTest>

#include <algorithm>
#include <csignal>
#include <memory>

namespace {

struct Ended
{
    int status = -1;
    QByteArray err;
};

Ended secondStart(const QStringList& args)
{
    QProcess process;
    process.start(testsupport::builtProgram(QStringLiteral("fmradio")), args);
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished(3000);
        return {};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardError()};
}

int savedVolume()
{
    VxConfig settings(VxConfig::getSettingDirectory() + QStringLiteral("vesk_fmradio.cfg"));
    return settings.readNumEntry(QStringLiteral("SETTINGS"), QStringLiteral("Volume"), -1);
}

double median(QVector<double> values)
{
    if (values.isEmpty())
        return -200.0;
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace

class TestSleepFade : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup() { desktopfixture::stop(radio); }
    void cleanupTestCase();
    void commandOfTheFirstStartIsCarriedOut();
    void fadesOutAndQuitsKeepingTheUserVolume();

private:
    std::unique_ptr<SoundServer> server;
    std::unique_ptr<SinkRecorder> headphones;
    QProcess radio;
};

void TestSleepFade::initTestCase()
{
    // A station where the radio starts (87.5 MHz).
    QVERIFY(
        testsupport::writeConfigFile(QStringLiteral("simulated-tuner.cfg"), "[Stations]\nList=87500:80\n"));
}

void TestSleepFade::cleanupTestCase()
{
    desktopfixture::stop(radio);
    headphones.reset();
    server.reset();
}

void TestSleepFade::commandOfTheFirstStartIsCarriedOut()
{
    // Nothing to cancel: the radio starts all the same and says why the
    // command did nothing.
    QVERIFY(desktopfixture::startRadio(radio, {QStringLiteral("--sleep=0")}));
    QByteArray log;
    QTRY_VERIFY2((log += radio.readAllStandardError()).contains("fmradio: no sleep timer is set\n"),
                 log.constData());
    ::kill(radio.processId(), SIGTERM);
    QVERIFY(radio.waitForFinished(10000));
    QCOMPARE(radio.exitCode(), 0);

    // Set at the start: a second start cancels it, and then has nothing to cancel.
    QVERIFY(desktopfixture::startRadio(radio, {QStringLiteral("--sleep=30")}));
    Ended ended = secondStart({QStringLiteral("--sleep=0")});
    QCOMPARE(ended.status, 0);
    QCOMPARE(ended.err, QByteArray());
    ended = secondStart({QStringLiteral("--sleep=0")});
    QCOMPARE(ended.status, 1);
    QCOMPARE(ended.err, QByteArray("fmradio: no sleep timer is set\n"));
    QCOMPARE(radio.state(), QProcess::Running);
}

void TestSleepFade::fadesOutAndQuitsKeepingTheUserVolume()
{
    if (!SoundServer::available())
        QSKIP("pulseaudio is not installed (a PipeWire desktop): no sound server to hear the fade");
    server = std::make_unique<SoundServer>();
    QVERIFY(server->start());
    headphones = std::make_unique<SinkRecorder>(QStringLiteral("headphones"));
    QVERIFY(headphones->start());
    QVERIFY(testsupport::writeConfigFile(QStringLiteral("vesk_fmradio.cfg"), "[SETTINGS]\nVolume=6\n"));
    QVERIFY(desktopfixture::startRadio(radio));
    QVERIFY(
        testsupport::waitFor([&] { return sound::typicalLevelDb(headphones->record(0.4)) > -40.0; }, 15000));

    QElapsedTimer clock;
    clock.start();
    const Ended ended = secondStart({QStringLiteral("--sleep=1")});
    QCOMPARE(ended.status, 0);
    // The level every second until a little after the radio has gone.
    QVector<QPair<double, double>> heard; // (seconds since the command, dB)
    qint64 endedAt = -1;
    while (clock.elapsed() < 75000) {
        const QVector<float> samples = headphones->record(1.0, 0.0);
        heard.append({clock.elapsed() / 1000.0 - 0.5, sound::typicalLevelDb(samples)});
        if (radio.state() == QProcess::NotRunning) {
            endedAt = clock.elapsed();
            break;
        }
    }
    auto levels = [&](double from, double to) {
        QVector<double> in;
        for (const auto& [at, db] : heard)
            if (at >= from && at < to)
                in << db;
        return in;
    };
    const double full = median(levels(2, 28));
    QVERIFY2(full > -40.0, qPrintable(QString::number(full)));
    // Steady until the fade, then down step by step, never back up.
    for (double db : levels(2, 28))
        QVERIFY2(qAbs(db - full) < 3.0, qPrintable(QStringLiteral("%1 against %2").arg(db).arg(full)));
    const QVector<double> fading = levels(31, 58);
    QVERIFY(fading.size() >= 20);
    for (int i = 1; i < fading.size(); ++i)
        QVERIFY2(fading.at(i) <= fading.at(i - 1) + 2.0, qPrintable(QStringLiteral("up at %1").arg(i)));
    QVERIFY2(median(levels(38, 42)) < full - 6.0, qPrintable(QString::number(median(levels(38, 42)))));
    QVERIFY2(median(levels(52, 57)) < full - 15.0, qPrintable(QString::number(median(levels(52, 57)))));

    // It quit by itself, orderly, after the minute (seen within the second
    // of sound recorded then).
    QVERIFY2(endedAt >= 60000 && endedAt < 63000, qPrintable(QString::number(endedAt)));
    QCOMPARE(radio.exitStatus(), QProcess::NormalExit);
    QCOMPARE(radio.exitCode(), 0);
    QCOMPARE(radio.readAllStandardOutput(), QByteArray("app end\n"));
    QCOMPARE(savedVolume(), 6);
}

QTEST_GUILESS_MAIN(TestSleepFade)
#include "tst_sleepfade.moc"
