// SPDX-License-Identifier: GPL-3.0-or-later
// The radio program itself on the software receiver, end to end: the real
// fmradio started with --tuner=iq: on a generated recording plays the
// station's tone into the test's own sound server, with the radio's volume
// and mute, and shows the station's RDS name and text in its media player
// metadata.
#include "platform/audio/receiversound.h"
#include "store/fmradio_datamanager.h"
#include "tests/common/testsupport.h"
#include "tests/desktop/desktopfixture.h"
#include "tests/platform/audio/soundserver.h"
#include "tests/store/storefixture.h"

#include "iqgenerator.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

using namespace desktopfixture;

namespace {

constexpr double ToneHz = 1000.0;
constexpr double SilenceDb = -70.0;

} // namespace

class TestSdrRadio : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void playsAndNamesTheRecordedStation();

private:
    QTemporaryDir m_dir;
    QString m_recording;
    std::unique_ptr<SoundServer> m_server;
    std::unique_ptr<SinkRecorder> m_headphones;
    QProcess m_radio;
};

void TestSdrRadio::initTestCase()
{
    if (!SoundServer::available())
        QSKIP("pulseaudio is not installed (a PipeWire desktop): no sound server for the sound tests");
    // One station at the recording's centre, 98.0 MHz: a 1 kHz tone in both
    // channels, its name and a text by RDS.
    Recording rec;
    rec.rate = 2400000;
    // Long enough for the RDS of a whole name and text before it loops.
    rec.seconds = 2.5;
    StationParams s;
    s.cnDb = 35;
    s.leftHz = s.rightHz = ToneHz;
    s.ps = "WIRE FM";
    s.rt = "End-to-end test";
    rec.stations = {s};
    m_recording = m_dir.filePath(QStringLiteral("station.cu8"));
    std::string error;
    QVERIFY2(writeIq(m_recording.toStdString(), IqFormat::Cu8, generateIq(rec), rec.rate, &error),
             error.c_str());

    m_server = std::make_unique<SoundServer>();
    QVERIFY(m_server->start());
    m_headphones = std::make_unique<SinkRecorder>(QStringLiteral("headphones"));
    QVERIFY(m_headphones->start());
}

void TestSdrRadio::cleanupTestCase()
{
    stop(m_radio);
    m_headphones.reset();
    m_server.reset();
}

void TestSdrRadio::playsAndNamesTheRecordedStation()
{
    storefixture::resetAll();
    FMRADIO_DataManager* store = storefixture::loadStore();
    QVERIFY(store->setFrequency(98000));
    storefixture::quitStore();

    m_radio.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QVERIFY(startRadio(
        m_radio, {QStringLiteral("--tuner=iq:") + m_recording + QStringLiteral(",rate=2.4M,centre=98M")}));

    // The station is heard: its tone, on the headset's output.
    QVERIFY(
        testsupport::waitFor([&] { return sound::levelDb(m_headphones->record(0.1, 0)) > -40.0; }, 20000));
    const SinkRecorder::Take take = m_headphones->recordTake(
        1.0, 0.25, [](const QVector<float>& heard) { return sound::typicalToneShare(heard, {ToneHz}) > 0.8; },
        ReceiverSound::LowLatencyTargetMs / 2);
    const QVector<float>& heard = take.heard;
    // The receiver plays with little ahead of the sound card: where the
    // machine stopped for half of that in each take, the tone tells nothing;
    // the rest still does.
    if (SinkRecorder::stalled(take))
        qInfo("the machine stopped for up to %lld ms in each take: the tone is not judged", take.stallMs);
    else
        QVERIFY2(sound::typicalToneShare(heard, {ToneHz}) > 0.8,
                 qPrintable(QString::number(sound::typicalToneShare(heard, {ToneHz}))));
    const double atFive = sound::typicalLevelDb(heard);

    // Its name and text, from the recording's RDS.
    QVERIFY(testsupport::waitFor(
        [] {
            return playerctl(
                       {"metadata", "--format", "{{xesam:title}}|{{xesam:artist}}|{{xesam:comment}}"}) ==
                   "WIRE FM|WIRE FM|End-to-end test";
        },
        20000));

    // The radio's volume, in software: two steps up is 8 dB louder.
    playerctl({"volume", "1.0"});
    QVERIFY(testsupport::waitFor([] { return playerctl({"volume"}).toDouble() == 1.0; }, 10000));
    const double atSeven = sound::typicalLevelDb(m_headphones->record(0.6));
    QVERIFY2(std::abs(atSeven - atFive - 8.0) < 2.5, qPrintable(QString::number(atSeven - atFive)));

    // Pause is the mute: silence, and the sound back on play.
    playerctl({"pause"});
    QVERIFY(testsupport::waitFor([] { return playerctl({"status"}) == "Paused"; }, 10000));
    QVERIFY(sound::levelDb(m_headphones->record(0.4)) < SilenceDb);
    playerctl({"play"});
    QVERIFY(
        testsupport::waitFor([&] { return sound::levelDb(m_headphones->record(0.1, 0)) > -40.0; }, 10000));

    QVERIFY(callRoot("Quit"));
    QVERIFY(m_radio.waitForFinished(15000));
    QCOMPARE(m_radio.exitCode(), 0);
    QVERIFY(sound::levelDb(m_headphones->record(0.4)) < SilenceDb);
}

QTEST_GUILESS_MAIN(TestSdrRadio)
#include "tst_sdrradio.moc"
