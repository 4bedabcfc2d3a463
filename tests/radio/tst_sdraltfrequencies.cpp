// SPDX-License-Identifier: GPL-3.0-or-later
// Following the programme on the software receiver, on a generated
// recording: the home transmitter fades, another of its programme and a
// stronger other programme are inside the span the receiver takes in. Heard
// aside, the checks and the move leave the sound going; retuned for each
// check (as a receiver with one channel has to), the sound stops for them.
#include "platform/tuner/radio.h"
#include "platform/tuner/sdr/sdrtuner.h"
#include "radio/altfrequencyfollower.h"
#include "rds/rdsreception.h"

#include "iqgenerator.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>
#include <mutex>

namespace {

constexpr int Home = 97800;  // fades from 35 to 6 dB after 1.5 s
constexpr int Other = 98200; // the same programme, 28 dB
constexpr int Rock = 98000;  // another programme, 34 dB, listed by the home station
constexpr double ToneHz = 1000;
constexpr int AudioRate = 48000;

// What the receiver delivers: the left channel, and where in it the
// station moved, from the worker thread.
struct Heard
{
    std::mutex mutex;
    std::vector<float> left;
    QList<int> retunes;
    QList<int> switches;
    qint64 movedAtFrame = -1; // where the sound of the frequency moved to begins

    SdrSinks sinks()
    {
        SdrSinks s;
        s.audio = [this](const float* a, int frames, int) {
            std::lock_guard<std::mutex> lock(mutex);
            for (int i = 0; i < frames; ++i)
                left.push_back(a[2 * i]);
        };
        s.retuned = [this](int kHz) {
            std::lock_guard<std::mutex> lock(mutex);
            retunes.append(kHz);
            // The last retune there is the move (those before, checks).
            if (kHz == Other)
                movedAtFrame = qint64(left.size());
        };
        s.switched = [this](int kHz) {
            std::lock_guard<std::mutex> lock(mutex);
            switches.append(kHz);
            movedAtFrame = qint64(left.size());
        };
        return s;
    }
};

// The tone's amplitude in 5 ms windows (5 whole periods) from `frame` on.
QList<double> toneWindows(const std::vector<float>& left, qint64 frame, int count)
{
    constexpr int Window = AudioRate / 200;
    QList<double> amplitudes;
    for (int w = 0; w < count; ++w) {
        const qint64 first = frame + qint64(w) * Window;
        if (first + Window > qint64(left.size()))
            break;
        double re = 0, im = 0;
        for (int n = 0; n < Window; ++n) {
            re += left[size_t(first + n)] * std::cos(2 * M_PI * ToneHz * n / AudioRate);
            im += left[size_t(first + n)] * std::sin(2 * M_PI * ToneHz * n / AudioRate);
        }
        amplitudes << 2 * std::hypot(re, im) / Window;
    }
    return amplitudes;
}

} // namespace

class TestSdrAltFrequencies : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void follows_data();
    void follows();
    void checksAndTheirEnd();

private:
    QTemporaryDir m_dir;
    QString m_recording;
    Heard m_heard; // before the tuner, whose worker calls it
    std::unique_ptr<SdrTuner> m_tuner;
    // The time the radio's sound was muted, as the tuner applies it.
    qint64 m_mutedMs = 0;
    QElapsedTimer m_mutedSince;
};

void TestSdrAltFrequencies::initTestCase()
{
    Recording rec;
    rec.rate = 960000;
    // Looped after 5 s: the move comes well before.
    rec.seconds = 5;
    auto station = [](int kHz, const char* ps, uint16_t pi) {
        StationParams s;
        s.offsetHz = (kHz - 98000) * 1000.0;
        s.leftHz = s.rightHz = ToneHz;
        s.ps = ps;
        s.pi = pi;
        return s;
    };
    StationParams home = station(Home, "CITY FM", 0xd3a1);
    home.ramp = {{0, 35}, {1.5, 35}, {2.0, 6}};
    home.afKHz = {Home, Other, Rock};
    StationParams other = station(Other, "CITY FM", 0xd3a1);
    other.cnDb = 28;
    other.afKHz = {Home, Other};
    StationParams rock = station(Rock, "ROCK", 0xd4b2);
    rock.cnDb = 34;
    rec.stations = {home, other, rock};
    m_recording = m_dir.filePath(QStringLiteral("drive.cu8"));
    std::string error;
    QVERIFY2(writeIq(m_recording.toStdString(), IqFormat::Cu8, generateIq(rec), rec.rate, &error),
             error.c_str());

    QString why;
    m_tuner = SdrTuner::create(QStringLiteral("iq:%1,rate=960k,centre=98M").arg(m_recording), &why);
    QVERIFY2(m_tuner, qPrintable(why));
    radio_use_backend(m_tuner.get());
}

void TestSdrAltFrequencies::cleanupTestCase()
{
    if (m_tuner)
        radio_close();
}

void TestSdrAltFrequencies::cleanup()
{
    if (m_tuner)
        radio_close();
}

void TestSdrAltFrequencies::follows_data()
{
    QTest::addColumn<bool>("aside");
    QTest::newRow("checked aside") << true;
    QTest::newRow("retuned for each check") << false;
}

void TestSdrAltFrequencies::follows()
{
    QFETCH(bool, aside);
    QVERIFY(m_tuner);
    {
        std::lock_guard<std::mutex> lock(m_heard.mutex);
        m_heard.left.clear();
        m_heard.retunes.clear();
        m_heard.switches.clear();
        m_heard.movedAtFrame = -1;
    }
    m_mutedMs = 0;
    m_mutedSince.invalidate();
    m_tuner->setSinks(m_heard.sinks(), [this](int, bool muted) {
        if (muted && !m_mutedSince.isValid())
            m_mutedSince.start();
        if (!muted && m_mutedSince.isValid()) {
            m_mutedMs += m_mutedSince.elapsed();
            m_mutedSince.invalidate();
        }
    });
    m_tuner->setChecksAside(aside);
    QCOMPARE(radio_init(Home, 0, 1, 1, 0), 0);

    AltFrequencyFollower follower([] { return false; }, [](int kHz) { radio_preset(kHz, 0); });
    AltFrequencyFollower::Timing t;
    t.watchMs = 40;
    t.weakMs = 120;
    t.checkMs = 600;
    t.firstPauseMs = 400;
    t.longestPauseMs = 1600;
    follower.setTiming(t);
    QList<int> moves;
    connect(&follower, &AltFrequencyFollower::moved, this, [&](int, int to) { moves << to; });

    // The list is learnt while the home transmitter is strong.
    QTRY_VERIFY_WITH_TIMEOUT(RdsReception::instance().station().afValid, 5000);
    const RdsStation& station = RdsReception::instance().station();
    QCOMPARE(station.pi, 0xd3a1);
    QList<int> list;
    for (const RdsAltFrequency& f : station.af)
        list << f.kHz;
    std::sort(list.begin(), list.end());
    QCOMPARE(list, (QList<int>{Home, Rock, Other}));
    // It fades; the other transmitter of the programme is taken, never
    // the stronger other programme.
    QTRY_COMPARE_WITH_TIMEOUT(moves.size(), 1, 10000);
    QCOMPARE(moves.first(), Other);
    QTRY_VERIFY_WITH_TIMEOUT(radio_get_levelADC() >= AltFrequencyFollower::WeakLevel, 2000);
    // Stays there: strong where it is now.
    QTest::qWait(500);
    QCOMPARE(moves.size(), 1);
    QCOMPARE(m_tuner->frequency(), Other);

    std::lock_guard<std::mutex> lock(m_heard.mutex);
    QVERIFY(m_heard.movedAtFrame >= 0);
    // After the move the programme's tone at its full level, from the first
    // 5 ms on where the station goes on from the check's channel.
    const double full = 0.5 * FmStation::AudioShare;
    const QList<double> after = toneWindows(m_heard.left, m_heard.movedAtFrame, 60);
    QCOMPARE(after.size(), 60);
    int gapWindows = 0;
    for (int w = 0; w < after.size(); ++w) {
        if (after[w] < full * 0.7)
            gapWindows = w + 1; // the last window still short of it
    }
    const int gapMs = gapWindows * 5;
    qInfo("%s: muted %lld ms for the checks and the move, sound short of its level %d ms after it "
          "(follower's count %lld ms)",
          aside ? "aside" : "retuned", m_mutedMs, gapMs, follower.mutedMs());
    if (aside) {
        // The station's channel ran on from the start to the move: no retune,
        // no mute, and the channel taken over was already settled.
        QCOMPARE(m_heard.retunes, QList<int>{Home});
        QCOMPARE(m_heard.switches, QList<int>{Other});
        QCOMPARE(m_mutedMs, 0);
        QVERIFY(!m_mutedSince.isValid());
        QCOMPARE(follower.mutedMs(), 0);
        QVERIFY2(gapMs == 0, qPrintable(QString::number(gapMs)));
    } else {
        // Each check retuned the one channel, muted.
        QVERIFY2(m_heard.retunes.contains(Rock), qPrintable(QString::number(m_heard.retunes.size())));
        QVERIFY(m_heard.switches.isEmpty());
        QVERIFY(m_mutedMs > 0);
        QVERIFY(follower.mutedMs() > 0);
    }
}

// A check inside the span is heard aside, its PI and level its own, and
// its end leaves the station as it was; once a check has retuned (outside
// the span), the next retunes too, and the end comes back to the station.
void TestSdrAltFrequencies::checksAndTheirEnd()
{
    QVERIFY(m_tuner);
    {
        std::lock_guard<std::mutex> lock(m_heard.mutex);
        m_heard.retunes.clear();
    }
    m_mutedMs = 0;
    m_mutedSince.invalidate();
    m_tuner->setSinks(m_heard.sinks(), [this](int, bool muted) {
        if (muted && !m_mutedSince.isValid())
            m_mutedSince.start();
    });
    m_tuner->setChecksAside(true);
    QCOMPARE(radio_init(Home, 0, 1, 1, 0), 0);
    const RdsReception& rds = RdsReception::instance();
    QTRY_VERIFY_WITH_TIMEOUT(rds.station().piValid, 3000);

    QVERIFY(radio_check(Other));
    QCOMPARE(rds.checking(), Other);
    QTRY_VERIFY_WITH_TIMEOUT(rds.checkedStation().piValid, 3000);
    QCOMPARE(rds.checkedStation().pi, 0xd3a1);
    // Its own level (28 dB), not the station's (35 dB).
    const int checked = radio_get_check_level();
    const int home = radio_get_levelADC();
    QVERIFY2(checked >= 55 && checked <= home - 8,
             qPrintable(QStringLiteral("%1 %2").arg(checked).arg(home)));
    // The station's record went on meanwhile.
    QVERIFY(rds.station().piValid);
    radio_check_end(Home, 0);
    QCOMPARE(rds.checking(), 0);
    QCOMPARE(m_tuner->frequency(), Home);
    QVERIFY(!m_mutedSince.isValid());

    // Outside the recording's span: retuned, muted, and so is the next.
    const auto retunes = [this] {
        std::lock_guard<std::mutex> lock(m_heard.mutex);
        return m_heard.retunes;
    };
    QVERIFY(!radio_check(101500));
    QVERIFY(m_mutedSince.isValid());
    QTRY_COMPARE_WITH_TIMEOUT(retunes().last(), 101500, 2000);
    QVERIFY(!radio_check(Other));
    QCOMPARE(m_tuner->frequency(), Other);
    QTRY_COMPARE_WITH_TIMEOUT(retunes().last(), Other, 2000);
    radio_check_end(Home, 0);
    QCOMPARE(m_tuner->frequency(), Home);
    QTRY_COMPARE_WITH_TIMEOUT(retunes(), (QList<int>{Home, 101500, Other, Home}), 2000);
}

QTEST_GUILESS_MAIN(TestSdrAltFrequencies)
#include "tst_sdraltfrequencies.moc"
