// SPDX-License-Identifier: GPL-3.0-or-later
// A receiver's sound on a real sound server of the test's own: the capture
// device of a USB receiver (a source carrying its ALSA card number, fed with
// a tone) played on the path's output, with the volume and mute applied in
// software only where the receiver has no control of its own, and stopped
// as standby, closing or a pulled stick stop it.
#include "platform/audio/audiooutput.h"
#include "platform/audio/captureloop.h"
#include "platform/audio/receiversound.h"
#include "platform/audio/samplesink.h"
#include "tests/common/testsupport.h"
#include "tests/platform/audio/soundserver.h"

#include <QtTest>

#include <cmath>
#include <memory>
#include <mutex>

namespace {

constexpr double SilenceDb = -70.0;
constexpr double ToneAmplitude = 0.5;
constexpr double ToneHz = 700.0;
constexpr int StickCard = 3;
const double ToneDb = 20.0 * std::log10(ToneAmplitude / std::sqrt(2.0));

// Keeps the left channel of what it is given, as a recording would.
class KeepingSink : public SampleSink
{
public:
    void take(const float* interleavedStereo, int frames, int sampleRate) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_rate = sampleRate;
        for (int i = 0; i < frames; ++i)
            m_left.append(interleavedStereo[2 * i]);
    }
    QVector<float> takeAll()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return std::exchange(m_left, {});
    }
    int rate()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_rate;
    }

private:
    std::mutex m_mutex;
    QVector<float> m_left;
    int m_rate = 0;
};

} // namespace

class TestReceiverSound : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void softwareLevelsWhereTheReceiverLacksControls_data();
    void softwareLevelsWhereTheReceiverLacksControls();
    void playsOnThePathUntilStopped();
    void aSampleSinkTakesTheSoundMutedOrNot();

private:
    // The loop records and the output plays, and sound arrives on `sink`.
    bool waitUntilHeard(ReceiverSound& sound, SinkRecorder& sink);

    std::unique_ptr<SoundServer> server;
    std::unique_ptr<TonePlayer> stick;
    std::unique_ptr<SinkRecorder> headphones;
    std::unique_ptr<SinkRecorder> speaker;
};

void TestReceiverSound::initTestCase()
{
    if (!SoundServer::available())
        QSKIP("pulseaudio is not installed (a PipeWire desktop): no sound server for the sound tests");
    server = std::make_unique<SoundServer>(
        QStringList{QStringLiteral("speaker"), QStringLiteral("headphones"), QStringLiteral("stick")});
    QVERIFY(server->start());
    stick = std::make_unique<TonePlayer>(QStringLiteral("stick"), ToneHz, ToneAmplitude);
    QVERIFY(stick->start());
    QVERIFY(addCardSource(QStringLiteral("fm_stick"), QStringLiteral("stick.monitor"), StickCard));
    headphones = std::make_unique<SinkRecorder>(QStringLiteral("headphones"));
    QVERIFY(headphones->start());
    speaker = std::make_unique<SinkRecorder>(QStringLiteral("speaker"));
    QVERIFY(speaker->start());
}

void TestReceiverSound::cleanupTestCase()
{
    speaker.reset();
    headphones.reset();
    stick.reset();
    server.reset();
}

bool TestReceiverSound::waitUntilHeard(ReceiverSound& sound, SinkRecorder& sink)
{
    if (!testsupport::waitFor(
            [&] {
                return sound.output() && sound.output()->isPlaying() && sound.captureLoop() &&
                       sound.captureLoop()->isCapturing();
            },
            15000))
        return false;
    // The stand-in source (a remapped monitor) may take a moment to run at
    // the latency the loop asks for; until then its sound comes late.
    return testsupport::waitFor([&] { return sound::levelDb(sink.record(0.1, 0)) > SilenceDb; }, 15000);
}

void TestReceiverSound::softwareLevelsWhereTheReceiverLacksControls_data()
{
    QTest::addColumn<bool>("hardwareVolume");
    QTest::addColumn<bool>("hardwareMute");
    QTest::newRow("no controls") << false << false;
    QTest::newRow("volume control") << true << false;
    QTest::newRow("mute control") << false << true;
    QTest::newRow("both controls") << true << true;
}

void TestReceiverSound::softwareLevelsWhereTheReceiverLacksControls()
{
    QFETCH(bool, hardwareVolume);
    QFETCH(bool, hardwareMute);
    ReceiverSound sound;
    sound.setHardwareControls(hardwareVolume, hardwareMute);
    sound.setCaptureCard(StickCard);
    sound.setVolume(7);
    sound.play(AudioPath::Headset);
    QVERIFY(waitUntilHeard(sound, *headphones));
    QCOMPARE(sound.captureLoop()->sourceName(), QByteArray("fm_stick"));

    const double fullDb = sound::typicalLevelDb(headphones->record(0.5));
    QVERIFY2(std::abs(fullDb - ToneDb) < 2.0, qPrintable(QString::number(fullDb)));

    // Three steps down: 12 dB quieter in software, or left to the receiver.
    sound.setVolume(4);
    const double lowerDb = sound::typicalLevelDb(headphones->record(0.5));
    const double expectedDrop = hardwareVolume ? 0.0 : 12.0;
    QVERIFY2(std::abs(fullDb - lowerDb - expectedDrop) < 2.0, qPrintable(QString::number(fullDb - lowerDb)));

    // Muted: silent, also where the receiver mutes itself (the stand-in
    // cannot): the output is corked and the recording rests.
    sound.setMuted(true);
    const double mutedDb = sound::typicalLevelDb(headphones->record(0.4));
    QVERIFY2(mutedDb < SilenceDb, qPrintable(QString::number(mutedDb)));
    QVERIFY(sound.output()->isPaused());
    sound.setMuted(false);
    QVERIFY(testsupport::waitFor(
        [&] { return std::abs(sound::typicalLevelDb(headphones->record(0.4)) - lowerDb) < 2.0; }, 10000));
    sound.stop();
}

void TestReceiverSound::playsOnThePathUntilStopped()
{
    ReceiverSound sound;
    sound.setCaptureCard(StickCard);
    sound.setVolume(7);
    sound.play(AudioPath::Loudspeaker);
    QVERIFY(waitUntilHeard(sound, *speaker));
    const QVector<float> onSpeaker = speaker->record(0.5);
    QVERIFY(sound::typicalLevelDb(onSpeaker) > ToneDb - 2.0);
    QVERIFY(sound::typicalToneShare(onSpeaker, {ToneHz}) > 0.7);
    QVERIFY(sound::levelDb(headphones->record(0.3, 0)) < SilenceDb);

    // Standby (or a pulled stick, or closing): nothing plays, nothing records.
    sound.stop();
    QVERIFY(!sound.isPlaying());
    QVERIFY(!sound.captureLoop()->isStarted());
    QVERIFY(!sound.output()->isStarted());
    QVERIFY(sound::levelDb(speaker->record(0.3)) < SilenceDb);

    // Resumed on the headset path.
    sound.play(AudioPath::Headset);
    QVERIFY(waitUntilHeard(sound, *headphones));
    QVERIFY(sound::typicalLevelDb(headphones->record(0.5)) > ToneDb - 2.0);
    QVERIFY(sound::levelDb(speaker->record(0.3)) < SilenceDb);

    // A receiver without a capture device of its own plays nothing.
    sound.stop();
    sound.setCaptureCard(-1);
    sound.play(AudioPath::Headset);
    QVERIFY(!sound.captureLoop()->isStarted());
    QVERIFY(sound::levelDb(headphones->record(0.5)) < SilenceDb);
    sound.stop();
}

void TestReceiverSound::aSampleSinkTakesTheSoundMutedOrNot()
{
    ReceiverSound sound;
    KeepingSink sink;
    sound.setCaptureCard(StickCard);
    sound.setVolume(7);
    sound.setSampleSink(&sink);
    sound.setMuted(true);
    sound.play(AudioPath::Headset);
    // Muted, the output is corked but the capture goes on for the sink.
    QVERIFY(testsupport::waitFor([&] { return sound.captureLoop() && sound.captureLoop()->isCapturing(); },
                                 15000));
    QVERIFY(testsupport::waitFor([&] { return sound::levelDb(sink.takeAll()) > SilenceDb; }, 15000));
    QTest::qWait(500);
    const QVector<float> kept = sink.takeAll();
    QCOMPARE(sink.rate(), CaptureLoop::SampleRate);
    QVERIFY2(kept.size() > CaptureLoop::SampleRate / 4, qPrintable(QString::number(kept.size())));
    QVERIFY(sound::typicalToneShare(kept, {ToneHz}) > 0.7);
    QVERIFY(sound.output()->isPaused());
    QVERIFY(sound::levelDb(headphones->record(0.3)) < SilenceDb);

    // A receiver's own samples reach the sink too, muted as they are.
    const float block[4] = {0.25f, 0.25f, -0.25f, -0.25f};
    sound.write(block, 2, 48000);
    // (The capture's blocks may come on either side of it.)
    const QVector<float> written = sink.takeAll();
    bool found = false;
    for (int i = 0; i + 1 < written.size() && !found; ++i)
        found = written[i] == 0.25f && written[i + 1] == -0.25f;
    QVERIFY(found);

    // Without the sink, the muted capture rests again.
    sound.setSampleSink(nullptr);
    sink.takeAll();
    QTest::qWait(300);
    QVERIFY(sink.takeAll().isEmpty());
    sound.stop();
}

QTEST_MAIN(TestReceiverSound)
#include "tst_receiversound.moc"
