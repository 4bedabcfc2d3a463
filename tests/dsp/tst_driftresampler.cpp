// SPDX-License-Identifier: GPL-3.0-or-later
// The sound output's drift resampler: tones through it at ratios near 1 and
// far from it come out at the frequency the ratio gives, clean, and as many
// frames as the ratio asks for, also when the ratio moves while playing.
#include "dsp/driftresampler.h"

#include <QtTest>

#include <cmath>

namespace {

constexpr double Rate = 48000;

// Left and right tones of `frames` frames at `left` and `right` Hz.
std::vector<float> tones(int frames, double left, double right)
{
    std::vector<float> v(std::size_t(frames) * 2);
    for (int i = 0; i < frames; ++i) {
        v[2 * std::size_t(i)] = float(0.5 * std::sin(2 * M_PI * left * i / Rate));
        v[2 * std::size_t(i) + 1] = float(0.5 * std::sin(2 * M_PI * right * i / Rate));
    }
    return v;
}

// What is left of one channel after the best sine of `hz` (at Rate) is
// taken out, against that sine, in dB.
double residualDb(const std::vector<float>& stereo, int channel, double hz, int from)
{
    const int n = int(stereo.size() / 2) - from;
    double ss = 0, cc = 0, sc = 0, ys = 0, yc = 0, yy = 0;
    for (int i = 0; i < n; ++i) {
        const double w = 2 * M_PI * hz * (from + i) / Rate;
        const double s = std::sin(w), c = std::cos(w);
        const double y = stereo[2 * std::size_t(from + i) + std::size_t(channel)];
        ss += s * s;
        cc += c * c;
        sc += s * c;
        ys += y * s;
        yc += y * c;
        yy += y * y;
    }
    const double det = ss * cc - sc * sc;
    const double a = (ys * cc - yc * sc) / det;
    const double b = (yc * ss - ys * sc) / det;
    const double fitted = a * ys + b * yc;
    return 10 * std::log10(std::max(yy - fitted, 1e-30) / fitted);
}

} // namespace

class TestDriftResampler : public QObject
{
    Q_OBJECT

private slots:
    void tonesComeOutCleanAtTheirNewPitch_data();
    void tonesComeOutCleanAtTheirNewPitch();
    void aRatioMovedWhilePlayingLeavesNoClick();
};

void TestDriftResampler::tonesComeOutCleanAtTheirNewPitch_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("right");
    QTest::addColumn<double>("cleanDb"); // the residual at most
    QTest::newRow("1, as it is") << 1.0 << 1000.0 << 440.0 << -80.0;
    QTest::newRow("100 ppm more") << 1.0001 << 1000.0 << 440.0 << -65.0;
    QTest::newRow("100 ppm fewer") << 0.9999 << 1000.0 << 440.0 << -65.0;
    QTest::newRow("1 % more, high tone") << 1.01 << 15000.0 << 6000.0 << -50.0;
    QTest::newRow("half") << 0.5 << 700.0 << 300.0 << -60.0;
    QTest::newRow("double") << 2.0 << 3000.0 << 100.0 << -55.0;
}

void TestDriftResampler::tonesComeOutCleanAtTheirNewPitch()
{
    QFETCH(double, ratio);
    QFETCH(double, left);
    QFETCH(double, right);
    QFETCH(double, cleanDb);
    const int frames = 48000;
    const std::vector<float> in = tones(frames, left, right);
    DriftResampler resampler;
    resampler.setRatio(ratio);
    std::vector<float> out;
    // In blocks of odd sizes, as a sound server asks.
    for (int at = 0, block = 37; at < frames; at += block, block = block % 500 + 211)
        resampler.process(in.data() + 2 * std::size_t(at), std::min(block, frames - at), out);

    const double produced = double(out.size() / 2);
    QVERIFY2(std::fabs(produced - ratio * frames) <= 2,
             qPrintable(QStringLiteral("%1 frames for %2 asked").arg(produced).arg(ratio * frames)));
    // Past the filter's start, each channel is its own tone alone, moved by the ratio.
    const int from = 64;
    const double l = residualDb(out, 0, left / ratio, from);
    const double r = residualDb(out, 1, right / ratio, from);
    QVERIFY2(l <= cleanDb && r <= cleanDb, qPrintable(QStringLiteral("residual %1 / %2 dB").arg(l).arg(r)));
}

void TestDriftResampler::aRatioMovedWhilePlayingLeavesNoClick()
{
    // A 1 kHz tone whose ratio is nudged every block, as the output's
    // control does: no step between two frames larger than the tone's own.
    const int frames = 48000;
    const std::vector<float> in = tones(frames, 1000, 1000);
    DriftResampler resampler;
    std::vector<float> out;
    for (int at = 0, n = 0; at < frames; at += 256, ++n) {
        resampler.setRatio(1.0 + 0.002 * std::sin(n * 0.3));
        resampler.process(in.data() + 2 * std::size_t(at), std::min(256, frames - at), out);
    }
    const double largestStep = 0.5 * 2 * M_PI * 1000 / Rate * 1.01; // the tone's own, with a little room
    double worst = 0;
    for (std::size_t i = 64 * 2; i + 2 < out.size(); i += 2)
        worst = std::max(worst, double(std::fabs(out[i + 2] - out[i])));
    QVERIFY2(worst <= largestStep, qPrintable(QStringLiteral("a step of %1").arg(worst)));
    resampler.reset();
    std::vector<float> silence(512, 0.0f), after;
    resampler.process(silence.data(), 256, after);
    for (float v : after)
        QCOMPARE(v, 0.0f);
}

QTEST_GUILESS_MAIN(TestDriftResampler)
#include "tst_driftresampler.moc"
