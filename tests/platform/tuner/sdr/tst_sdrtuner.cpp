// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/messaging/qcopchannel.h"
#include "platform/tuner/sdr/overloadguard.h"
#include "platform/tuner/sdr/sdrchoice.h"
#include "platform/tuner/sdr/sdrtuner.h"

#include "iqgenerator.h"
#include "tests/common/rdsgroups.h"
#include "tests/platform/tuner/sdr/fakertltcpserver.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <mutex>

namespace {

constexpr double Rate = 960000;
constexpr qint64 Centre = 98000000;

// Audio and RDS as the tuner hands them over, collected across threads.
// Declare it before the tuner: the tuner's worker calls its sinks until the
// tuner is destroyed.
struct Collector
{
    std::mutex mutex;
    std::vector<float> audio;
    RdsGroups groups;
    QList<int> retunes;

    SdrSinks sinks()
    {
        SdrSinks s;
        s.audio = [this](const float* a, int frames, int) {
            std::lock_guard<std::mutex> lock(mutex);
            audio.insert(audio.end(), a, a + 2 * frames);
        };
        s.rds = [this](const RdsBlock& b) {
            std::lock_guard<std::mutex> lock(mutex);
            groups.push(b);
        };
        s.retuned = [this](int kHz) {
            std::lock_guard<std::mutex> lock(mutex);
            retunes.append(kHz);
            audio.clear();
            groups = RdsGroups();
        };
        return s;
    }
    size_t frames()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return audio.size() / 2;
    }
    // Amplitude of `hz` in the left channel over the last 0.2 s.
    double tone(double hz)
    {
        std::lock_guard<std::mutex> lock(mutex);
        const size_t count = 9600;
        if (audio.size() / 2 < count)
            return 0;
        const size_t first = audio.size() / 2 - count;
        double re = 0, im = 0;
        for (size_t n = 0; n < count; ++n) {
            re += audio[2 * (first + n)] * std::cos(2 * M_PI * hz * double(n) / 48000);
            im += audio[2 * (first + n)] * std::sin(2 * M_PI * hz * double(n) / 48000);
        }
        return 2 * std::hypot(re, im) / double(count);
    }
};

StationParams station(double offset, double cn, const char* ps)
{
    StationParams s;
    s.offsetHz = offset;
    s.cnDb = cn;
    s.leftHz = s.rightHz = 1000;
    s.ps = ps;
    return s;
}

// Three stations: 97.7 MHz (35 dB), 98.0 MHz (18 dB) and 98.3 MHz (27 dB).
Recording threeStations(double seconds)
{
    Recording rec;
    rec.rate = Rate;
    rec.seconds = seconds;
    rec.stations = {station(-300000, 35, "LOW"), station(0, 18, "MID"), station(300000, 27, "HIGH")};
    return rec;
}

QString writeRecording(const QTemporaryDir& dir, const QString& name, IqFormat format, const Recording& rec)
{
    const QString path = dir.filePath(name);
    std::string error;
    if (!writeIq(path.toStdString(), format, generateIq(rec), rec.rate, &error))
        qWarning() << error.c_str();
    return path;
}

QByteArray toCu8(const std::vector<std::complex<float>>& iq)
{
    QByteArray out;
    out.reserve(int(iq.size() * 2));
    for (const auto& s : iq) {
        out.append(char(std::lround(std::clamp(s.real(), -1.0f, 1.0f) * 127.5f + 127.5f)));
        out.append(char(std::lround(std::clamp(s.imag(), -1.0f, 1.0f) * 127.5f + 127.5f)));
    }
    return out;
}

// Polls a search the way the radio does, every 100 ms; the frequency it
// stops at and whether it ended at the edge.
QPair<int, bool> seek(SdrTuner& tuner, int from, bool up)
{
    tuner.initSearch(from, up ? 1 : 0, 13);
    for (int i = 0; i < 300; ++i) {
        unsigned char found = 0, end = 0;
        int freq = 0;
        if (tuner.getSearchStatus(&found, &freq, &end) < 0)
            return {-1, false};
        if (found || end)
            return {freq, end != 0};
        QTest::qWait(100);
    }
    return {-2, false};
}

} // namespace

class TestSdrTuner : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void choices_data();
    void choices();
    void formats_data();
    void formats();
    void badRecordings_data();
    void badRecordings();
    void seekAndLevels();
    void outsideTheSpan();
    void receptionWhileWatched();
    void rtlTcpCommands_data();
    void rtlTcpCommands();
    void rtlTcpPeerGone();
    void rtlTcpStall();
    void overloadLowersTheGain();
    void rtlTcpNotAServer();

private:
    QTemporaryDir m_dir;
};

void TestSdrTuner::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void TestSdrTuner::choices_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("expected"); // a summary of the parsed fields, or a word of the error
    QTest::newRow("file") << "iq:/tmp/a.cu8,rate=2.4M,centre=98.5M" << true
                          << "file /tmp/a.cu8 0 2400000 98500000";
    QTest::newRow("file, format and Hz")
        << "iq:x.bin,format=cf32,rate=960000,center=100000000" << true << "file x.bin 2 960000 100000000";
    QTest::newRow("wav needs no rate") << "iq:rec.wav,centre=101M" << true << "file rec.wav 3 0 101000000";
    QTest::newRow("file without rate") << "iq:a.cu8,centre=98M" << false << "rate";
    QTest::newRow("file without centre") << "iq:a.cs16,rate=1M" << false << "centre";
    QTest::newRow("file with a bad rate") << "iq:a.cu8,rate=fast,centre=98M" << false << "rate=fast";
    QTest::newRow("file with a negative centre") << "iq:a.cu8,rate=1M,centre=-98M" << false << "centre=-98M";
    QTest::newRow("file with an unknown option") << "iq:a.cu8,rate=1M,centre=98M,loud=1" << false << "loud";
    QTest::newRow("no file") << "iq:,rate=1M,centre=98M" << false << "file";
    QTest::newRow("rtl_tcp") << "rtltcp:pi.local:1234,gain=20.5,ppm=-3" << true
                             << "tcp pi.local 1234 960000 205 -3";
    QTest::newRow("rtl_tcp, nothing given")
        << "rtltcp:pi.local:1234" << true << "tcp pi.local 1234 960000 - -";
    QTest::newRow("rtl_tcp, automatic gain, no correction")
        << "rtltcp:pi.local:1234,gain=auto,ppm=0" << true << "tcp pi.local 1234 960000 -10 0";
    QTest::newRow("rtl_tcp at a rate of its own")
        << "rtltcp:pi.local:1234,rate=2.048M" << true << "tcp pi.local 1234 2048000 - -";
    QTest::newRow("rtl_tcp without port") << "rtltcp:pi.local" << false << "HOST:PORT";
    QTest::newRow("rtl_tcp with port 0") << "rtltcp:pi.local:0" << false << "HOST:PORT";
    // By default the lowest rate that keeps the receiver's figures.
    QTest::newRow("dongle") << "rtlsdr" << true << "dongle 0 960000 -";
    QTest::newRow("second dongle, lower rate")
        << "rtlsdr:1,rate=1.2M,gain=auto" << true << "dongle 1 1200000 -10";
    QTest::newRow("dongle with a bad index") << "rtlsdr:one" << false << "one";
    QTest::newRow("dongle with an absurd ppm") << "rtlsdr,ppm=5000" << false << "ppm";
}

void TestSdrTuner::choices()
{
    QFETCH(QString, value);
    QFETCH(bool, valid);
    QFETCH(QString, expected);
    QVERIFY(SdrChoice::names(value));
    SdrChoice choice;
    QString error;
    QCOMPARE(SdrChoice::parse(value, &choice, &error), valid);
    if (!valid) {
        QVERIFY2(error.contains(expected), qPrintable(error));
        return;
    }
    QString summary;
    if (choice.kind == SdrChoice::Kind::File)
        summary = QString("file %1 %2 %3 %4")
                      .arg(choice.path)
                      .arg(int(choice.format))
                      .arg(choice.rate, 0, 'f', 0)
                      .arg(choice.centreHz);
    else if (choice.kind == SdrChoice::Kind::RtlTcp)
        summary = QString("tcp %1 %2 %3 %4 %5")
                      .arg(choice.host)
                      .arg(choice.port)
                      .arg(choice.rate, 0, 'f', 0)
                      .arg(choice.gainDb ? QString::number(std::lround(*choice.gainDb * 10)) : "-")
                      .arg(choice.ppm ? QString::number(*choice.ppm) : "-");
    else
        summary = QString("dongle %1 %2 %3")
                      .arg(choice.index)
                      .arg(choice.rate, 0, 'f', 0)
                      .arg(choice.gainDb ? QString::number(std::lround(*choice.gainDb * 10)) : "-");
    QCOMPARE(summary, expected);
}

void TestSdrTuner::formats_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("options");
    QTest::newRow("cu8") << int(IqFormat::Cu8) << "rec.cu8"
                         << ",rate=960k";
    QTest::newRow("cs16") << int(IqFormat::Cs16) << "rec.cs16"
                          << ",rate=960000";
    QTest::newRow("cf32 named by option") << int(IqFormat::Cf32) << "rec.raw"
                                          << ",format=cf32,rate=0.96M";
    QTest::newRow("wav") << int(IqFormat::Wav) << "rec.wav"
                         << "";
}

// Each format plays the station tuned: its tone, its level and its name.
void TestSdrTuner::formats()
{
    QFETCH(int, format);
    QFETCH(QString, name);
    QFETCH(QString, options);
    const QString path = writeRecording(m_dir, name, IqFormat(format), threeStations(1.0));
    Collector got;
    QString error;
    auto tuner = SdrTuner::create("iq:" + path + options + ",centre=98M", &error);
    QVERIFY2(tuner, qPrintable(error));
    tuner->setSinks(got.sinks());
    QCOMPARE(tuner->init(97700, 0, 0, 1, 0), 0);
    QVERIFY(QTest::qWaitFor([&] { return got.frames() > 48000; }, 10000));
    QVERIFY2(std::fabs(got.tone(1000) - 0.5 * FmStation::AudioShare) < 0.05,
             qPrintable(QString::number(got.tone(1000))));
    QVERIFY2(tuner->levelADC() >= 80, qPrintable(QString::number(tuner->levelADC())));
    QVERIFY(QTest::qWaitFor(
        [&] {
            std::lock_guard<std::mutex> lock(got.mutex);
            return got.groups.ps == "LOW     ";
        },
        10000));
    tuner->close();
}

void TestSdrTuner::badRecordings_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("reason");
    QByteArray wav16 = QByteArray(
        "RIFF\x24\x10\0\0WAVEfmt \x10\0\0\0\x01\0\x02\0\x00\xa6\x0e\0\0\x98\x3a\0\x04\0\x10\0data\0\x10\0\0",
        44);
    wav16.append(QByteArray(4096, '\0'));
    QByteArray mono = wav16;
    mono[22] = 1;
    QByteArray cut = wav16.left(44 + 1000);
    QByteArray odd = wav16;
    odd.chop(2);
    odd[40] = char(0xFE);
    odd[41] = char(0x0F); // data size 4094: not whole 4-byte samples
    QTest::newRow("cs16 size not whole samples") << QByteArray(4098, '\0') << "a.cs16"
                                                 << ",rate=1M,centre=98M"
                                                 << "whole number";
    QTest::newRow("cf32 size not whole samples") << QByteArray(4100, '\0') << "a.cf32"
                                                 << ",rate=1M,centre=98M"
                                                 << "whole number";
    QTest::newRow("empty") << QByteArray() << "a.cu8"
                           << ",rate=1M,centre=98M"
                           << "no samples";
    QTest::newRow("absurd rate") << QByteArray(4096, '\0') << "a.cu8"
                                 << ",rate=1000,centre=98M"
                                 << "sample rate";
    QTest::newRow("absurd centre") << QByteArray(4096, '\0') << "a.cu8"
                                   << ",rate=1M,centre=98k"
                                   << "centre";
    QTest::newRow("missing file") << QByteArray() << ""
                                  << ",rate=1M,centre=98M"
                                  << "cannot read";
    QTest::newRow("wav, wrong rate given") << wav16 << "a.wav"
                                           << ",rate=1M,centre=98M"
                                           << "960000";
    QTest::newRow("wav, one channel") << mono << "a.wav"
                                      << ",centre=98M"
                                      << "channels";
    QTest::newRow("wav, data cut short") << cut << "a.wav"
                                         << ",centre=98M"
                                         << "cut short";
    QTest::newRow("wav, odd data size") << odd << "a.wav"
                                        << ",centre=98M"
                                        << "cut short";
    QByteArray hugeFormat = wav16;
    hugeFormat[16] = char(0xFE);
    hugeFormat[17] = hugeFormat[18] = hugeFormat[19] = char(0xFF); // a 4 GiB fmt chunk
    QTest::newRow("wav, fmt chunk larger than the file") << hugeFormat << "a.wav"
                                                         << ",centre=98M"
                                                         << "broken fmt chunk";
    QTest::newRow("not a wav") << QByteArray(100, 'x') << "a.wav"
                               << ",centre=98M"
                               << "not a WAV";
}

// A recording that cannot be used is refused at start with one line that
// says why; the file is left as it was.
void TestSdrTuner::badRecordings()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, name);
    QFETCH(QString, options);
    QFETCH(QString, reason);
    const QString path = m_dir.filePath(
        name.isEmpty()
            ? "missing.cu8"
            : QString(QTest::currentDataTag()).replace(QRegularExpression("[^a-z0-9]"), "_") + name);
    if (!name.isEmpty()) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    QString error;
    QVERIFY(!SdrTuner::create("iq:" + path + options, &error));
    QVERIFY2(error.contains(reason), qPrintable(error));
    QVERIFY(!error.contains('\n'));
    if (!name.isEmpty()) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), content);
    }
}

// Seeks stop at each station in turn and end at the band's edge; the levels
// order the stations by their strength.
void TestSdrTuner::seekAndLevels()
{
    const QString path = writeRecording(m_dir, "seek.cf32", IqFormat::Cf32, threeStations(1.0));
    QString error;
    auto tuner = SdrTuner::create("iq:" + path + ",rate=960k,centre=98M", &error);
    QVERIFY2(tuner, qPrintable(error));
    tuner->setSpace(100);
    QCOMPARE(tuner->init(87500, 0, 0, 1, 0), 0);
    QCOMPARE(seek(*tuner, 87600, true), qMakePair(97700, false));
    QCOMPARE(seek(*tuner, 97800, true), qMakePair(98000, false));
    QCOMPARE(seek(*tuner, 98100, true), qMakePair(98300, false));
    QCOMPARE(seek(*tuner, 98400, true), qMakePair(108000, true));
    QCOMPARE(seek(*tuner, 98200, false), qMakePair(98000, false));
    // Once handed out, a result is not repeated.
    unsigned char found = 0, end = 0;
    int freq = 0;
    QCOMPARE(tuner->getSearchStatus(&found, &freq, &end), -1);

    QMap<int, int> levels;
    for (int kHz : {97700, 98000, 98300, 97500}) {
        tuner->preset(kHz, 0);
        QTest::qWait(400);
        levels[kHz] = tuner->levelADC();
    }
    QVERIFY2(levels[97700] > levels[98300] && levels[98300] > levels[98000] && levels[98000] >= 25 &&
                 levels[97500] < 25,
             qPrintable(QString("%1 %2 %3 %4")
                            .arg(levels[97700])
                            .arg(levels[98300])
                            .arg(levels[98000])
                            .arg(levels[97500])));
}

// Outside the recording's span there is only a quiet hiss and no level.
void TestSdrTuner::outsideTheSpan()
{
    const QString path = writeRecording(m_dir, "span.cu8", IqFormat::Cu8, threeStations(0.5));
    Collector got;
    QString error;
    auto tuner = SdrTuner::create("iq:" + path + ",rate=960k,centre=98M", &error);
    QVERIFY(tuner);
    tuner->setSinks(got.sinks());
    QCOMPARE(tuner->init(90000, 1, 0, 1, 0), 0);
    QVERIFY(QTest::qWaitFor([&] { return got.frames() > 24000; }, 10000));
    QCOMPARE(tuner->levelADC(), 0);
    std::lock_guard<std::mutex> lock(got.mutex);
    float peak = 0;
    double power = 0;
    for (float v : got.audio) {
        peak = std::max(peak, std::fabs(v));
        power += double(v) * v;
    }
    QVERIFY(power > 0);
    QVERIFY2(peak < 0.3f, qPrintable(QString::number(peak)));
}

// The reception reaches the radio while it is watched, and only then: the
// pilot's lock as stereo, the channel's level; after a retune the new
// station's.
void TestSdrTuner::receptionWhileWatched()
{
    Recording rec;
    rec.rate = Rate;
    rec.seconds = 1.0;
    StationParams mono = station(300000, 30, "MONO");
    mono.pilot = false;
    rec.stations = {station(-300000, 35, "STEREO"), mono};
    const QString path = writeRecording(m_dir, "reception.cu8", IqFormat::Cu8, rec);
    QString error;
    auto tuner = SdrTuner::create("iq:" + path + ",rate=960k,centre=98M", &error);
    QVERIFY2(tuner, qPrintable(error));
    QList<TunerReception> got;
    tuner->setReceptionSink([&](const TunerReception& r) { got << r; });
    QCOMPARE(tuner->init(97700, 0, 0, 1, 0), 0);
    QTest::qWait(800);
    QVERIFY(got.isEmpty()); // nobody watches

    tuner->watchReception(true);
    QVERIFY(QTest::qWaitFor([&] { return !got.isEmpty() && got.last().stereo; }, 5000));
    QVERIFY2(got.last().level >= SdrWorker::StationLevel, qPrintable(QString::number(got.last().level)));

    tuner->preset(98300, 0);
    QVERIFY(QTest::qWaitFor([&] { return !got.last().stereo && got.last().level >= SdrWorker::StationLevel; },
                            5000));
    // Reported only where it changed, twice a second at most.
    const qsizetype before = got.size();
    QTest::qWait(1500);
    QVERIFY2(got.size() - before <= 3, qPrintable(QString::number(got.size() - before)));
    QVERIFY(!got.last().stereo);

    tuner->preset(90000, 0); // outside the recording's span
    QVERIFY(QTest::qWaitFor([&] { return got.last().level == 0 && !got.last().stereo; }, 5000));

    tuner->watchReception(false);
    QTest::qWait(100); // what was on its way
    const qsizetype unwatched = got.size();
    tuner->preset(97700, 0);
    QTest::qWait(1200);
    QCOMPARE(got.size(), unwatched);
    tuner->close();
}

using Command = QPair<int, quint32>;
Q_DECLARE_METATYPE(QList<Command>)

void TestSdrTuner::rtlTcpCommands_data()
{
    using C = Command;
    QTest::addColumn<QString>("options");
    QTest::addColumn<QList<C>>("setup");
    // The rate always (the receiver must know it), the rest only when given:
    // the server's own -g and -P stand otherwise.
    QTest::newRow("gain and correction")
        << ",gain=20.5,ppm=-3" << QList<C>{C(0x02, 960000), C(0x05, quint32(-3)), C(0x03, 1), C(0x04, 205)};
    QTest::newRow("nothing given") << "" << QList<C>{C(0x02, 960000)};
    QTest::newRow("automatic gain") << ",gain=auto" << QList<C>{C(0x02, 960000), C(0x03, 0)};
    QTest::newRow("no correction") << ",ppm=0" << QList<C>{C(0x02, 960000), C(0x05, 0)};
}

// The client sends what rtl_tcp defines, only what was asked for, and moves
// the centre when a station lies outside the span.
void TestSdrTuner::rtlTcpCommands()
{
    QFETCH(QString, options);
    QFETCH(QList<Command>, setup);
    Recording rec = threeStations(0.5);
    FakeRtlTcpServer server(toCu8(generateIq(rec)), int(Rate * 2));
    QVERIFY(server.start());
    // At the default rate, the recording's.
    const QString choice = QString("rtltcp:127.0.0.1:%1%2").arg(server.port()).arg(options);
    Collector got;
    QString error;
    auto tuner = SdrTuner::create(choice, &error);
    QVERIFY2(tuner, qPrintable(error));
    tuner->setSinks(got.sinks());
    QCOMPARE(tuner->init(97750, 0, 0, 1, 0), 0);
    QVERIFY(QTest::qWaitFor([&] { return got.frames() > 4800; }, 10000));
    tuner->preset(101000, 0);
    const int n = int(setup.size());
    QVERIFY(QTest::qWaitFor([&] { return server.commands().size() >= 2 * n + 3; }, 10000));
    tuner->close();

    using C = Command;
    const QList<C> all = server.commands();
    // The check at start (centre not yet known), then the opening at 97.75 MHz
    // with the centre 250 kHz above, then the retune; nothing else.
    QCOMPARE(all.size(), 2 * n + 3);
    QCOMPARE(all.mid(0, n), setup);
    QCOMPARE(all.mid(n + 1, n), setup);
    QCOMPARE(all.at(2 * n + 1), C(0x01, 98000000));
    QCOMPARE(all.at(2 * n + 2), C(0x01, 101250000));
    QCOMPARE(server.connections(), 2);
}

// A server that goes away while playing: the receiver stops and, as for a
// pulled headset, announces the change and reports no audio path; when the
// server takes connections again the path is back and announced.
void TestSdrTuner::rtlTcpPeerGone()
{
    FakeRtlTcpServer server(toCu8(generateIq(threeStations(0.2))), int(Rate * 2));
    server.closeAfterBytes = qint64(Rate);
    QVERIFY(server.start());
    QString error;
    auto tuner = SdrTuner::create(QString("rtltcp:127.0.0.1:%1,rate=960k").arg(server.port()), &error);
    QVERIFY2(tuner, qPrintable(error));
    QCopChannel path("/app/phone/sys/audio/path");
    QSignalSpy announced(&path, &QCopChannel::received);
    QCOMPARE(tuner->init(98000, 0, 0, 1, 0), 0);
    QCOMPARE(tuner->getAudioPath(), SdrTuner::HeadsetPath);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("closed the connection"));
    QVERIFY(QTest::qWaitFor([&] { return announced.size() == 1; }, 10000));
    QCOMPARE(announced.at(0).at(0).toByteArray(), QByteArray("AudioPathUpdateMsg"));
    QCOMPARE(tuner->getAudioPath(), SdrTuner::NoPath);
    QVERIFY(!tuner->playing());
    QCOMPARE(tuner->setAudioPath(0), SdrTuner::NoPath);
    tuner->standby();
    QVERIFY(QTest::qWaitFor([&] { return announced.size() == 2; }, 10000));
    QCOMPARE(tuner->getAudioPath(), SdrTuner::HeadsetPath);
    QCOMPARE(tuner->init(98000, 0, 0, 1, 0), 0);
    QVERIFY(tuner->playing());
    tuner->close();
}

// A server that falls silent but keeps the connection: the window is never
// held by the waiting receiver (standby returns at once), and a stall that
// lasts is reported once and treated as a source gone.
void TestSdrTuner::rtlTcpStall()
{
    FakeRtlTcpServer server(toCu8(generateIq(threeStations(0.2))), int(Rate * 2));
    server.stallAfterBytes = qint64(Rate * 2 * 0.3);
    QVERIFY(server.start());
    QString error;
    auto tuner = SdrTuner::create(QString("rtltcp:127.0.0.1:%1,rate=960k").arg(server.port()), &error);
    QVERIFY2(tuner, qPrintable(error));
    Collector got;
    tuner->setSinks(got.sinks());
    QCOMPARE(tuner->init(98000, 0, 0, 1, 0), 0);
    QVERIFY(QTest::qWaitFor([&] { return got.frames() > 4800; }, 10000));
    // Well into the stall, with the worker waiting for samples.
    QElapsedTimer quiet;
    quiet.start();
    size_t last = 0;
    QVERIFY(QTest::qWaitFor(
        [&] {
            if (got.frames() != last) {
                last = got.frames();
                quiet.restart();
            }
            return quiet.elapsed() > 300;
        },
        5000));
    QElapsedTimer clock;
    clock.start();
    tuner->standby();
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString("standby took %1 ms").arg(clock.elapsed())));
    QVERIFY(!tuner->playing());

    // Again, and now the stall lasts.
    QCopChannel path("/app/phone/sys/audio/path");
    QSignalSpy announced(&path, &QCopChannel::received);
    QCOMPARE(tuner->init(98000, 0, 0, 1, 0), 0);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("delivered no samples for 2 s"));
    QVERIFY(QTest::qWaitFor([&] { return announced.size() == 1; }, 10000));
    QCOMPARE(tuner->getAudioPath(), SdrTuner::NoPath);
    QVERIFY(!tuner->playing());
    clock.restart();
    tuner->close();
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString("close took %1 ms").arg(clock.elapsed())));
}

// Half-second windows of a dongle's bytes, fed in transfers as librtlsdr
// hands them over: a window that clips more than one value in a thousand
// takes the gain down, first to two thirds of the tuner's list, then a step
// at a time to the lowest; a window that clips less changes nothing.
void TestSdrTuner::overloadLowersTheGain()
{
    // An R820T's gains, in tenths of a dB.
    const std::vector<int> gains = {0,   9,   14,  27,  37,  77,  87,  125, 144, 157, 166, 197, 207, 229, 254,
                                    280, 297, 328, 338, 364, 372, 386, 402, 421, 434, 439, 445, 480, 496};
    OverloadGuard guard(1000000);
    guard.setGains(gains);
    // One window: 0.5 s of I/Q bytes, with `clippedEvery`-th value at a limit.
    auto window = [&](int clippedEvery) {
        QByteArray bytes(1000000, char(140));
        for (int i = 0; clippedEvery && i < bytes.size(); i += clippedEvery)
            bytes[i] = char(i % 2 ? 255 : 0);
        bool lower = false;
        for (int at = 0; at < bytes.size(); at += 32768)
            lower = guard.push(reinterpret_cast<const uchar*>(bytes.constData()) + at,
                               size_t(std::min(32768, int(bytes.size()) - at))) ||
                    lower;
        return lower;
    };
    QVERIFY(!window(0));
    QCOMPARE(guard.gainTenthsDb(), -1); // still automatic
    QVERIFY(!window(2000));             // 0.05 % clipped: fine
    QVERIFY(window(500));               // 0.2 %
    QCOMPARE(guard.gainTenthsDb(), 364);
    QVERIFY(window(100));
    QCOMPARE(guard.gainTenthsDb(), 338);
    QVERIFY(!window(0));
    QCOMPARE(guard.gainTenthsDb(), 338);
    int steps = 0;
    while (window(100))
        ++steps;
    QCOMPARE(steps, 18);
    QCOMPARE(guard.gainTenthsDb(), 0);
    QVERIFY(guard.exhausted());
    // A new list (the dongle opened again) starts from automatic gain.
    guard.setGains(gains);
    QCOMPARE(guard.gainTenthsDb(), -1);
}

void TestSdrTuner::rtlTcpNotAServer()
{
    FakeRtlTcpServer server(QByteArray(), 0);
    server.greeting = "HTTP/1.1 400";
    QVERIFY(server.start());
    QString error;
    QVERIFY(!SdrTuner::create(QString("rtltcp:127.0.0.1:%1").arg(server.port()), &error));
    QVERIFY2(error.contains("not an rtl_tcp server"), qPrintable(error));
}

QTEST_GUILESS_MAIN(TestSdrTuner)
#include "tst_sdrtuner.moc"
