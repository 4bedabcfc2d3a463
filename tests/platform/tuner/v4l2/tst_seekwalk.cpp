// SPDX-License-Identifier: GPL-3.0-or-later
// The software seek's walk on a band of made-up signal levels: it leaves the
// station it starts beside without stopping on its shoulder, stops on the
// peak of the next station, and ends at the band's edge, on a cancel or on a
// failed reading.
#include "platform/tuner/v4l2/seekwalk.h"

#include <QMap>
#include <QtTest>

using Levels = QMap<int, int>; // kHz -> signal 0..100, 0 where not given

class TestSeekWalk : public QObject
{
    Q_OBJECT
private slots:
    void walk_data();
    void walk();
    void cancelAndFailure();
};

namespace {

// A strong station at 98.0 MHz heard on its neighbours, and a weaker one at
// 98.5 MHz, 50 kHz apart.
Levels twoStations()
{
    return {{97900, 35}, {97950, 60}, {98000, 90}, {98050, 60},
            {98100, 35}, {98450, 40}, {98500, 70}, {98550, 45}};
}

} // namespace

void TestSeekWalk::walk_data()
{
    QTest::addColumn<Levels>("levels");
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("kHz");

    const int found = int(SeekWalk::Outcome::Found);
    const int end = int(SeekWalk::Outcome::End);
    QTest::newRow("up from a strong station passes its shoulder")
        << twoStations() << 98050 << true << 50 << found << 98500;
    QTest::newRow("down from the weaker one to the strong one's peak")
        << twoStations() << 98450 << false << 50 << found << 98000;
    QTest::newRow("down from the strong station passes its shoulder")
        << twoStations() << 97950 << false << 50 << end << 87500;
    QTest::newRow("from quiet air, the first station's peak")
        << twoStations() << 97500 << true << 50 << found << 98000;
    QTest::newRow("a station beside the one left, rising")
        << Levels{{98000, 50}, {98100, 60}, {98200, 80}, {98300, 20}} << 98100 << true << 100 << found
        << 98200;
    QTest::newRow("a second peak on the way down the shoulder")
        << Levels{{98000, 90}, {98050, 60}, {98100, 40}, {98150, 55}, {98200, 30}} << 98050 << true << 50
        << found << 98150;
    QTest::newRow("nothing up to the edge") << twoStations() << 98600 << true << 50 << end << 108000;
    QTest::newRow("starting outside the band") << twoStations() << 108050 << true << 50 << end << 108000;
    QTest::newRow("a station at the edge")
        << Levels{{107950, 20}, {108000, 50}} << 107900 << true << 50 << found << 108000;
}

void TestSeekWalk::walk()
{
    QFETCH(Levels, levels);
    QFETCH(int, start);
    QFETCH(bool, up);
    QFETCH(int, spacing);
    QFETCH(int, outcome);
    QFETCH(int, kHz);
    QList<int> shown;
    const SeekWalk::Result r = SeekWalk::run(
        start, up, spacing, {87500, 108000},
        [&](int at, int* level) {
            if (at < 87500 || at > 108000)
                return false; // never tuned outside the band
            *level = levels.value(at);
            return true;
        },
        [&](int at, int) { shown << at; }, [] { return false; });
    QCOMPARE(int(r.outcome), outcome);
    QCOMPARE(r.kHz, kHz);
    if (r.outcome == SeekWalk::Outcome::Found)
        QCOMPARE(r.level, levels.value(kHz));
    // The progress follows the search from its start, one channel at a time.
    if (!shown.isEmpty())
        QCOMPARE(shown.first(), start);
}

void TestSeekWalk::cancelAndFailure()
{
    int reads = 0;
    SeekWalk::Result r = SeekWalk::run(
        98000, true, 100, {87500, 108000},
        [&](int, int* level) {
            *level = 0;
            return ++reads < 3;
        },
        [](int, int) {}, [] { return false; });
    QCOMPARE(int(r.outcome), int(SeekWalk::Outcome::Failed));

    reads = 0;
    r = SeekWalk::run(
        98000, true, 100, {87500, 108000},
        [&](int, int* level) {
            *level = 0;
            ++reads;
            return true;
        },
        [](int, int) {}, [&] { return reads >= 5; });
    QCOMPARE(int(r.outcome), int(SeekWalk::Outcome::Cancelled));
    QCOMPARE(reads, 5);
}

QTEST_GUILESS_MAIN(TestSeekWalk)
#include "tst_seekwalk.moc"
