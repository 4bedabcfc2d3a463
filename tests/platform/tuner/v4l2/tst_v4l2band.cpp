// SPDX-License-Identifier: GPL-3.0-or-later
// The arithmetic on what a V4L2 tuner reports: its frequency units, which of
// its bands is used and where a channel lands.
#include "platform/tuner/v4l2/v4l2band.h"

#include <QtTest>

#include <linux/videodev2.h>

// Registered so that V4l2Band::Unit can be a QTest data column, because addColumn and QFETCH need
// a known metatype.
Q_DECLARE_METATYPE(V4l2Band::Unit)

namespace {

// Short names for the kernel's flags keep the data rows on one line. A capability of 0 has neither
// flag set.
constexpr quint32 Fm = V4L2_BAND_MODULATION_FM;
constexpr quint32 Am = V4L2_BAND_MODULATION_AM;
constexpr quint32 Low = V4L2_TUNER_CAP_LOW;
constexpr quint32 OneHz = V4L2_TUNER_CAP_1HZ;

// A band given in kHz, stored in the unit `capability` names.
V4l2Band band(quint32 capability, quint32 modulation, int lowKHz, int highKHz)
{
    // The unit is picked from the capability and both edges are converted to it, so band(Low, Fm,
    // 87500, 108000) holds 1400000 to 1728000 steps of 62.5 Hz.
    const V4l2Band::Unit unit = V4l2Band::unitOf(capability);
    return V4l2Band(capability, modulation, V4l2Band::toUnits(unit, lowKHz),
                    V4l2Band::toUnits(unit, highKHz));
}

} // namespace

class TestV4l2Band : public QObject
{
    Q_OBJECT
private slots:
    void units_data();
    void units();
    void channelLandsOnTheNearestStep_data();
    void channelLandsOnTheNearestStep();
    void bandChoice_data();
    void bandChoice();
};

void TestV4l2Band::units_data()
{
    QTest::addColumn<quint32>("capability");
    QTest::addColumn<V4l2Band::Unit>("unit");
    QTest::addColumn<quint32>("units");
    QTest::addColumn<int>("kHz");

    // 98000 kHz divided by 62.5 kHz gives 1568 steps. Each row's frequency is a whole number of
    // steps in its unit, so the conversion holds exactly in both directions.
    QTest::newRow("62.5 kHz") << 0u << V4l2Band::Unit::High << 1568u << 98000;
    QTest::newRow("62.5 Hz") << Low << V4l2Band::Unit::Low << 1568000u << 98000;
    QTest::newRow("1 Hz") << OneHz << V4l2Band::Unit::Hz << 98000000u << 98000;
    // With both flags set, the 1 Hz unit is expected.
    QTest::newRow("1 Hz wins over low") << (OneHz | Low) << V4l2Band::Unit::Hz << 87500000u << 87500;
    QTest::newRow("1 Hz, 108 MHz") << OneHz << V4l2Band::Unit::Hz << 108000000u << 108000;
    QTest::newRow("62.5 Hz, 76 MHz") << Low << V4l2Band::Unit::Low << 1216000u << 76000;
}

void TestV4l2Band::units()
{
    QFETCH(quint32, capability);
    QFETCH(V4l2Band::Unit, unit);
    QFETCH(quint32, units);
    QFETCH(int, kHz);
    // Every row is checked three ways: the unit picked, units to kHz, and kHz back to units.
    QCOMPARE(V4l2Band::unitOf(capability), unit);
    QCOMPARE(V4l2Band::toKHz(unit, units), kHz);
    QCOMPARE(V4l2Band::toUnits(unit, kHz), units);
}

void TestV4l2Band::channelLandsOnTheNearestStep_data()
{
    QTest::addColumn<quint32>("capability");
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("tuned");

    // In 62.5 kHz units the 50 kHz channels fall between steps.
    QTest::newRow("98.05 in 62.5 kHz") << 0u << 98050 << 98063; // 1569 steps: 98.0625
    QTest::newRow("98.10 in 62.5 kHz") << 0u << 98100 << 98125; // 1570 steps
    // 98150 kHz is 1570.4 steps, which rounds down to 1570, or 98125 kHz.
    QTest::newRow("98.15 in 62.5 kHz") << 0u << 98150 << 98125; // 1570.4: down
    QTest::newRow("98.00 in 62.5 kHz") << 0u << 98000 << 98000; // on a step
    // 87550 kHz is 1400.8 steps, which rounds to 1401. That is 87562.5 kHz, read back as 87563, so
    // half a kHz goes up.
    QTest::newRow("87.55 in 62.5 kHz") << 0u << 87550 << 87563; // 1400.8
    QTest::newRow("98.05 in 62.5 Hz") << Low << 98050 << 98050; // exact
    QTest::newRow("98.05 in 1 Hz") << OneHz << 98050 << 98050;  // exact
    // Never beyond the band's edges (87.5 to 108 MHz here).
    QTest::newRow("below the band") << 0u << 87000 << 87500;
    // Above the top edge the channel is clamped to 108000 rather than rounded to a step beyond it.
    QTest::newRow("above the band") << 0u << 108100 << 108000;
}

void TestV4l2Band::channelLandsOnTheNearestStep()
{
    QFETCH(quint32, capability);
    QFETCH(int, asked);
    QFETCH(int, tuned);
    const V4l2Band fm = band(capability, Fm, 87500, 108000);
    const V4l2Band::Unit unit = V4l2Band::unitOf(capability);
    // nearestUnits is expected to round to the nearest step and to clamp to the band's edges.
    const quint32 units = fm.nearestUnits(unit, asked);
    QCOMPARE(V4l2Band::toKHz(unit, units), tuned);
    // No other step lies nearer to the channel inside the band.
    for (quint32 other : {units - 1, units + 1}) {
        const int kHz = V4l2Band::toKHz(unit, other);
        // Neighbouring steps outside the band are skipped. At 87000 kHz the step below 87500 is
        // nearer, but the band does not allow it.
        if (kHz >= fm.lowKHz() && kHz <= fm.highKHz())
            QVERIFY2(qAbs(kHz - asked) >= qAbs(tuned - asked), qPrintable(QString::number(kHz)));
    }
}

void TestV4l2Band::bandChoice_data()
{
    QTest::addColumn<QVector<V4l2Band>>("bands");
    QTest::addColumn<int>("wantLow");
    QTest::addColumn<int>("wantHigh");
    QTest::addColumn<int>("chosen");

    const QVector<V4l2Band> worldAndJapan = {band(Low, Fm, 65000, 108000), band(Low, Fm, 76000, 90000),
                                             band(Low, Fm, 87500, 108000)};
    // Bands 0 and 2 both cover 87.5 to 108 MHz. The expected pick is the narrower one that fits,
    // index 2.
    QTest::newRow("Europe: the band that fits, not the widest") << worldAndJapan << 87500 << 108000 << 2;
    QTest::newRow("Japan") << worldAndJapan << 76000 << 90000 << 1;
    // 65.8 MHz lies below bands 1 and 2, so only band 0 covers the range.
    QTest::newRow("OIRT: only the widest covers it") << worldAndJapan << 65800 << 74000 << 0;
    // Limits of 0 and 0 expect the widest band.
    QTest::newRow("no limits given: the widest") << worldAndJapan << 0 << 0 << 0;

    // vivid's list: AM and shortwave before FM.
    const QVector<V4l2Band> amFirst = {band(Low, Am, 520, 1710), band(Low, Am, 2300, 26100),
                                       band(Low, Fm, 64000, 108000)};
    // The AM bands come first in the list, and index 2 is the only FM band.
    QTest::newRow("AM bands are passed over") << amFirst << 87500 << 108000 << 2;

    // Nothing covers: the one that overlaps the user's range most.
    const QVector<V4l2Band> partial = {band(0, Fm, 76000, 95000), band(0, Fm, 88000, 104000)};
    // Band 0 shares 87.5 to 95 MHz (7.5 MHz) and band 1 shares 88 to 104 MHz (16 MHz), so index 1
    // is expected.
    QTest::newRow("most overlap") << partial << 87500 << 108000 << 1;
    // 76 to 90 MHz shares 14 MHz with band 0 and 2 MHz with band 1.
    QTest::newRow("most overlap, low") << partial << 76000 << 90000 << 0;

    // Bands in different units compare in kHz.
    const QVector<V4l2Band> mixed = {band(0, Fm, 65000, 108000), band(OneHz, Fm, 87500, 108000)};
    // Band 0 is in 62.5 kHz steps and band 1 is in Hz. The narrower band that fits wins only if
    // the edges are compared in kHz rather than in raw units.
    QTest::newRow("a 1 Hz band") << mixed << 87500 << 108000 << 1;

    const QVector<V4l2Band> noFm = {band(Low, Am, 520, 1710), band(Low, Fm, 140000, 170000)};
    // The only FM band, 140 to 170 MHz, shares nothing with the wanted range, so -1 is expected.
    QTest::newRow("no FM broadcast band") << noFm << 87500 << 108000 << -1;
}

void TestV4l2Band::bandChoice()
{
    QFETCH(QVector<V4l2Band>, bands);
    QFETCH(int, wantLow);
    QFETCH(int, wantHigh);
    QFETCH(int, chosen);
    // choose is expected to return an index into bands, or -1.
    QCOMPARE(V4l2Band::choose(bands, wantLow, wantHigh), chosen);
}

// No application object is created, since these tests are plain arithmetic and need no event loop.
QTEST_APPLESS_MAIN(TestV4l2Band)
#include "tst_v4l2band.moc"
