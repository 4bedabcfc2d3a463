// SPDX-License-Identifier: GPL-3.0-or-later
// The simulated tuner heard on a real sound server of the test's own: what a
// station sounds like, volume and mute, the two audio paths, standby, and a
// server that dies and comes back.
#include "platform/audio/audiooutput.h"
#include "platform/tuner/simulated/simulatedtuner.h"
#include "platform/tuner/simulated/stationsound.h"
#include "tests/common/testsupport.h"
#include "tests/platform/audio/soundserver.h"

#include <QRegularExpression>
#include <QtTest>

#include <memory>

namespace {

// Frequencies are in kHz. init() gives StationA and StationB signal 80, and NoStation lies between
// them with no station set, so tuning to it gives hiss rather than a station.
constexpr int StationA = 98800;
constexpr int StationB = 104100;
constexpr int NoStation = 100000;
// Far below the quietest level a station plays at (level 1: about -35 dB).
constexpr double SilenceDb = -70.0;
// The volume curve: about 4 dB per level.
constexpr double StepDb = 4.0;

// Passes the station's two notes from StationSound::notesFor to sound::typicalToneShare. A share
// above 0.6 identifies the station, and one below 0.2 rules it out.
double notesShare(const QVector<float>& samples, int kHz)
{
    const auto notes = StationSound::notesFor(kHz);
    return sound::typicalToneShare(samples, {notes.first, notes.second});
}

} // namespace

class TestStationSound : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void stationsSoundDifferentAndHissBetween();
    void volumeStepsFollowTheCurve();
    void muteAndVolumeZeroAreSilent();
    void pathsPlayOnTheirSinks();
    void aVanishedOutputIsLeftAndReturnedTo();
    void standbyStopsAndOpeningResumes();
    void serverLossLeavesTheRadioAndSoundReturns();

private:
    // The radio's opening sequence for `kHz` at `volume` on `path`.
    void open(int kHz, int volume, int path = SimulatedTuner::HeadsetPath, bool waitForSound = true);
    bool startRecorders();

    // The tuner is a process-wide instance, so its state would carry from one test function to the
    // next; init() resets it before each one.
    SimulatedTuner& tuner = SimulatedTuner::instance();
    std::unique_ptr<SoundServer> server;
    // Both recorders record sinks on the test's own server, named "speaker" and "headphones". They
    // are dropped before a sink is unloaded or the server is killed, and created again afterwards.
    std::unique_ptr<SinkRecorder> speaker;
    std::unique_ptr<SinkRecorder> headphones;
};

void TestStationSound::initTestCase()
{
    // Without pulseaudio there is no server to start, so the whole class is skipped rather than
    // failed.
    if (!SoundServer::available())
        QSKIP("pulseaudio is not installed (a PipeWire desktop): no sound server for the sound tests");
    server = std::make_unique<SoundServer>();
    QVERIFY(server->start());
    QVERIFY(startRecorders());
}

// Builds new recorders each time because the old ones belonged to a server that is gone. If the
// speaker recorder fails to start, the && skips starting the headphones one and the result is
// false.
bool TestStationSound::startRecorders()
{
    speaker = std::make_unique<SinkRecorder>(QStringLiteral("speaker"));
    headphones = std::make_unique<SinkRecorder>(QStringLiteral("headphones"));
    return speaker->start() && headphones->start();
}

void TestStationSound::init()
{
    // Every test starts from the same two stations, whatever the previous test tuned, muted or
    // killed.
    tuner.reset();
    tuner.setStations({{StationA, 80}, {StationB, 80}});
}

void TestStationSound::cleanupTestCase()
{
    // The tuner and the recorders are released before the server they play on and record from.
    tuner.reset();
    speaker.reset();
    headphones.reset();
    server.reset();
}

void TestStationSound::open(int kHz, int volume, int path, bool waitForSound)
{
    // Any init result of -1 or above is accepted; only lower codes fail the opening sequence.
    QVERIFY(tuner.init(kHz, 1, 0, 1, 0) >= -1);
    tuner.preset(kHz, 0);
    // Volume 0 opens muted, and any other volume opens unmuted. This mirrors what the radio itself
    // sends.
    tuner.mute(volume == 0 ? 1 : 0);
    tuner.setVolume(volume);
    QCOMPARE(tuner.setAudioPath(path), 0);
    // Waits up to 15 s for the output to play. Passing false lets a caller open the tuner while no
    // server exists.
    if (waitForSound)
        QVERIFY(testsupport::waitFor([&] { return tuner.soundOutput()->isPlaying(); }, 15000));
}

void TestStationSound::stationsSoundDifferentAndHissBetween()
{
    // Volume 7 is the loudest level tested. Its typical level must be above -16 dB.
    open(StationA, 7);
    QVector<float> a = headphones->record(0.6);
    QVERIFY(!a.isEmpty());
    QVERIFY2(sound::typicalLevelDb(a) > -16.0, qPrintable(QString::number(sound::typicalLevelDb(a))));
    QVERIFY2(notesShare(a, StationA) > 0.6, qPrintable(QString::number(notesShare(a, StationA))));
    // The other station's notes must stay under 0.2, so the two stations are told apart by their
    // notes and not only by their level.
    QVERIFY(notesShare(a, StationB) < 0.2);

    // Retuning with preset alone, without reopening, must switch the notes heard.
    tuner.preset(StationB, 0);
    QVector<float> b = headphones->record(0.6);
    QVERIFY2(notesShare(b, StationB) > 0.6, qPrintable(QString::number(notesShare(b, StationB))));
    QVERIFY(notesShare(b, StationA) < 0.2);

    // Between stations: hiss, well below a station and well above silence.
    tuner.preset(NoStation, 0);
    const double hiss = sound::typicalLevelDb(headphones->record(0.4));
    // Hiss must sit more than 20 dB below station B and still above SilenceDb. For example, a
    // station at -12 dB needs hiss between -70 and -32 dB.
    QVERIFY2(hiss < sound::typicalLevelDb(b) - 20.0 && hiss > SilenceDb, qPrintable(QString::number(hiss)));
}

void TestStationSound::volumeStepsFollowTheCurve()
{
    open(StationA, 7);
    // Steps down from 7 to 1. Each drop must fall between 2.5 and 5.5 dB, so six drops of about 4
    // dB take -11 dB down to near -35 dB at level 1.
    double previous = sound::typicalLevelDb(headphones->record(0.4));
    QVERIFY(previous > -16.0);
    for (int level = 6; level >= 1; --level) {
        tuner.setVolume(level);
        const double now = sound::typicalLevelDb(headphones->record(0.4));
        const double step = previous - now;
        QVERIFY2(step > StepDb - 1.5 && step < StepDb + 1.5,
                 qPrintable(QStringLiteral("level %1: step %2 dB").arg(level).arg(step)));
        previous = now;
    }
}

void TestStationSound::muteAndVolumeZeroAreSilent()
{
    open(StationA, 4);
    // Level 4 must stay above -30 dB; it is three steps, about 12 dB, below level 7.
    QVERIFY(sound::typicalLevelDb(headphones->record(0.3)) > -30.0);

    tuner.mute(1);
    // Muting must go below SilenceDb while the volume stays at 4.
    QVERIFY(sound::levelDb(headphones->record(0.3)) < SilenceDb);
    tuner.mute(0);
    QVERIFY(sound::typicalLevelDb(headphones->record(0.3)) > -30.0);

    // The radio's volume sequence for level 0 mutes too; volume 0 alone is
    // silent as well.
    tuner.setVolume(0);
    QVERIFY(sound::levelDb(headphones->record(0.3)) < SilenceDb);
    tuner.setVolume(4);
    QVERIFY(sound::typicalLevelDb(headphones->record(0.3)) > -30.0);

    // A retune with the user's mute on stays silent.
    tuner.preset(StationB, 1);
    QVERIFY(sound::levelDb(headphones->record(0.3)) < SilenceDb);
}

void TestStationSound::pathsPlayOnTheirSinks()
{
    // The loudspeaker path must pick the "speaker" sink, and nothing may reach the headphones.
    open(StationA, 7, SimulatedTuner::LoudspeakerPath);
    QCOMPARE(tuner.soundOutput()->deviceName(), QByteArray("speaker"));
    QVERIFY(sound::typicalLevelDb(speaker->record(0.4)) > -16.0);
    QVERIFY(sound::levelDb(headphones->record(0.2, 0.0)) < SilenceDb);

    // Handing back what getAudioPath reports must end with sound on the headphones, as the wait
    // below requires.
    QCOMPARE(tuner.setAudioPath(tuner.getAudioPath()), 0);
    QVERIFY(testsupport::waitFor([&] { return tuner.soundOutput()->deviceName() == "headphones"; }, 15000));
    QVERIFY(sound::typicalLevelDb(headphones->record(0.4)) > -16.0);
    QVERIFY(sound::levelDb(speaker->record(0.2, 0.0)) < SilenceDb);

    QCOMPARE(tuner.setAudioPath(SimulatedTuner::LoudspeakerPath), 0);
    QVERIFY(testsupport::waitFor([&] { return tuner.soundOutput()->deviceName() == "speaker"; }, 15000));
    QVERIFY(sound::typicalLevelDb(speaker->record(0.4)) > -16.0);
}

void TestStationSound::aVanishedOutputIsLeftAndReturnedTo()
{
    open(StationA, 7);
    QCOMPARE(tuner.soundOutput()->deviceName(), QByteArray("headphones"));

    // The headphones go: the sound moves to the default output.
    QProcess modules;
    // Asks pactl for the module list. The headphones null-sink's index is the first tab-separated
    // field of the line whose arguments name it.
    modules.start(QStringLiteral("pactl"),
                  {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("modules")});
    QVERIFY(modules.waitForFinished(10000));
    QByteArray index;
    for (const QByteArray& line : modules.readAllStandardOutput().split('\n')) {
        if (line.contains("sink_name=headphones"))
            index = line.split('\t').value(0);
    }
    QVERIFY(!index.isEmpty());
    // The recorder is dropped before its sink is unloaded.
    headphones.reset();
    QCOMPARE(QProcess::execute(QStringLiteral("pactl"),
                               {QStringLiteral("unload-module"), QString::fromLatin1(index)}),
             0);
    // With the headphones sink gone, the output must move to "speaker" on its own within 15 s.
    QVERIFY(testsupport::waitFor([&] { return tuner.soundOutput()->deviceName() == "speaker"; }, 15000));
    QVERIFY(sound::typicalLevelDb(speaker->record(0.4)) > -16.0);

    // They come back: so does the sound.
    QCOMPARE(QProcess::execute(QStringLiteral("pactl"),
                               {QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                                QStringLiteral("sink_name=headphones"), QStringLiteral("rate=48000"),
                                QStringLiteral("format=float32le"), QStringLiteral("channels=2")}),
             0);
    // The recorder is only recreated once the sink exists again and the output has moved back to
    // it.
    QVERIFY(testsupport::waitFor([&] { return tuner.soundOutput()->deviceName() == "headphones"; }, 15000));
    headphones = std::make_unique<SinkRecorder>(QStringLiteral("headphones"));
    QVERIFY(headphones->start());
    QVERIFY(sound::typicalLevelDb(headphones->record(0.4)) > -16.0);
    QVERIFY(sound::levelDb(speaker->record(0.2)) < SilenceDb);
}

void TestStationSound::standbyStopsAndOpeningResumes()
{
    open(StationA, 7);
    QVERIFY(sound::typicalLevelDb(headphones->record(0.3)) > -16.0);

    // Standby must stop the output outright, not just silence it.
    tuner.standby();
    QVERIFY(!tuner.soundOutput()->isStarted());
    QVERIFY(sound::levelDb(headphones->record(0.3)) < SilenceDb);

    // The full opening sequence again must bring the sound back after standby.
    open(StationA, 7);
    QVERIFY(sound::typicalLevelDb(headphones->record(0.3)) > -16.0);

    // Closing the tuner must also leave the headphones silent.
    tuner.close();
    QVERIFY(sound::levelDb(headphones->record(0.3)) < SilenceDb);
}

void TestStationSound::serverLossLeavesTheRadioAndSoundReturns()
{
    open(StationA, 7);
    QVERIFY(sound::typicalLevelDb(headphones->record(0.3)) > -16.0);

    // Killed while playing: one warning, the tuner works on silently.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("lost the sound server")));
    // The recorders go before the kill. The warning is registered beforehand so it is expected
    // rather than reported.
    speaker.reset();
    headphones.reset();
    server->kill();
    QVERIFY(testsupport::waitFor([&] { return !tuner.soundOutput()->isPlaying(); }, 15000));
    // With no server, retuning and changing the volume must still work; the tuner reports
    // StationB.
    tuner.preset(StationB, 0);
    tuner.setVolume(6);
    QCOMPARE(tuner.frequency(), StationB);

    // A new server: the sound comes back by itself, on the path chosen.
    QVERIFY(server->start());
    QVERIFY(startRecorders());
    // Reconnecting gets 20 s, longer than an ordinary open.
    QVERIFY(testsupport::waitFor([&] { return tuner.soundOutput()->isPlaying(); }, 20000));
    // The reconnect must come back on the headset path chosen before the loss.
    QCOMPARE(tuner.soundOutput()->deviceName(), QByteArray("headphones"));
    const QVector<float> back = headphones->record(0.4);
    // Volume is now 6, one step, about 4 dB, below 7, so the threshold drops from -16 to -20 dB.
    QVERIFY(sound::typicalLevelDb(back) > -20.0);
    QVERIFY(notesShare(back, StationB) > 0.6);

    // Opened while there is no server at all: silent, and heard once one starts.
    tuner.standby();
    speaker.reset();
    headphones.reset();
    server->kill();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no sound server")));
    open(StationA, 7, SimulatedTuner::HeadsetPath, false);
    // The output counts as started even though it cannot play without a server.
    QVERIFY(tuner.soundOutput()->isStarted());
    QVERIFY(!tuner.soundOutput()->isPlaying());
    QVERIFY(server->start());
    QVERIFY(startRecorders());
    QVERIFY(testsupport::waitFor([&] { return tuner.soundOutput()->isPlaying(); }, 20000));
    QVERIFY(sound::typicalLevelDb(headphones->record(0.4)) > -16.0);
}

QTEST_MAIN(TestStationSound)
#include "tst_stationsound.moc"
