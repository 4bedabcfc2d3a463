// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/messaging/payload.h"
#include "platform/messaging/qcopchannel.h"
#include "platform/tuner/radio.h"
#include "platform/tuner/simulated/simulatedtuner.h"
#include "platform/tuner/simulated/simulatedtunerconfig.h"
#include "rds/rdsreception.h"
#include "tests/common/testsupport.h"

#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

using Stations = QList<QPair<int, int>>;

namespace {

// Bus channel the simulator listens on for headset(int), audioHeld(int) and failInit(int) control
// messages, each carrying one qint32.
const QString ControlChannel = QStringLiteral("VESK/Simulator/Tuner");
// Channel on which the tuner broadcasts AudioPathUpdateMsg when the headset comes or goes.
const QString AudioPathChannel = QStringLiteral("/app/phone/sys/audio/path");

// Outcome of one polled search: the last status and frequency reported, whether a station or the
// band edge was reached, and how many polls it took.
struct SearchResult
{
    int status = 0;
    int polls = 0;
    bool found = false;
    bool end = false;
    int freq = 0;
};

// Polls like the radio does until the search reports a station or its end.
SearchResult pollSearch(int maxPolls = 400)
{
    SearchResult r;
    // The poll cap only keeps a search that never ends from hanging the test; a status below zero
    // (no search running) also stops the loop.
    while (r.polls < maxPolls) {
        unsigned char found = 0;
        unsigned char end = 0;
        // The frequency is written on every poll, so after a found or end it holds the station or
        // the edge where the search stopped.
        r.status = radio_get_search_status(&found, &r.freq, &end);
        ++r.polls;
        r.found = found;
        r.end = end;
        if (r.status < 0 || found || end)
            break;
    }
    return r;
}

QByteArray intPayload(int value)
{
    QByteArray data;
    QDataStream stream(&data, QIODevice::WriteOnly);
    // The stream is set up by payload::prepare before the value goes in, the same way for every
    // control message sent here.
    payload::prepare(stream);
    stream << qint32(value);
    return data;
}

QString configPath()
{
    // The same file that init removes and that testsupport::writeConfigFile writes, so tests that
    // write one must call tuner.reset() to have it read.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/vesk/simulated-tuner.cfg");
}

} // namespace

class TestSimulatedTuner : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void seekFindsNextStation_data();
    void seekFindsNextStation();
    void seekEndsAtEdge_data();
    void seekEndsAtEdge();
    void searchStatusWithoutSearch();
    void levels_data();
    void levels();
    void callTrace();
    void audioPath_data();
    void audioPath();
    void audioPathSwitching();
    void initFailuresAndStandby();
    void headsetChangeBroadcasts();
    void configFile_data();
    void configFile();
    void controlChannel();
    void controlChannelDropsShortPayload();
    void namedStationsSendRds();
    void oneProgrammeOnTransmittersWithADrive();
    void refusedRetuneKeepsRdsWithItsFrequency();

private:
    // The tuner is a process-wide singleton whose state carries over between test functions, which
    // is why init resets it.
    SimulatedTuner& tuner = SimulatedTuner::instance();
};

void TestSimulatedTuner::init()
{
    // The file goes before the reset, since reset reads it; a leftover file from an earlier test
    // would otherwise change the defaults.
    QFile::remove(configPath());
    tuner.reset();
    // Every test starts from a tuner opened at 87500 kHz with the defaults restored; the call log
    // is cleared last, so the radio_init here never shows up in a test's own trace.
    QCOMPARE(radio_init(87500, 0, 1, 1, 0), 0);
    tuner.clearCalls();
}

void TestSimulatedTuner::seekFindsNextStation_data()
{
    QTest::addColumn<Stations>("stations"); // empty: the built-in table
    QTest::addColumn<int>("spacing");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("minPolls");

    // Rows with an empty list use the built-in stations; minPolls checks that a seek takes time
    // rather than answering on the first poll, e.g. 89800 up to 91500 needs at least 3 polls.
    QTest::newRow("up from below a station") << Stations{} << 100 << 89800 << 1 << 91500 << 3;
    QTest::newRow("down to the previous station") << Stations{} << 100 << 98700 << 0 << 96700 << 4;
    QTest::newRow("down from the top edge") << Stations{} << 100 << 108000 << 0 << 106900 << 2;
    // Starting exactly on a station finds that station on the first poll instead of skipping past
    // it.
    QTest::newRow("start on a station") << Stations{} << 100 << 96700 << 1 << 96700 << 1;
    // A station off the 100 kHz raster is still found, and reported at its own frequency 90050
    // rather than a raster point.
    QTest::newRow("between raster points") << Stations{{90050, 40}} << 100 << 87500 << 1 << 90050 << 5;
    // A station with level 0 counts as no station, so the seek passes 88000 and goes on to 93000.
    QTest::newRow("level 0 is no station")
        << Stations{{88000, 0}, {93000, 20}} << 100 << 87500 << 1 << 93000 << 10;
    QTest::newRow("50 kHz spacing") << Stations{{88150, 30}} << 50 << 87500 << 1 << 88150 << 2;
    // A start below 76000 still finds the station at 76100, on the first poll.
    QTest::newRow("start below the range") << Stations{{76100, 10}} << 100 << 60000 << 1 << 76100 << 1;
}

void TestSimulatedTuner::seekFindsNextStation()
{
    QFETCH(Stations, stations);
    QFETCH(int, spacing);
    QFETCH(int, start);
    QFETCH(int, direction);
    QFETCH(int, expected);
    QFETCH(int, minPolls);

    if (!stations.isEmpty())
        tuner.setStations(stations);
    radio_set_space(spacing);
    radio_init_search(start, direction, 13);
    // radio_init_search only starts the search; results come from polling.
    QVERIFY(tuner.isSearching());

    const SearchResult r = pollSearch();
    QCOMPARE(r.status, 0);
    QVERIFY(r.found);
    QVERIFY(!r.end);
    QCOMPARE(r.freq, expected);
    QVERIFY2(r.polls >= minPolls, qPrintable(QString::number(r.polls)));
    // The tuner rests on the station found, and the search is over.
    QCOMPARE(radio_get_levelADC(), tuner.levelAt(expected));
    QVERIFY(radio_get_levelADC() > 0);
    QVERIFY(!tuner.isSearching());
    unsigned char found = 0, end = 0;
    int freq = 0;
    // A second status call fails because the search ended with the result.
    QVERIFY(radio_get_search_status(&found, &freq, &end) < 0);
}

void TestSimulatedTuner::seekEndsAtEdge_data()
{
    QTest::addColumn<Stations>("stations");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("edge");
    QTest::addColumn<int>("minPolls");
    QTest::addColumn<int>("maxPolls");

    // 107.0 to 108.0 holds no station in the built-in table.
    QTest::newRow("empty top of the band") << Stations{} << 107000 << 1 << 108000 << 2 << 3;
    // A downward seek goes below 87500 to the 76000 edge when nothing lies below the start.
    QTest::newRow("below the lowest station") << Stations{} << 88000 << 0 << 76000 << 20 << 25;
    // A seek across the empty FM band takes a few seconds of 100 ms polls.
    QTest::newRow("empty band up") << Stations{{80000, 0}} << 87500 << 1 << 108000 << 20 << 60;
}

void TestSimulatedTuner::seekEndsAtEdge()
{
    QFETCH(Stations, stations);
    QFETCH(int, start);
    QFETCH(int, direction);
    QFETCH(int, edge);
    QFETCH(int, minPolls);
    QFETCH(int, maxPolls);

    if (!stations.isEmpty())
        tuner.setStations(stations);
    radio_init_search(start, direction, 13);
    const SearchResult r = pollSearch();
    QCOMPARE(r.status, 0);
    QVERIFY(r.end);
    QVERIFY(!r.found);
    QCOMPARE(r.freq, edge);
    QVERIFY2(r.polls >= minPolls && r.polls <= maxPolls, qPrintable(QString::number(r.polls)));
    QVERIFY(!tuner.isSearching());
}

void TestSimulatedTuner::searchStatusWithoutSearch()
{
    // found and end start at 7 only as non-zero values; the test checks just the return code.
    unsigned char found = 7, end = 7;
    int freq = 0;
    QVERIFY(radio_get_search_status(&found, &freq, &end) < 0);

    // Tuning, standby and close each end a running search.
    radio_init_search(90000, 1, 13);
    // A preset during a search ends it, just as standby does below.
    radio_preset(95000, 0);
    QVERIFY(radio_get_search_status(&found, &freq, &end) < 0);
    radio_init_search(90000, 1, 13);
    radio_standby();
    QVERIFY(radio_get_search_status(&found, &freq, &end) < 0);

    // A tuner in standby or closed does not search.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("radio_init_search: the tuner is not on"));
    radio_init_search(90000, 1, 13);
    QVERIFY(!tuner.isSearching());
    QVERIFY(radio_get_search_status(&found, &freq, &end) < 0);
}

void TestSimulatedTuner::levels_data()
{
    QTest::addColumn<int>("freq");
    QTest::addColumn<bool>("open");
    QTest::addColumn<int>("level");

    // 96700 carries level 85 and 106900 level 25 in the built-in table; 96800, one raster step
    // beside 96700, reads 0, so a station does not spill onto its neighbour.
    QTest::newRow("station") << 96700 << true << 85;
    QTest::newRow("weak station") << 106900 << true << 25;
    QTest::newRow("next channel") << 96800 << true << 0;
    QTest::newRow("no station") << 76000 << true << 0;
    // A closed tuner keeps its frequency but always reads level 0.
    QTest::newRow("tuner closed") << 96700 << false << 0;
}

void TestSimulatedTuner::levels()
{
    QFETCH(int, freq);
    QFETCH(bool, open);
    QFETCH(int, level);

    radio_preset(freq, 0);
    // Closing after the preset checks that the frequency survives the close.
    if (!open)
        radio_close();
    QCOMPARE(tuner.frequency(), freq);
    QCOMPARE(radio_get_levelADC(), level);
}

void TestSimulatedTuner::callTrace()
{
    // Calls are logged even before radio_init and while closed, so the trace holds every call in
    // order.
    radio_set_space(50);
    radio_get_audio_path();
    radio_init(87500, 0, 1, 1, 0);
    radio_preset(98800, 1);
    radio_mute(0);
    radio_set_volume(5);
    radio_set_audio_path(21);
    radio_init_search(98850, 0, 13);
    unsigned char found = 0, end = 0;
    int freq = 0;
    radio_get_search_status(&found, &freq, &end);
    radio_get_levelADC();
    radio_standby();
    radio_close();
    // A negative volume is logged and warned about but not applied: the volume stays at the 5 set
    // earlier.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("radio_set_volume: level -3"));
    radio_set_volume(-3);

    const QStringList expected{
        "radio_set_space(50)",
        "radio_get_audio_path()",
        "radio_init(87500,0,1,1,0)",
        "radio_preset(98800,1)",
        "radio_mute(0)",
        "radio_set_volume(5)",
        "radio_set_audio_path(21)",
        "radio_init_search(98850,0,13)",
        "radio_get_search_status()",
        "radio_get_levelADC()",
        "radio_standby()",
        "radio_close()",
        "radio_set_volume(-3)",
    };
    QCOMPARE(tuner.calls(), expected);
    QCOMPARE(tuner.volume(), 5);
    QCOMPARE(tuner.spacing(), 50);
    tuner.clearCalls();
    QVERIFY(tuner.calls().isEmpty());
}

void TestSimulatedTuner::audioPath_data()
{
    QTest::addColumn<bool>("headset");
    QTest::addColumn<bool>("held");
    QTest::addColumn<int>("path");
    QTest::addColumn<bool>("canSwitch");

    // A held audio path reads -11 whatever the headset state, and without a headset it reads -1;
    // switching to 21 works only with a headset, and a refused switch leaves no path selected
    // (-1).
    QTest::newRow("headset") << true << false << 0 << true;
    QTest::newRow("no headset") << false << false << -1 << false;
    QTest::newRow("audio held") << true << true << -11 << true;
    QTest::newRow("audio held, no headset") << false << true << -11 << false;
}

void TestSimulatedTuner::audioPath()
{
    QFETCH(bool, headset);
    QFETCH(bool, held);
    QFETCH(int, path);
    QFETCH(bool, canSwitch);

    tuner.setHeadsetPresent(headset);
    tuner.setAudioHeld(held);
    QCOMPARE(radio_get_audio_path(), path);
    QCOMPARE(radio_set_audio_path(21) == 0, canSwitch);
    QCOMPARE(tuner.selectedAudioPath(), canSwitch ? 21 : -1);
}

void TestSimulatedTuner::audioPathSwitching()
{
    // The headset's code stays what radio_get_audio_path reports while the
    // loudspeaker is selected, so switching back works.
    QCOMPARE(radio_set_audio_path(21), 0);
    const int headset = radio_get_audio_path();
    // The headset code must differ from 21, or switching back would prove nothing.
    QVERIFY(headset >= 0 && headset != 21);
    QCOMPARE(radio_set_audio_path(headset), 0);
    QCOMPARE(tuner.selectedAudioPath(), headset);

    // Only the next switch fails: the selection stays on the headset, and the retry after it
    // succeeds.
    tuner.failNextAudioPathSwitches(1);
    QVERIFY(radio_set_audio_path(21) < 0);
    QCOMPARE(tuner.selectedAudioPath(), headset);
    QCOMPARE(radio_set_audio_path(21), 0);

    // A negative path is refused.
    QVERIFY(radio_set_audio_path(-1) < 0);
    radio_close();
    // Once closed, switches are refused and the selection is cleared to -1.
    QVERIFY(radio_set_audio_path(headset) < 0);
    QCOMPARE(tuner.selectedAudioPath(), -1);
}

void TestSimulatedTuner::initFailuresAndStandby()
{
    // Closing first makes the following inits start from a closed tuner, as the first open would.
    radio_close();
    // The next two inits return -2 and leave the tuner closed; the third opens it at the requested
    // frequency.
    tuner.failNextInits(2);
    QCOMPARE(radio_init(90000, 0, 1, 1, 0), -2);
    QCOMPARE(radio_init(90000, 0, 1, 1, 0), -2);
    QVERIFY(!tuner.isOpen());
    QCOMPARE(radio_init(90000, 0, 1, 1, 0), 0);
    QVERIFY(tuner.isOpen());
    QCOMPARE(tuner.frequency(), 90000);

    radio_standby();
    QVERIFY(tuner.isOpen() && tuner.isStandby());
    // radio_init also wakes a tuner from standby.
    QCOMPARE(radio_init(91500, 0, 1, 1, 0), 0);
    QVERIFY(!tuner.isStandby());

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("radio_init: frequency 120000"));
    // A frequency outside the tuner's range fails init with -2 and a warning.
    QCOMPARE(radio_init(120000, 0, 1, 1, 0), -2);
    radio_close();
    QVERIFY(!tuner.isOpen());
}

void TestSimulatedTuner::headsetChangeBroadcasts()
{
    QCopChannel channel(AudioPathChannel);
    QList<QPair<QByteArray, QByteArray>> received;
    connect(&channel, &QCopChannel::received, this, [&](const QByteArray& message, const QByteArray& data) {
        received.append({message, data});
    });

    // The default headset state is present, so this first call is a change and broadcasts.
    tuner.setHeadsetPresent(false);
    tuner.setHeadsetPresent(false); // no change, no message
    tuner.setAudioHeld(true);       // not an audio-path change
    tuner.setHeadsetPresent(true);
    // The marker goes through the same channel, so waiting for three messages means both updates
    // have had time to arrive.
    QCopChannel::send(AudioPathChannel, QStringLiteral("end of test"));
    QVERIFY(testsupport::waitFor([&] { return received.size() == 3; }));
    // The short extra wait lets any unexpected fourth message land, so the size check can catch
    // it.
    QTest::qWait(50);

    // Two real changes, two broadcasts without payload. (The bus has once
    // been seen to hand the marker over first, so the order is not checked.)
    const QPair<QByteArray, QByteArray> update{"AudioPathUpdateMsg", {}};
    QCOMPARE(received.size(), 3);
    QCOMPARE(received.count(update), 2);
    QCOMPARE(received.count({"end of test", {}}), 1);
}

void TestSimulatedTuner::configFile_data()
{
    // Each warning count must match exactly, because every ignoreMessage that is not matched fails
    // the test.
    QTest::addColumn<QByteArray>("content"); // null: no file
    QTest::addColumn<bool>("headset");
    QTest::addColumn<bool>("held");
    QTest::addColumn<int>("initFailures");
    QTest::addColumn<Stations>("stations"); // empty with builtIn false: no station at all
    QTest::addColumn<bool>("builtIn");
    QTest::addColumn<int>("warnings");

    // Without a file the defaults are headset present, audio not held, no init failures and the
    // built-in stations.
    QTest::newRow("no file") << QByteArray() << true << false << 0 << Stations{} << true << 0;
    QTest::newRow("every key") << QByteArray("[Tuner]\nHeadset=false\nAudioHeld=true\nInitFailures=2\n"
                                             "[Stations]\nList=90000:50, 100000:0\n")
                               << false << true << 2 << Stations{{90000, 50}, {100000, 0}} << false << 0;
    // A key in an unknown section costs one warning but does not stop the rest of the file from
    // loading.
    QTest::newRow("one station, unknown key") << QByteArray("[Stations]\nList=95000:40\n[Other]\nKey=1\n")
                                              << true << false << 0 << Stations{{95000, 40}} << false << 1;
    // An empty list gives no stations at all, not the built-in ones, and no warning.
    QTest::newRow("empty list") << QByteArray("[Stations]\nList=\n") << true << false << 0 << Stations{}
                                << false << 0;
    // Of the twelve entries, three are kept and nine skipped with a warning each: no level, a
    // non-number, a frequency out of range, a level above 100 or below 0, a name too long or
    // empty, and an identifier that is not hex.
    QTest::newRow("malformed stations skipped")
        << QByteArray("[Stations]\nList=88000:30, abc, 89000, 200000:10, 90000:101, 91000:-1, 9x:5, 92000:20,"
                      " 93000:40:NINE CHARS, 94000:40:, 95000:40:A:XYZ, 96000:50:OK FM\n")
        << true << false << 0 << Stations{{88000, 30}, {92000, 20}, {96000, 50}} << false << 9;
    // Bad values each warn and keep the default (headset stays present, failures stay 0), while
    // "1" is taken as true for AudioHeld: two warnings.
    QTest::newRow("malformed values") << QByteArray("[Tuner]\nHeadset=maybe\nAudioHeld=1\nInitFailures=-4\n")
                                      << true << true << 0 << Stations{} << true << 2;

    // Random bytes with a fixed seed, so the row is the same on every run; the test expects
    // defaults and a single warning.
    QByteArray noise(4096, '\0');
    QRandomGenerator generator(20240601);
    for (char& c : noise)
        c = char(generator.bounded(256));
    QTest::newRow("random bytes") << noise << true << false << 0 << Stations{} << true << 1;
}

void TestSimulatedTuner::configFile()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, headset);
    QFETCH(bool, held);
    QFETCH(int, initFailures);
    QFETCH(Stations, stations);
    QFETCH(bool, builtIn);
    QFETCH(int, warnings);

    if (!content.isNull())
        QVERIFY(testsupport::writeConfigFile(QStringLiteral("simulated-tuner.cfg"), content));
    for (int i = 0; i < warnings; ++i)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("simulated-tuner.cfg"));
    // The reset is what reads the file, so the warnings are expected before it.
    tuner.reset();

    QCOMPARE(tuner.headsetPresent(), headset);
    QCOMPARE(tuner.audioHeld(), held);
    QCOMPARE(tuner.stations(), builtIn ? SimulatedTunerConfig::builtInStations() : stations);
    if (builtIn) {
        // The built-in table is checked for at least 8 stations, all on the 87.5 to 108 MHz band
        // and with levels from 1 to 100.
        QVERIFY(tuner.stations().size() >= 8);
        for (const auto& s : tuner.stations())
            QVERIFY(s.first >= 87500 && s.first <= 108000 && s.second > 0 && s.second <= 100);
    }
    // Each configured init failure returns -2 once, then init succeeds.
    for (int i = 0; i < initFailures; ++i)
        QCOMPARE(radio_init(87500, 0, 1, 1, 0), -2);
    QCOMPARE(radio_init(87500, 0, 1, 1, 0), 0);
}

void TestSimulatedTuner::controlChannel()
{
    // Control messages are applied asynchronously, so each effect is waited for rather than
    // checked at once.
    QVERIFY(QCopChannel::send(ControlChannel, QStringLiteral("headset(int)"), intPayload(0)));
    QVERIFY(testsupport::waitFor([&] { return !tuner.headsetPresent(); }));
    QVERIFY(radio_get_audio_path() < 0);

    QCopChannel::send(ControlChannel, QStringLiteral("audioHeld(int)"), intPayload(1));
    QVERIFY(testsupport::waitFor([&] { return tuner.audioHeld(); }));
    QCOMPARE(radio_get_audio_path(), -11);

    QCopChannel::send(ControlChannel, QStringLiteral("headset(int)"), intPayload(1));
    // Messages are applied in order, so waiting for the audioHeld change also covers the headset
    // change sent before it, and the path reads 0 again.
    QCopChannel::send(ControlChannel, QStringLiteral("audioHeld(int)"), intPayload(0));
    QVERIFY(testsupport::waitFor([&] { return !tuner.audioHeld(); }));
    QCOMPARE(radio_get_audio_path(), 0);

    // failInit(1) arms a single failure; waiting on the audioHeld message sent after it makes sure
    // it has been applied before radio_init is called.
    QCopChannel::send(ControlChannel, QStringLiteral("failInit(int)"), intPayload(1));
    QCopChannel::send(ControlChannel, QStringLiteral("audioHeld(int)"), intPayload(1));
    QVERIFY(testsupport::waitFor([&] { return tuner.audioHeld(); }));
    QCOMPARE(radio_init(87500, 0, 1, 1, 0), -2);
    QCOMPARE(radio_init(87500, 0, 1, 1, 0), 0);
}

void TestSimulatedTuner::controlChannelDropsShortPayload()
{
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("dropped failInit\\(int\\)"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("dropped headset\\(int\\)"));
    // Three bytes are too few for a qint32 and an empty payload has none: both messages are
    // dropped with a warning and change nothing.
    QCopChannel::send(ControlChannel, QStringLiteral("failInit(int)"), intPayload(3).left(3));
    QCopChannel::send(ControlChannel, QStringLiteral("headset(int)"), QByteArray());
    // Messages arrive in order: once this one is applied, the short ones were seen.
    QCopChannel::send(ControlChannel, QStringLiteral("audioHeld(int)"), intPayload(1));
    QVERIFY(testsupport::waitFor([&] { return tuner.audioHeld(); }));

    QVERIFY(tuner.headsetPresent());
    // The dropped failInit armed nothing, so init succeeds at once.
    QCOMPARE(radio_init(87500, 0, 1, 1, 0), 0);
}

void TestSimulatedTuner::refusedRetuneKeepsRdsWithItsFrequency()
{
    QVERIFY(testsupport::writeConfigFile(QStringLiteral("simulated-tuner.cfg"),
                                         "[Stations]\nList=90000:50:TEST FM\n"));
    tuner.reset();
    RdsReception& rds = RdsReception::instance();
    // Forgetting the names makes the nameAt check below prove nothing was stored during this test.
    rds.forgetNames();
    QCOMPARE(radio_init(90000, 0, 1, 1, 0), 0);
    QVERIFY(testsupport::waitFor([&] { return rds.station().psValid; }, 5000));

    // A frequency the tuner refuses: it stays where it was, and so does the
    // RDS, still that station's and still under its own frequency.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("outside the tuner's range"));
    // The refused preset leaves the tuner and the RDS reception on 90000, still sending that
    // station's groups.
    radio_preset(120000, 0);
    QCOMPARE(rds.frequency(), 90000);
    QVERIFY(tuner.sendingRds());
    // After four group periods the name is still the station's own and is not filed under the
    // refused frequency.
    QTest::qWait(4 * SimulatedTuner::RdsGroupMs);
    QCOMPARE(rds.station().ps, QStringLiteral("TEST FM"));
    QVERIFY(rds.nameAt(120000).isEmpty());
    radio_close();
}

void TestSimulatedTuner::namedStationsSendRds()
{
    QVERIFY(testsupport::writeConfigFile(QStringLiteral("simulated-tuner.cfg"),
                                         "[Stations]\nList=90000:50:TEST FM, 95000:60\n"));
    tuner.reset();
    const RdsReception& rds = RdsReception::instance();
    QCOMPARE(radio_init(90000, 0, 1, 1, 0), 0);
    // A named station starts sending RDS as soon as the tuner is on it.
    QVERIFY(tuner.sendingRds());
    // Through the radio's one RDS reception, confirmed as from any receiver.
    QVERIFY(testsupport::waitFor([&] { return rds.station().psValid; }, 5000));
    QCOMPARE(rds.station().ps, QStringLiteral("TEST FM"));
    QVERIFY(rds.station().piValid);

    // An unnamed station sends nothing; nor does the tuner while it searches,
    // in standby or closed.
    radio_preset(95000, 0);
    QVERIFY(!tuner.sendingRds());
    QTest::qWait(4 * SimulatedTuner::RdsGroupMs);
    QVERIFY(!rds.station().psValid && !rds.station().piValid);
    radio_preset(90000, 0);
    QVERIFY(tuner.sendingRds());
    // Starting a search stops RDS; tuning back to the named station restarts it, as does waking
    // from standby with radio_init.
    radio_init_search(90000, 1, 13);
    QVERIFY(!tuner.sendingRds());
    radio_preset(90000, 0);
    QVERIFY(tuner.sendingRds());
    radio_standby();
    QVERIFY(!tuner.sendingRds());
    QCOMPARE(radio_init(90000, 0, 1, 1, 0), 0);
    QVERIFY(tuner.sendingRds());
    radio_close();
    QVERIFY(!tuner.sendingRds());

    // The built-in stations: some have names and texts.
    QFile::remove(configPath());
    tuner.reset();
    QCOMPARE(radio_init(96700, 0, 1, 1, 0), 0);
    // The longer wait allows for the radio text, which takes more groups than the name to arrive
    // in full.
    QVERIFY(testsupport::waitFor([&] { return rds.station().psValid && rds.station().rtValid; }, 10000));
    QCOMPARE(rds.station().ps, QStringLiteral("CITY FM"));
    QCOMPARE(rds.station().rt, QStringLiteral("City FM - the hits of today, all day long"));
    radio_close();
}

// The slot defined after the main macro still runs, as it is declared in the class.
QTEST_GUILESS_MAIN(TestSimulatedTuner)
void TestSimulatedTuner::oneProgrammeOnTransmittersWithADrive()
{
    // Two transmitters of one PI crossing over in 1.2 s, another programme
    // beside them; one malformed point skipped.
    QVERIFY(testsupport::writeConfigFile(QStringLiteral("simulated-tuner.cfg"),
                                         "[Stations]\nList=96700:80:CITY FM:D3A1, 99100:10:CITY FM:D3A1,"
                                         " 101500:90:ROCK:D4B2, 102000:5:BAD:XYZ\n"
                                         "[Drive]\nPoints=0 96700:80 99100:10, 0.2 96700:80 99100:10,"
                                         " 0.1 96700:1, 1.4 96700:4 99100:84\n"));
    // The station with identifier XYZ and one drive point are rejected, each with its own warning.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("skipping malformed station"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("skipping malformed drive point"));
    tuner.reset();
    const RdsReception& rds = RdsReception::instance();
    QCOMPARE(radio_init(96700, 0, 1, 1, 0), 0);
    // 96700 and 99100 share identifier D3A1, so 99100 appears as an alternative frequency while
    // 101500, with another identifier, does not.
    QVERIFY(testsupport::waitFor([&] { return rds.station().afValid; }, 5000));
    QCOMPARE(rds.station().pi, quint16(0xd3a1));
    QCOMPARE(rds.station().af, (QList<RdsAltFrequency>{{99100, false}}));
    // Halfway the levels are between the points; at the end, the last.
    QVERIFY(testsupport::waitFor([&] { return tuner.levelAt(99100) >= 40; }, 5000));
    QVERIFY(tuner.levelAt(96700) < 80 && tuner.levelAt(99100) < 84);
    QVERIFY(testsupport::waitFor([&] { return tuner.levelAt(99100) == 84; }, 5000));
    QCOMPARE(tuner.levelAt(96700), 4);
    // The tuner is still on 96700, so its reported level follows the drive to 4.
    QCOMPARE(radio_get_levelADC(), 4);
    // 101500 is not in any drive point and keeps its configured level of 90.
    QCOMPARE(tuner.levelAt(101500), 90);
    radio_preset(101500, 0);
    QVERIFY(testsupport::waitFor([&] { return rds.station().afValid; }, 5000));
    QCOMPARE(rds.station().pi, quint16(0xd4b2));
    // No other transmitter carries identifier D4B2, so its alternative frequency list stays empty.
    QVERIFY(rds.station().af.isEmpty());
    radio_close();
}

#include "tst_simulatedtuner.moc"
