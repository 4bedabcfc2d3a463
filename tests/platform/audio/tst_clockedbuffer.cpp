// SPDX-License-Identifier: GPL-3.0-or-later
// The clocked buffer's control in simulated time: a source paced against
// the output's clock writes blocks, the output reads by its own clock, and
// the ratio must follow the clocks without moving the pitch further than a
// listener notices, through a stall, a flush and a burst of the source.
#include "platform/audio/clockedbuffer.h"

#include <QtTest>

#include <cmath>
#include <vector>

namespace {

constexpr int Rate = 48000;
constexpr int BlockFrames = Rate / 100; // both sides move in 10 ms steps
// How far the ratio may be from the clocks' own after the first second.
constexpr double SteadyPitch = 150e-6;

enum class Event
{
    None,
    Stall, // the source sends nothing for 2 s (and what it missed is lost)
    Flush, // a retune: what waits is dropped
    Burst  // a block 10 ms late, then two at once (a loop of a recording)
};

} // namespace

class TestClockedBuffer : public QObject
{
    Q_OBJECT

private slots:
    void theRatioFollowsTheClocksAndStaysSteady_data();
    void theRatioFollowsTheClocksAndStaysSteady();
};

void TestClockedBuffer::theRatioFollowsTheClocksAndStaysSteady_data()
{
    QTest::addColumn<double>("pace"); // source frames per output frame
    QTest::addColumn<int>("targetMs");
    QTest::addColumn<int>("event"); // once every 20 s
    QTest::newRow("same clock") << 1.0 << 25 << int(Event::None);
    QTest::newRow("source 100 ppm fast") << 1.0001 << 25 << int(Event::None);
    QTest::newRow("source 100 ppm slow") << 0.9999 << 25 << int(Event::None);
    QTest::newRow("100 ppm slow, stalls") << 0.9999 << 25 << int(Event::Stall);
    QTest::newRow("100 ppm fast, flushed") << 1.0001 << 25 << int(Event::Flush);
    QTest::newRow("100 ppm fast, bursts") << 1.0001 << 25 << int(Event::Burst);
    QTest::newRow("100 ppm slow, bursts, 100 ms") << 0.9999 << 100 << int(Event::Burst);
}

void TestClockedBuffer::theRatioFollowsTheClocksAndStaysSteady()
{
    QFETCH(double, pace);
    QFETCH(int, targetMs);
    QFETCH(int, event);
    ClockedBuffer buffer(Rate);
    buffer.configure(Rate, Rate / 5, Rate * targetMs / 1000);

    constexpr int Seconds = 300;
    constexpr int TicksPerEvent = 20 * 100;
    std::vector<float> block(std::size_t(BlockFrames) * 2 * 8);
    std::vector<float> out(std::size_t(BlockFrames) * 2);
    double due = 0;  // source frames due so far
    qint64 sent = 0; // source frames written or lost
    int silentTicks = 0;
    int lateTicks = 0;
    int dry = 0;
    int dropped = 0;
    double worst = 0;
    const double truth = 1.0 / pace;
    for (int tick = 0; tick < Seconds * 100; ++tick) {
        const bool eventNow = tick > 0 && tick % TicksPerEvent == 0;
        if (eventNow && event == int(Event::Stall))
            silentTicks = 200;
        if (eventNow && event == int(Event::Burst))
            lateTicks = 1;
        if (eventNow && event == int(Event::Flush))
            buffer.clear();
        due += BlockFrames * pace;
        if (silentTicks > 0) {
            --silentTicks;
            sent = qint64(due); // lost
        } else if (lateTicks > 0) {
            --lateTicks;
        } else {
            while (sent + BlockFrames <= qint64(due)) {
                dropped += BlockFrames - buffer.write(block.data(), BlockFrames);
                sent += BlockFrames;
            }
        }
        if (!buffer.read(out.data(), BlockFrames))
            ++dry;
        if (tick >= 100)
            worst = std::max(worst, std::abs(buffer.ratio() / truth - 1.0));
    }
    QVERIFY2(worst <= SteadyPitch, qPrintable(QStringLiteral("%1 ppm off the clocks").arg(worst * 1e6)));
    // Left alone, it found the clocks: nearer to them than where it began.
    // (A source that stalls or is flushed every few seconds never drifts far
    // enough from its new start to need it.)
    const double end = std::abs(buffer.ratio() / truth - 1.0);
    if (event == int(Event::None))
        QVERIFY2(end < std::max(0.5 * std::abs(1.0 - truth), 20e-6), qPrintable(QString::number(end * 1e6)));
    // Only a stall runs it dry, once each; nothing is lost for want of room.
    const int events = (Seconds * 100 - 1) / TicksPerEvent;
    QCOMPARE(dry, event == int(Event::Stall) ? events : 0);
    QCOMPARE(dropped, 0);
}

QTEST_APPLESS_MAIN(TestClockedBuffer)
#include "tst_clockedbuffer.moc"
