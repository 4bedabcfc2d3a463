// SPDX-License-Identifier: GPL-3.0-or-later
// The sound output and the receiver's capture loop on a real sound server of
// the test's own: written samples at their rates, the bounded buffer, a
// source whose clock drifts against the sound card's, and a capture source
// played with the software volume.
#include "platform/audio/audiooutput.h"
#include "platform/audio/captureloop.h"
#include "platform/audio/pulseloadgate.h"
#include "platform/audio/receiversound.h"
#include "tests/common/testsupport.h"
#include "tests/platform/audio/soundserver.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr double SilenceDb = -70.0;
constexpr double ToneAmplitude = 0.5;
const double ToneDb = 20.0 * std::log10(ToneAmplitude / std::sqrt(2.0)); // about -9 dB

// Writes a stereo tone into an output as fast as it plays, from a timer,
// keeping a little ahead of it; or, paced, as a source whose clock runs that
// much fast or slow against the computer's.
class ToneFeeder
{
public:
    // Ahead of the output by most of its buffer, so a late timer on a busy
    // machine does not run it dry.
    static constexpr int LeadMs = 120;

    ToneFeeder(AudioOutput& output, double hz, int rate, bool asInt16)
        : m_output(output), m_hz(hz), m_rate(rate), m_int16(asInt16)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { feed(); });
        m_clock.start();
        m_timer.start(10);
    }

    void setPace(double pace) { m_pace = pace; }

private:
    void feed()
    {
        const qint64 now = m_clock.elapsed();
        m_sourceMs += double(now - m_lastMs) * m_pace;
        m_lastMs = now;
        const qint64 due = qint64((m_sourceMs + LeadMs) * m_rate / 1000);
        const int frames = int(due - m_written);
        if (frames <= 0)
            return;
        std::vector<float> f(std::size_t(frames) * 2);
        std::vector<qint16> s(f.size());
        for (int i = 0; i < frames; ++i) {
            const double x = ToneAmplitude * std::sin(2.0 * M_PI * m_hz * double(m_written + i) / m_rate);
            f[2 * i] = f[2 * i + 1] = float(x);
            s[2 * i] = s[2 * i + 1] = qint16(std::lround(x * 32767.0));
        }
        if (m_int16)
            m_output.write(s.data(), frames, m_rate);
        else
            m_output.write(f.data(), frames, m_rate);
        m_written += frames;
    }

    AudioOutput& m_output;
    double m_hz;
    int m_rate;
    bool m_int16;
    qint64 m_written = 0;
    double m_pace = 1.0;
    double m_sourceMs = 0;
    qint64 m_lastMs = 0;
    QElapsedTimer m_clock;
    QTimer m_timer;
};

// The largest step from a tone's course: x[n+1] + x[n-1] - 2 cos(w) x[n]
// is zero for a sine at w, and stays near zero while its pitch moves slowly;
// a gap, a lost block or a repeated one makes it jump. Relative to the
// tone's amplitude.
double largestBreak(const QVector<float>& samples, double hz, double amplitude)
{
    const double c = 2.0 * std::cos(2.0 * M_PI * hz / SinkRecorder::Rate);
    double worst = 0.0;
    for (int n = 1; n + 1 < samples.size(); ++n)
        worst = std::max(worst, std::abs(samples[n + 1] + samples[n - 1] - c * samples[n]));
    return worst / amplitude;
}

} // namespace

class TestAudioOutput : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void writtenSamplesPlayAtTheirRate_data();
    void writtenSamplesPlayAtTheirRate();
    void aFullBufferDropsAndARunDryIsCounted();
    void aStopWhileTheSoundLibraryLoadsHolds();
    void aHeldLibraryWaitsForItsRelease();
    void aFlushSilencesWhatWaitedAndPlaysWhatComesNext();
    void aDriftingSourcePlaysWithoutABreak_data();
    void aDriftingSourcePlaysWithoutABreak();
    void captureLoopPlaysTheSourceWithTheVolume();
    void captureLoopFindsTheCardsSourceWhenItComes();

private:
    std::unique_ptr<SoundServer> server;
    std::unique_ptr<SinkRecorder> headphones;
};

void TestAudioOutput::initTestCase()
{
    if (!SoundServer::available())
        QSKIP("pulseaudio is not installed (a PipeWire desktop): no sound server for the sound tests");
    server = std::make_unique<SoundServer>(
        QStringList{QStringLiteral("speaker"), QStringLiteral("headphones"), QStringLiteral("stick")});
    QVERIFY(server->start());
    headphones = std::make_unique<SinkRecorder>(QStringLiteral("headphones"));
    QVERIFY(headphones->start());
}

void TestAudioOutput::cleanupTestCase()
{
    headphones.reset();
    server.reset();
}

void TestAudioOutput::writtenSamplesPlayAtTheirRate_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<bool>("int16");
    QTest::addColumn<double>("hz");
    QTest::newRow("float, 48 kHz") << 48000 << false << 1000.0;
    QTest::newRow("int16, 44.1 kHz") << 44100 << true << 700.0;
    QTest::newRow("float, 32 kHz") << 32000 << false << 1500.0;
}

void TestAudioOutput::writtenSamplesPlayAtTheirRate()
{
    QFETCH(int, rate);
    QFETCH(bool, int16);
    QFETCH(double, hz);
    AudioOutput output;
    output.setPath(AudioPath::Headset);
    output.start();
    QVERIFY(testsupport::waitFor([&] { return output.isPlaying(); }, 15000));
    ToneFeeder feeder(output, hz, rate, int16);
    // Samples at another rate reopen the stream first.
    QVERIFY(
        testsupport::waitFor([&] { return sound::levelDb(headphones->record(0.1)) > ToneDb - 3.0; }, 10000));
    const SinkRecorder::Take take = headphones->recordTake(0.5, 0.25, [hz](const QVector<float>& heard) {
        return std::abs(sound::typicalLevelDb(heard) - ToneDb) < 2.0 &&
               sound::typicalToneShare(heard, {hz}) > 0.7;
    });
    const QVector<float>& heard = take.heard;
    if (SinkRecorder::stalled(take))
        QSKIP(qPrintable(
            QStringLiteral("the machine stopped for up to %1 ms in each of two takes").arg(take.stallMs)));
    QVERIFY2(std::abs(sound::typicalLevelDb(heard) - ToneDb) < 2.0,
             qPrintable(QString::number(sound::typicalLevelDb(heard))));
    // At the rate it was written: the tone keeps its pitch.
    QVERIFY2(sound::typicalToneShare(heard, {hz}) > 0.7,
             qPrintable(QString::number(sound::typicalToneShare(heard, {hz}))));
}

void TestAudioOutput::aFullBufferDropsAndARunDryIsCounted()
{
    AudioOutput output;
    // Stopped, or without a device, it takes nothing.
    std::vector<float> samples(2 * 48000 * 2, 0.25f);
    QCOMPARE(output.write(samples.data(), 48000, 48000), 0);

    output.start();
    QVERIFY(testsupport::waitFor([&] { return output.isPlaying(); }, 15000));
    // Two seconds at once: the buffer holds its 200 ms, the rest is dropped.
    const int queued = output.write(samples.data(), 2 * 48000, 48000);
    QVERIFY2(queued <= 48000 * AudioOutput::BufferMilliseconds / 1000 && queued > 0,
             qPrintable(QString::number(queued)));
    QCOMPARE(output.droppedFrames(), quint64(2 * 48000 - queued));
    // Nothing more comes: it plays what it holds, runs dry once and plays
    // silence.
    QVERIFY(testsupport::waitFor([&] { return output.underruns() == 1; }, 5000));
    QVERIFY(sound::levelDb(headphones->record(0.2)) < SilenceDb);
    QCOMPARE(output.underruns(), quint64(1));
}

namespace {

// The playback streams the sound server has, -1 when it cannot be asked.
int streams()
{
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"),
                {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sink-inputs")});
    return pactl.waitForFinished(10000) && pactl.exitCode() == 0
               ? int(pactl.readAllStandardOutput().count('\n'))
               : -1;
}

} // namespace

// The first start loads the sound server's library on a thread of its own
// and returns at once: a stop in that time is kept (no stream opens), and
// the next start plays.
void TestAudioOutput::aStopWhileTheSoundLibraryLoadsHolds()
{
    {
        AudioOutput output;
        output.setPath(AudioPath::Headset);
        output.start();
        output.stop();
        QVERIFY(!output.isStarted());
        // Long enough for the library to load and a stream to open, were it asked for.
        QTest::qWait(1500);
        QVERIFY(!output.isPlaying());
        QCOMPARE(streams(), 0);
        output.start();
        QVERIFY(testsupport::waitFor([&] { return output.isPlaying(); }, 15000));
        QCOMPARE(streams(), 1);
        ToneFeeder feeder(output, 1000.0, 48000, false);
        QVERIFY(testsupport::waitFor([&] { return sound::levelDb(headphones->record(0.1)) > ToneDb - 3.0; },
                                     10000));
    }
    QVERIFY(testsupport::waitFor([&] { return streams() == 0; }, 5000));
}

// While the program holds the library back, a started output opens no
// stream, one that goes away in that time does not wait for the gate, and
// the release lets the waiting one play.
void TestAudioOutput::aHeldLibraryWaitsForItsRelease()
{
    PulseLoadGate::hold();
    { // gone before the release: its loader gives up
        AudioOutput gone;
        gone.start();
    }
    AudioOutput output;
    output.setPath(AudioPath::Headset);
    output.start();
    QTest::qWait(1000);
    QVERIFY(!output.isPlaying());
    QCOMPARE(streams(), 0);
    PulseLoadGate::release();
    QVERIFY(testsupport::waitFor([&] { return output.isPlaying(); }, 15000));
    QCOMPARE(streams(), 1);
}

// A receiver tuned elsewhere flushes what waits for the output: the old
// station is not heard after the server's own short buffer, and the new one
// plays once it comes.
void TestAudioOutput::aFlushSilencesWhatWaitedAndPlaysWhatComesNext()
{
    AudioOutput output;
    output.setPath(AudioPath::Headset);
    // Longer than the server's buffer (60 ms) by far, so what the flush
    // drops would be heard well after the server's part.
    output.setTargetMilliseconds(150);
    output.start();
    QVERIFY(testsupport::waitFor([&] { return output.isPlaying(); }, 15000));
    {
        ToneFeeder before(output, 1000.0, 48000, false);
        QVERIFY(testsupport::waitFor([&] { return sound::levelDb(headphones->record(0.1)) > ToneDb - 3.0; },
                                     10000));
        QVERIFY(output.queuedFrames() > 48000 * 100 / 1000);
    }
    output.flush();
    // From 100 ms on, nothing of it (unflushed, it would play for 150 ms more).
    const QVector<float> after = headphones->record(0.2, 0.1);
    QVERIFY2(sound::levelDb(after) < SilenceDb, qPrintable(QString::number(sound::levelDb(after))));

    ToneFeeder next(output, 700.0, 48000, false);
    QVERIFY(
        testsupport::waitFor([&] { return sound::levelDb(headphones->record(0.1)) > ToneDb - 3.0; }, 10000));
    const QVector<float> heard = headphones->record(0.3);
    QVERIFY2(sound::typicalToneShare(heard, {700.0}) > 0.7,
             qPrintable(QString::number(sound::typicalToneShare(heard, {700.0}))));
}

void TestAudioOutput::aDriftingSourcePlaysWithoutABreak_data()
{
    QTest::addColumn<double>("drift"); // the source's clock against the sound card's
    QTest::addColumn<double>("seconds");
    QTest::addColumn<bool>("lowLatency"); // as a software receiver plays
    // As a USB stick's or a dongle's crystal is off.
    QTest::newRow("100 ppm") << 100e-6 << 5.0 << false;
    QTest::newRow("100 ppm, low latency") << 100e-6 << 5.0 << true;
    // Far off: a plain buffer held at the same fill would overflow within
    // 10 s, and lose sound from then on.
    // (Not at the software receiver's low latency: its source is a
    // dongle's crystal or the system clock.)
    QTest::newRow("1 %") << 0.01 << 11.0 << false;
}

void TestAudioOutput::aDriftingSourcePlaysWithoutABreak()
{
    QFETCH(double, drift);
    QFETCH(double, seconds);
    QFETCH(bool, lowLatency);
    // 25 ms ahead leaves a real-time margin that the sanitizer build, two to
    // three times slower, cannot keep on a loaded machine: the plain build
    // holds it to that margin.
    if (lowLatency && testsupport::underSanitizers())
        QSKIP("low latency is a timing margin; the plain build checks it");
    constexpr double Hz = 1000.0;
    // Stops longer than half the low latency's margin break it.
    const qint64 stallLimitMs =
        lowLatency ? ReceiverSound::LowLatencyTargetMs / 2 : SinkRecorder::StallLimitMs;
    AudioOutput output;
    output.setPath(AudioPath::Headset);
    if (lowLatency) {
        output.setTargetMilliseconds(ReceiverSound::LowLatencyTargetMs);
        output.setStreamBuffer(ReceiverSound::LowLatencyStreamMs, ReceiverSound::LowLatencyRequestMs);
    }
    output.start();
    QVERIFY(testsupport::waitFor([&] { return output.isPlaying(); }, 15000));
    ToneFeeder feeder(output, Hz, 48000, false);
    QVERIFY(
        testsupport::waitFor([&] { return sound::levelDb(headphones->record(0.1)) > ToneDb - 2.0; }, 10000));

    // Fast, then slow: the buffer holds its fill by resampling, so what is
    // heard is the whole tone, a little higher, then a little lower.
    for (const double pace : {1.0 + drift, 1.0 - drift}) {
        feeder.setPace(pace);
        // A break measures the output's own margin of tens of milliseconds,
        // unless the whole machine stopped for longer meanwhile.
        const SinkRecorder::Take take = headphones->recordTake(
            seconds, 0.0,
            [](const QVector<float>& heard) { return largestBreak(heard, Hz, ToneAmplitude) < 0.02; },
            stallLimitMs);
        const QVector<float>& heard = take.heard;
        QVERIFY(!heard.isEmpty());
        if (SinkRecorder::stalled(take))
            QSKIP(qPrintable(QStringLiteral("the machine stopped for up to %1 ms in each of two takes, "
                                            "longer than the output's margin")
                                 .arg(take.stallMs)));
        const double level = sound::typicalLevelDb(heard);
        QVERIFY2(std::abs(level - ToneDb) < 1.0, qPrintable(QString::number(level)));
        const double worst = largestBreak(heard, Hz, ToneAmplitude);
        QVERIFY2(
            worst < 0.02,
            qPrintable(
                QStringLiteral("pace %1: a break of %2 of the amplitude").arg(pace, 0, 'f', 6).arg(worst)));
        if (drift >= 0.01) {
            // Far enough off to see which way the control turned.
            QVERIFY2(pace > 1.0 ? output.ratio() < 1.0 - drift / 2 : output.ratio() > 1.0 + drift / 2,
                     qPrintable(QString::number(output.ratio(), 'f', 6)));
        }
    }
    QCOMPARE(output.droppedFrames(), quint64(0));
    QCOMPARE(output.underruns(), quint64(0));
}

void TestAudioOutput::captureLoopPlaysTheSourceWithTheVolume()
{
    // The stick's capture device: a null sink's monitor, fed with a tone.
    TonePlayer feed(QStringLiteral("stick"), 600.0, ToneAmplitude);
    QVERIFY(feed.start());
    SinkRecorder stick(QStringLiteral("stick"));
    QVERIFY(stick.start());

    AudioOutput output;
    output.setPath(AudioPath::Headset);
    output.start();
    CaptureLoop loop(output);
    loop.startSource("stick.monitor");
    QVERIFY(testsupport::waitFor([&] { return loop.isCapturing() && output.isPlaying(); }, 15000));
    QCOMPARE(loop.sourceName(), QByteArray("stick.monitor"));

    const QVector<float> full = headphones->record(0.5);
    const double fullDb = sound::typicalLevelDb(full);
    QVERIFY2(std::abs(fullDb - ToneDb) < 2.0, qPrintable(QString::number(fullDb)));
    QVERIFY(sound::typicalToneShare(full, {600.0}) > 0.7);

    output.setVolume(3);
    const double lower = sound::typicalLevelDb(headphones->record(0.5));
    QVERIFY2(std::abs(fullDb - lower - 16.0) < 2.0, qPrintable(QString::number(fullDb - lower)));

    // Silent within a few of the recorder's takes: what the server had
    // queued before plays out first, later where the machine stops a while.
    auto silent = [&] {
        return testsupport::waitFor([&] { return sound::levelDb(headphones->record(0.3)) < SilenceDb; },
                                    3000);
    };
    output.setMuted(true);
    QVERIFY(silent());
    output.setMuted(false);
    QVERIFY(
        testsupport::waitFor([&] { return sound::typicalLevelDb(headphones->record(0.3)) > -30.0; }, 3000));

    loop.stop();
    QVERIFY(!loop.isStarted());
    QVERIFY(silent());
}

void TestAudioOutput::captureLoopFindsTheCardsSourceWhenItComes()
{
    // Sources standing in for two sound cards, as the server shows them:
    // with the ALSA card number among their properties.
    QVERIFY(addCardSource(QStringLiteral("headset_mic"), QStringLiteral("stick.monitor"), 5));
    QVERIFY(addCardSource(QStringLiteral("fm_stick"), QStringLiteral("stick.monitor"), 6));

    AudioOutput output;
    output.start();
    CaptureLoop loop(output);
    loop.startAlsaCard(6);
    QVERIFY(testsupport::waitFor([&] { return loop.isCapturing(); }, 15000));
    QCOMPARE(loop.sourceName(), QByteArray("fm_stick"));

    // A card the server does not have (yet): nothing is recorded, no other
    // source stands in; when it comes, it is recorded.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("the sound device is not there")));
    loop.startAlsaCard(7);
    QTest::qWait(500);
    QVERIFY(loop.isStarted());
    QVERIFY(!loop.isCapturing());
    QVERIFY(addCardSource(QStringLiteral("fm_stick_2"), QStringLiteral("stick.monitor"), 7));
    QVERIFY(testsupport::waitFor([&] { return loop.isCapturing(); }, 15000));
    QCOMPARE(loop.sourceName(), QByteArray("fm_stick_2"));
    loop.stop();
    QVERIFY(!loop.isCapturing());
}

QTEST_MAIN(TestAudioOutput)
#include "tst_audiooutput.moc"
