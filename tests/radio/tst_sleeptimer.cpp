// SPDX-License-Identifier: GPL-3.0-or-later
// The sleep timer's count-down and fade on a short time scale of its own
// making (the radio's is minutes and 30 s): the share of the volume only
// falls during the fade and ends at 0 with one expiry; a timer cancelled or
// set anew during the fade gives the full volume back and never expires early.
#include "radio/sleeptimer.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

using namespace std::chrono_literals;

class TestSleepTimer : public QObject
{
    Q_OBJECT
private slots:
    void fadesOverItsLastStretchAndExpiresOnce();
    void endingTheFade_data();
    void endingTheFade();
};

void TestSleepTimer::fadesOverItsLastStretchAndExpiresOnce()
{
    SleepTimer timer(nullptr, 1000ms);
    QSignalSpy gains(&timer, &SleepTimer::gainChanged);
    QSignalSpy seconds(&timer, &SleepTimer::secondsLeftChanged);
    QSignalSpy expired(&timer, &SleepTimer::expired);
    QElapsedTimer clock;
    clock.start();
    timer.start(2500ms);
    QVERIFY(timer.isActive());
    QCOMPARE(seconds.first().first().toInt(), 3); // rounded up
    QVERIFY(expired.wait(5000));
    const qint64 took = clock.elapsed();
    QVERIFY2(took >= 2500 && took < 3500, qPrintable(QString::number(took)));
    QTest::qWait(300);
    QCOMPARE(expired.size(), 1);
    QVERIFY(!timer.isActive());
    QCOMPARE(timer.secondsLeft(), 0);

    // The fade came in its last second only, falling in several steps to 0.
    QVERIFY(gains.size() >= 3);
    double last = 1.0;
    for (const QList<QVariant>& gain : std::as_const(gains)) {
        QVERIFY2(gain.first().toDouble() <= last, "the volume went up during the fade");
        last = gain.first().toDouble();
    }
    QCOMPARE(last, 0.0);
    // The time left fell second by second to 0.
    QList<int> told;
    for (const QList<QVariant>& s : std::as_const(seconds))
        if (told.isEmpty() || told.last() != s.first().toInt())
            told << s.first().toInt();
    QCOMPARE(told, QList<int>({3, 2, 1, 0}));
}

void TestSleepTimer::endingTheFade_data()
{
    QTest::addColumn<bool>("setAnew");
    QTest::newRow("cancelled") << false;
    QTest::newRow("set anew") << true;
}

void TestSleepTimer::endingTheFade()
{
    QFETCH(bool, setAnew);
    SleepTimer timer(nullptr, 1000ms);
    QSignalSpy gains(&timer, &SleepTimer::gainChanged);
    QSignalSpy expired(&timer, &SleepTimer::expired);
    timer.start(1500ms);
    QTRY_VERIFY_WITH_TIMEOUT(timer.isFading() && timer.gain() < 0.8, 3000);
    if (setAnew)
        timer.start(10s);
    else
        timer.cancel();
    // The full volume at once.
    QCOMPARE(gains.last().first().toDouble(), 1.0);
    QVERIFY(!timer.isFading());
    QCOMPARE(timer.gain(), 1.0);
    QCOMPARE(timer.isActive(), setAnew);
    QCOMPARE(timer.secondsLeft(), setAnew ? 10 : 0);
    const int told = gains.size();
    QTest::qWait(1500);
    QCOMPARE(expired.size(), 0);
    QCOMPARE(gains.size(), told); // not fading again yet, nor ticking when cancelled
}

QTEST_GUILESS_MAIN(TestSleepTimer)
#include "tst_sleeptimer.moc"
