// SPDX-License-Identifier: GPL-3.0-or-later
// The polyphase resampler as the FM receiver uses it (flat to 100 kHz, closed
// from 140 kHz, 60 dB): at each ratio a tone in the band comes out at its
// frequency and level and nothing else, a tone that would fold into the band
// is gone, and fed in uneven pieces it gives what it gives in one.
#include "dsp/firresampler.h"

#include <QtTest>

#include <cmath>
#include <complex>

namespace {

constexpr double Pass = 100000;
constexpr double Stop = 140000;
constexpr float StopbandDb = 60;

std::vector<std::complex<float>> tone(double rate, double hz, int count)
{
    std::vector<std::complex<float>> v(static_cast<size_t>(count));
    for (int n = 0; n < count; ++n)
        v[size_t(n)] = std::polar(1.0f, float(std::fmod(2 * M_PI * hz * n / rate, 2 * M_PI)));
    return v;
}

// The level of `hz` in `x` (at `rate`) from sample `from` on, and what is
// left once that tone is taken out, as a share of its power in dB.
void measure(const std::vector<std::complex<float>>& x, double rate, double hz, size_t from, double* level,
             double* residualDb)
{
    std::complex<double> sum;
    for (size_t n = from; n < x.size(); ++n)
        sum += std::complex<double>(x[n]) * std::polar(1.0, -2 * M_PI * hz * double(n) / rate);
    const std::complex<double> a = sum / double(x.size() - from);
    double rest = 0;
    for (size_t n = from; n < x.size(); ++n)
        rest += std::norm(std::complex<double>(x[n]) - a * std::polar(1.0, 2 * M_PI * hz * double(n) / rate));
    *level = std::abs(a);
    *residualDb = 10 * std::log10(rest / double(x.size() - from) / std::norm(a));
}

} // namespace

class TestFirResampler : public QObject
{
    Q_OBJECT

private slots:
    void tones_data();
    void tones();
    void pieces();
};

void TestFirResampler::tones_data()
{
    QTest::addColumn<double>("inputRate");
    QTest::addColumn<int>("interpolation");
    QTest::addColumn<int>("decimation");
    QTest::addColumn<double>("hz");
    QTest::addColumn<bool>("passes");
    // 256 kS/s (1.024, 2.048 and 2.56 MS/s decimated), 300 kS/s (1.8 MS/s),
    // 266.7 kS/s (3.2 MS/s); the tones on both sides of the centre.
    const struct
    {
        double rate;
        int interpolation, decimation;
    } ratios[] = {{256000, 15, 16}, {300000, 4, 5}, {3200000.0 / 12, 9, 10}};
    for (const auto& r : ratios) {
        const QString name = QString("%1/%2 ").arg(r.interpolation).arg(r.decimation);
        for (double hz : {1000.0, 57000.0, -95000.0})
            QTest::newRow(qPrintable(name + QString::number(hz)))
                << r.rate << r.interpolation << r.decimation << hz << true;
    }
    // Tones past 140 kHz, which would fold into the band at 240 kS/s, where
    // the input rate leaves room for them.
    QTest::newRow("4/5 145000") << 300000.0 << 4 << 5 << 145000.0 << false;
    QTest::newRow("2/3 -160000") << 360000.0 << 2 << 3 << -160000.0 << false;
    QTest::newRow("2/3 175000") << 360000.0 << 2 << 3 << 175000.0 << false;
}

void TestFirResampler::tones()
{
    QFETCH(double, inputRate);
    QFETCH(int, interpolation);
    QFETCH(int, decimation);
    QFETCH(double, hz);
    QFETCH(bool, passes);
    FirResampler resampler =
        FirResampler::lowPass(inputRate, interpolation, decimation, Pass, Stop, StopbandDb);
    const int count = int(inputRate / 10);
    std::vector<std::complex<float>> out;
    resampler.process(tone(inputRate, hz, count).data(), count, out);
    const double outputRate = inputRate * interpolation / decimation;
    QVERIFY(std::abs(double(out.size()) - double(count) * interpolation / decimation) <= 1);
    // Past the filter's start.
    const size_t settled = out.size() / 10;
    if (!passes) {
        double total = 0;
        for (size_t n = settled; n < out.size(); ++n)
            total += std::norm(out[n]);
        const double db = 10 * std::log10(total / double(out.size() - settled));
        QVERIFY2(db < -StopbandDb, qPrintable(QString("%1 dB").arg(db)));
        return;
    }
    double level = 0, residualDb = 0;
    measure(out, outputRate, hz, settled, &level, &residualDb);
    QVERIFY2(std::fabs(20 * std::log10(level)) < 0.01, qPrintable(QString("level %1").arg(level)));
    QVERIFY2(residualDb < -StopbandDb, qPrintable(QString("residual %1 dB").arg(residualDb)));
}

void TestFirResampler::pieces()
{
    const double rate = 256000;
    const int count = 50000;
    const std::vector<std::complex<float>> in = tone(rate, 23000, count);
    FirResampler whole = FirResampler::lowPass(rate, 15, 16, Pass, Stop, StopbandDb);
    std::vector<std::complex<float>> expected;
    whole.process(in.data(), count, expected);

    FirResampler pieces = FirResampler::lowPass(rate, 15, 16, Pass, Stop, StopbandDb);
    std::vector<std::complex<float>> got, part;
    int pos = 0;
    for (int size = 0; pos < count; size = (size * 7 + 3) % 97) {
        const int n = std::min(size, count - pos);
        pieces.process(in.data() + pos, n, part);
        got.insert(got.end(), part.begin(), part.end());
        pos += n;
    }
    QCOMPARE(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i)
        QVERIFY2(std::abs(got[i] - expected[i]) < 1e-6f, qPrintable(QString("output %1").arg(i)));

    // After a reset it starts as on a fresh history.
    pieces.reset();
    pieces.process(in.data(), count, part);
    QCOMPARE(part.size(), expected.size());
    QCOMPARE(part.front(), expected.front());
    QCOMPARE(part.back(), expected.back());
}

QTEST_APPLESS_MAIN(TestFirResampler)
#include "tst_firresampler.moc"
