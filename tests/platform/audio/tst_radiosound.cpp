// SPDX-License-Identifier: GPL-3.0-or-later
// The real fmradio process on the simulated tuner, heard on a sound server of
// the test's own and driven from outside: the sound follows the volume and
// mute keys, standby and resume, the headset, and ends with the radio; muted
// its stream is corked, and the server's call policy pauses it.
#include "platform/messaging/qcopchannel.h"
#include "radio/channels.h"
#include "tests/common/testsupport.h"
#include "tests/desktop/desktopfixture.h"
#include "tests/platform/audio/soundserver.h"
#include "tests/radio/radiofixture.h"

#include <QProcess>
#include <QtTest>

#include <csignal>
#include <memory>

using namespace radiofixture;

namespace {

constexpr double SilenceDb = -70.0;
const QString FrameworkChannel = QStringLiteral("VESK/Framework/FMRADIO");
const QString SimulatorChannel = QStringLiteral("VESK/Simulator/Tuner");

// The radio's entry in `pactl list sink-inputs`; empty while it has none.
QString radioSinkInput()
{
    const QString all = desktopfixture::run(QStringLiteral("pactl"), {"list", "sink-inputs"});
    for (const QString& input : all.split(QStringLiteral("Sink Input #"))) {
        if (input.contains(QStringLiteral("application.id = \"org.vesk.fmradio\"")))
            return input;
    }
    return {};
}

bool radioCorked(bool corked)
{
    return radioSinkInput().contains(corked ? QStringLiteral("Corked: yes") : QStringLiteral("Corked: no"));
}

QString playerStatus()
{
    return desktopfixture::playerctl({QStringLiteral("status")});
}

} // namespace

class TestRadioSound : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void radioIsHeardAndFollowsItsControls();
    void mutedIsCorkedAndACallPausesIt();

private:
    double heard(double seconds = 0.4) { return sound::typicalLevelDb(headphones->record(seconds)); }
    double loudest(double seconds = 0.3) { return sound::levelDb(headphones->record(seconds)); }

    std::unique_ptr<SoundServer> server;
    std::unique_ptr<SinkRecorder> headphones;
    QProcess radio;
};

void TestRadioSound::initTestCase()
{
    if (!SoundServer::available())
        QSKIP("pulseaudio is not installed (a PipeWire desktop): no sound server for the sound tests");
    server = std::make_unique<SoundServer>();
    QVERIFY(server->start());
    headphones = std::make_unique<SinkRecorder>(QStringLiteral("headphones"));
    QVERIFY(headphones->start());
}

void TestRadioSound::cleanupTestCase()
{
    if (radio.state() != QProcess::NotRunning) {
        radio.kill();
        radio.waitForFinished(5000);
    }
    headphones.reset();
    server.reset();
}

void TestRadioSound::radioIsHeardAndFollowsItsControls()
{
    // A station where the radio starts (87.5 MHz), at the default volume 5.
    QVERIFY(testsupport::writeConfigFile(QStringLiteral("simulated-tuner.cfg"),
                                         "[Stations]\nList=87500:80,99000:60\n"));
    Recorder recorder({channels::Application});
    radio.setProgram(testsupport::builtProgram(QStringLiteral("fmradio")));
    radio.start();
    QVERIFY(radio.waitForStarted(10000));
    QVERIFY(recorder.waitFor(channels::msg::AppLaunched, 1, 20000));
    QVERIFY(testsupport::waitFor([&] { return heard() > -40.0; }, 15000));
    const double atFive = heard();

    // Volume up: about 4 dB louder.
    sendKey(4118, 1);
    sendKey(4118, 2);
    QVERIFY(testsupport::waitFor([&] { return heard() > atFive + 2.5; }, 10000));
    QVERIFY(heard() < atFive + 5.5);

    // The mute key silences it and brings it back.
    sendKey(4169, 1);
    sendKey(4169, 2);
    QVERIFY(testsupport::waitFor([&] { return loudest() < SilenceDb; }, 10000));
    sendKey(4169, 1);
    sendKey(4169, 2);
    QVERIFY(testsupport::waitFor([&] { return heard() > atFive; }, 10000));

    // Standby stops the sound, resume opens the tuner and brings it back.
    QCopChannel::send(FrameworkChannel, "standby(int)", intPayload({0}));
    QVERIFY(testsupport::waitFor([&] { return loudest() < SilenceDb; }, 10000));
    QCopChannel::send(FrameworkChannel, "standby(int)", intPayload({1}));
    QVERIFY(testsupport::waitFor([&] { return heard() > atFive; }, 10000));
    // A second resume keeps it playing.
    QCopChannel::send(FrameworkChannel, "standby(int)", intPayload({1}));
    QTest::qWait(500);
    QVERIFY(heard() > atFive);

    // Pulling the headset suspends the radio; plugging it in resumes it.
    QCopChannel::send(SimulatorChannel, "headset(int)", intPayload({0}));
    QVERIFY(testsupport::waitFor([&] { return loudest() < SilenceDb; }, 10000));
    QCopChannel::send(SimulatorChannel, "headset(int)", intPayload({1}));
    QVERIFY(testsupport::waitFor([&] { return heard() > atFive; }, 15000));

    // An orderly quit ends the sound with the radio, without a word about it.
    ::kill(pid_t(radio.processId()), SIGTERM);
    QVERIFY(radio.waitForFinished(10000));
    QVERIFY(loudest() < SilenceDb);
    const QByteArray errors = radio.readAllStandardError();
    QVERIFY2(!errors.contains("fmradio.audio"), errors.constData());
}

void TestRadioSound::mutedIsCorkedAndACallPausesIt()
{
    QVERIFY(
        testsupport::writeConfigFile(QStringLiteral("simulated-tuner.cfg"), "[Stations]\nList=87500:80\n"));
    QVERIFY(desktopfixture::startRadio(radio));
    QVERIFY(testsupport::waitFor([&] { return heard() > -40.0; }, 15000));

    // The stream says whose it is and what it plays, for mixers and the
    // server's role policies.
    const QString input = radioSinkInput();
    for (const char* property : {"media.role = \"music\"", "application.name = \"FM Radio\"",
                                 "application.icon_name = \"org.vesk.fmradio\""})
        QVERIFY2(input.contains(QLatin1String(property)),
                 qPrintable(property + (QStringLiteral(" in:\n") + input)));
    QVERIFY(radioCorked(false));

    // Paused from the desktop it is muted and its stream corked; playing
    // again uncorks it and it is heard.
    desktopfixture::playerctl({QStringLiteral("pause")});
    QVERIFY(testsupport::waitFor([] { return radioCorked(true); }, 10000));
    QCOMPARE(playerStatus(), QStringLiteral("Paused"));
    QVERIFY(loudest() < SilenceDb);
    desktopfixture::playerctl({QStringLiteral("play")});
    QVERIFY(testsupport::waitFor([] { return radioCorked(false); }, 10000));
    QVERIFY(testsupport::waitFor([&] { return heard() > -40.0; }, 10000));

    // A call: a phone-role stream starts, the role policy asks the radio to
    // pause, and it does, as Paused on the media player interface; when
    // the call ends it plays again.
    QCOMPARE(QProcess::execute(QStringLiteral("pactl"), {"load-module", "module-role-cork"}), 0);
    // On the sink the radio plays on, as a phone's call and its radio share one.
    const QStringList callArgs{"--raw", "--property=media.role=phone", "-d", "headphones", "/dev/zero"};
    QProcess call;
    call.start(QStringLiteral("pacat"), callArgs);
    QVERIFY(call.waitForStarted(10000));
    QVERIFY(testsupport::waitFor([] { return playerStatus() == QStringLiteral("Paused"); }, 10000));
    QVERIFY(testsupport::waitFor([] { return radioCorked(true); }, 10000));
    QVERIFY(loudest() < SilenceDb);
    call.kill();
    call.waitForFinished(5000);
    QVERIFY(testsupport::waitFor([] { return playerStatus() == QStringLiteral("Playing"); }, 10000));
    QVERIFY(testsupport::waitFor([&] { return heard() > -40.0; }, 10000));

    // Paused by the user before the call, it stays paused after it.
    desktopfixture::playerctl({QStringLiteral("pause")});
    QVERIFY(testsupport::waitFor([] { return radioCorked(true); }, 10000));
    call.start(QStringLiteral("pacat"), callArgs);
    QVERIFY(call.waitForStarted(10000));
    QVERIFY(testsupport::waitFor(
        [] {
            return desktopfixture::run(QStringLiteral("pactl"), {"list", "sink-inputs"})
                .contains(QStringLiteral("media.role = \"phone\""));
        },
        10000));
    call.kill();
    call.waitForFinished(5000);
    QTest::qWait(1000);
    QCOMPARE(playerStatus(), QStringLiteral("Paused"));
    QVERIFY(loudest() < SilenceDb);

    desktopfixture::stop(radio);
}

QTEST_MAIN(TestRadioSound)
#include "tst_radiosound.moc"
