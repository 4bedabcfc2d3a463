// SPDX-License-Identifier: GPL-3.0-or-later
#include "dsp/fmreceiver.h"
#include "dsp/rdsblocksync.h"

#include "iqgenerator.h"
#include "rdsencoder.h"
#include "tests/common/rdsgroups.h"

#include <QtTest>

#include <cmath>

namespace {

constexpr double Rate = 480000;
constexpr int AudioRate = 48000;
// Left against right at 40 dB carrier to noise (a 1 kHz tone).
constexpr double SeparationDb = 45;

struct Reception
{
    std::vector<float> audio; // interleaved left, right
    QVector<RdsRawBlock> blocks;
    QVector<bool> stereo;        // after each chunk
    QVector<bool> equalisedEach; // after each chunk
    QVector<float> blends;       // after each chunk
    bool equalised = false;      // the echo equaliser at work at the end
    float blend = 0;             // the stereo blend at the end
};

Reception receive(const Recording& recording, double offsetHz, int deemphasisUs = 50,
                  FmReceiver::Equaliser equaliser = FmReceiver::Equaliser::Auto, bool blend = true)
{
    const std::vector<std::complex<float>> iq = generateIq(recording);
    Reception r;
    FmReceiver receiver(recording.rate);
    receiver.setOffset(offsetHz);
    receiver.setDeemphasis(deemphasisUs);
    receiver.setEqualiser(equaliser);
    receiver.setStereoBlend(blend);
    receiver.setAudioSink([&r](const float* audio, int frames, int rate) {
        QCOMPARE(rate, AudioRate);
        r.audio.insert(r.audio.end(), audio, audio + 2 * frames);
    });
    receiver.setBlockSink([&r](const RdsRawBlock& b) { r.blocks.append(b); });
    constexpr int Chunk = 8192;
    for (size_t pos = 0; pos < iq.size(); pos += Chunk) {
        receiver.process(iq.data() + pos, int(std::min<size_t>(Chunk, iq.size() - pos)));
        r.stereo.append(receiver.stereo());
        r.equalisedEach.append(receiver.equaliserActive());
        r.blends.append(receiver.stereoBlend());
    }
    r.equalised = receiver.equaliserActive();
    r.blend = receiver.stereoBlend();
    return r;
}

// Amplitude of the `hz` component of one channel over the last `seconds`.
double toneAmplitude(const std::vector<float>& audio, int channel, double hz, double seconds = 0.5)
{
    const size_t frames = audio.size() / 2;
    const size_t count = size_t(seconds * AudioRate);
    const size_t first = frames - count;
    double re = 0, im = 0;
    for (size_t n = 0; n < count; ++n) {
        const double phase = 2 * M_PI * hz * double(n) / AudioRate;
        re += audio[2 * (first + n) + size_t(channel)] * std::cos(phase);
        im += audio[2 * (first + n) + size_t(channel)] * std::sin(phase);
    }
    return 2 * std::hypot(re, im) / double(count);
}

double dB(double ratio)
{
    return 20 * std::log10(ratio);
}

// The `hz` tone's power against everything else in one channel over the
// last `seconds`, in dB.
double toneSnrDb(const std::vector<float>& audio, int channel, double hz, double seconds = 0.5)
{
    const size_t frames = audio.size() / 2;
    const size_t count = size_t(seconds * AudioRate);
    double total = 0;
    for (size_t n = frames - count; n < frames; ++n)
        total += double(audio[2 * n + size_t(channel)]) * audio[2 * n + size_t(channel)];
    const double tone = std::pow(toneAmplitude(audio, channel, hz, seconds), 2) / 2;
    return 10 * std::log10(tone / (total / double(count) - tone));
}

Recording oneStation(const StationParams& station, double seconds, double offset = 100000)
{
    Recording rec;
    rec.rate = Rate;
    rec.seconds = seconds;
    StationParams s = station;
    s.offsetHz = offset;
    rec.stations.push_back(s);
    return rec;
}

} // namespace

class TestFmReceiver : public QObject
{
    Q_OBJECT

private slots:
    void stereoChannels_data();
    void stereoChannels();
    void everyRate_data();
    void everyRate();
    void crystalError_data();
    void crystalError();
    void monoWithoutPilot();
    void deemphasis_data();
    void deemphasis();
    void rdsAtModerateCarrierToNoise();
    void nothingFromNoise();
    void burstCorrection_data();
    void burstCorrection();
    void oneCorrectionPerGroup();
    void offsetFollowsVersion_data();
    void offsetFollowsVersion();
    void syncAfterSlip();
    void rememberedWords_data();
    void rememberedWords();
    void forgetsOnReset();
    void echoEqualiser_data();
    void echoEqualiser();
    void stereoBlend_data();
    void stereoBlend();
};

void TestFmReceiver::stereoChannels_data()
{
    QTest::addColumn<bool>("toneLeft");
    QTest::addColumn<double>("toneHz");
    QTest::addColumn<double>("rate");
    QTest::newRow("left 1 kHz") << true << 1000.0 << Rate;
    QTest::newRow("right 1 kHz") << false << 1000.0 << Rate;
    QTest::newRow("left 5 kHz") << true << 5000.0 << Rate;
    // Two decimation stages, and a rate that needs the resampler.
    QTest::newRow("left 1 kHz at 1.44 MS/s") << true << 1000.0 << 1440000.0;
    QTest::newRow("right 1 kHz at 500 kS/s") << false << 1000.0 << 500000.0;
}

// A tone in one channel comes out of that channel at its level, and the
// other channel stays at least 30 dB below it.
void TestFmReceiver::stereoChannels()
{
    QFETCH(bool, toneLeft);
    QFETCH(double, toneHz);
    QFETCH(double, rate);
    StationParams s;
    s.cnDb = 45;
    s.leftHz = toneLeft ? toneHz : 0;
    s.rightHz = toneLeft ? 0 : toneHz;
    s.leftAmp = s.rightAmp = 0.5;
    Recording rec = oneStation(s, 1.5);
    rec.rate = rate;
    const Reception r = receive(rec, 100000);
    QVERIFY(r.stereo.last());
    const int wanted = toneLeft ? 0 : 1;
    const double level = toneAmplitude(r.audio, wanted, toneHz);
    const double leak = toneAmplitude(r.audio, 1 - wanted, toneHz);
    const double expected = 0.5 * FmStation::AudioShare;
    QVERIFY2(std::fabs(dB(level / expected)) < 1.0,
             qPrintable(QString("level %1, expected %2").arg(level).arg(expected)));
    QVERIFY2(dB(level / leak) > 30, qPrintable(QString("separation %1 dB").arg(dB(level / leak))));
    // Nothing at a neighbouring frequency: the tone is where it was sent.
    QVERIFY(toneAmplitude(r.audio, wanted, toneHz * 1.1) < level / 100);
}

void TestFmReceiver::everyRate_data()
{
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("offset");
    QTest::addColumn<double>("separationDb");
    // What dongles and rtl_sdr recordings run at, and recordings barely wider
    // than the multiplex rate, which cut the FM signal's outer sidebands.
    for (double rate :
         {960e3, 1024e3, 1200e3, 1440e3, 1800e3, 1920e3, 2048e3, 2400e3, 2560e3, 2880e3, 3200e3})
        QTest::newRow(qPrintable(QString("%1 kS/s").arg(rate / 1000))) << rate << 250000.0 << SeparationDb;
    QTest::newRow("240 kS/s") << 240000.0 << 0.0 << 30.0;
    QTest::newRow("310 kS/s") << 310000.0 << 0.0 << 30.0;
}

// At every input rate the tone comes out at its level in its own channel,
// the other channel stays far below it, and RDS delivers the station's name.
void TestFmReceiver::everyRate()
{
    QFETCH(double, rate);
    QFETCH(double, offset);
    QFETCH(double, separationDb);
    StationParams s;
    s.cnDb = 40;
    s.leftHz = 1000;
    s.rightHz = 0;
    s.ps = "RATES";
    Recording rec = oneStation(s, 2.5, offset);
    rec.rate = rate;
    const Reception r = receive(rec, offset);
    QVERIFY(r.stereo.last());
    const double level = toneAmplitude(r.audio, 0, 1000);
    const double leak = toneAmplitude(r.audio, 1, 1000);
    const double expected = 0.5 * FmStation::AudioShare;
    QVERIFY2(std::fabs(dB(level / expected)) < 1.0,
             qPrintable(QString("level %1, expected %2").arg(level).arg(expected)));
    QVERIFY2(dB(level / leak) > separationDb, qPrintable(QString("separation %1 dB").arg(dB(level / leak))));
    RdsGroups groups;
    for (const RdsRawBlock& b : r.blocks)
        groups.push(b);
    qInfo("%.0f S/s: level %.2f dB, separation %.1f dB, %d groups", rate, dB(level / expected),
          dB(level / leak), groups.groups);
    QVERIFY2(groups.groups >= 20, qPrintable(QString("%1 groups").arg(groups.groups)));
    QCOMPARE(groups.ps, QString("RATES   "));
}

void TestFmReceiver::crystalError_data()
{
    QTest::addColumn<double>("ppm");
    QTest::newRow("+100 ppm") << 100.0;
    QTest::newRow("-100 ppm") << -100.0;
    QTest::newRow("+30 ppm") << 30.0;
}

// A dongle whose crystal is off moves its oscillator and its sample clock
// together: at 98 MHz and 100 ppm the station lands 9.8 kHz off and every
// frequency in it is scaled. The audio carries no offset from it (it would
// otherwise reach the speaker and clip), and the tone, the separation and
// RDS come through.
void TestFmReceiver::crystalError()
{
    QFETCH(double, ppm);
    constexpr double Nominal = 1024000, Offset = 250000, Centre = 98e6;
    const double e = ppm * 1e-6;
    StationParams s;
    s.cnDb = 40;
    s.leftHz = 1000;
    s.rightHz = 0;
    s.ps = "DRIFT";
    Recording rec = oneStation(s, 2.5, Offset - Centre * e);
    rec.rate = Nominal * (1 + e);
    const std::vector<std::complex<float>> iq = generateIq(rec);
    Reception r;
    FmReceiver receiver(Nominal);
    receiver.setOffset(Offset);
    receiver.setAudioSink([&r](const float* audio, int frames, int) {
        r.audio.insert(r.audio.end(), audio, audio + 2 * frames);
    });
    receiver.setBlockSink([&r](const RdsRawBlock& b) { r.blocks.append(b); });
    for (size_t pos = 0; pos < iq.size(); pos += 8192)
        receiver.process(iq.data() + pos, int(std::min<size_t>(8192, iq.size() - pos)));
    QVERIFY(receiver.stereo());

    const double hz = 1000 / (1 + e);
    const double level = toneAmplitude(r.audio, 0, hz);
    const double leak = toneAmplitude(r.audio, 1, hz);
    QVERIFY2(std::fabs(dB(level / (0.5 * FmStation::AudioShare))) < 1.0, qPrintable(QString::number(level)));
    qInfo("%+.0f ppm: separation %.1f dB", ppm, dB(level / leak));
    QVERIFY2(dB(level / leak) > SeparationDb, qPrintable(QString("separation %1 dB").arg(dB(level / leak))));
    double mean = 0, peak = 0;
    const size_t frames = AudioRate / 2;
    for (size_t n = r.audio.size() / 2 - frames; n < r.audio.size() / 2; ++n) {
        mean += r.audio[2 * n];
        peak = std::max(peak, double(std::fabs(r.audio[2 * n])));
    }
    mean /= double(frames);
    QVERIFY2(std::fabs(mean) < 0.005, qPrintable(QString("offset %1 in the audio").arg(mean)));
    QVERIFY2(peak < 0.5 * FmStation::AudioShare * 1.1, qPrintable(QString("peak %1").arg(peak)));
    RdsGroups groups;
    for (const RdsRawBlock& b : r.blocks)
        groups.push(b);
    QCOMPARE(groups.ps, QString("DRIFT   "));
}

// Without a pilot the receiver stays mono and both channels carry the sum;
// with the pilot it locks once, does not flap, and the pilot is not heard.
void TestFmReceiver::monoWithoutPilot()
{
    StationParams s;
    s.cnDb = 40;
    s.leftHz = 1000;
    s.pilot = false;
    const Reception mono = receive(oneStation(s, 1.0, -100000), -100000);
    QVERIFY(!mono.stereo.contains(true));
    const double left = toneAmplitude(mono.audio, 0, 1000);
    const double right = toneAmplitude(mono.audio, 1, 1000);
    QVERIFY(std::fabs(dB(left / right)) < 0.2);
    QVERIFY(std::fabs(dB(left / (0.25 * FmStation::AudioShare))) < 1.0);

    s.pilot = true;
    s.cnDb = 20;
    const Reception stereo = receive(oneStation(s, 1.5, -100000), -100000);
    const int locked = stereo.stereo.indexOf(true);
    QVERIFY(locked > 0);
    QVERIFY2(!stereo.stereo.mid(locked).contains(false), "stereo flapped back to mono");
    // The pilot (9 % of full deviation) stays out of the audio.
    for (int channel : {0, 1}) {
        const double pilot = toneAmplitude(stereo.audio, channel, 19000);
        QVERIFY2(pilot < 5e-5, qPrintable(QString("pilot %1 in channel %2").arg(pilot).arg(channel)));
    }
}

void TestFmReceiver::deemphasis_data()
{
    QTest::addColumn<int>("sentUs");
    QTest::addColumn<int>("receivedUs");
    QTest::addColumn<double>("gainDb");
    // A 10 kHz tone: pre-emphasis and de-emphasis of the same time constant
    // cancel; 75 us sent and 50 us undone leaves it louder, and the reverse quieter.
    const double w = 2 * M_PI * 10000;
    const double g75 = std::hypot(1.0, w * 75e-6), g50 = std::hypot(1.0, w * 50e-6);
    QTest::newRow("50/50") << 50 << 50 << 0.0;
    QTest::newRow("75/75") << 75 << 75 << 0.0;
    QTest::newRow("75 sent, 50 undone") << 75 << 50 << dB(g75 / g50);
    QTest::newRow("50 sent, 75 undone") << 50 << 75 << dB(g50 / g75);
}

void TestFmReceiver::deemphasis()
{
    QFETCH(int, sentUs);
    QFETCH(int, receivedUs);
    QFETCH(double, gainDb);
    StationParams s;
    s.cnDb = 45;
    s.pilot = false;
    s.rds = false;
    s.leftHz = s.rightHz = 10000;
    s.leftAmp = s.rightAmp = 0.1;
    s.preemphasisUs = sentUs;
    const Reception r = receive(oneStation(s, 0.8, 0), 0, receivedUs);
    const double level = toneAmplitude(r.audio, 0, 10000, 0.3);
    const double measured = dB(level / (0.1 * FmStation::AudioShare));
    QVERIFY2(std::fabs(measured - gainDb) < 0.7,
             qPrintable(QString("gain %1 dB, expected %2 dB").arg(measured).arg(gainDb)));
}

// At 20 dB C/N in the presence of a second station the name, the text and
// the PI come through whole.
void TestFmReceiver::rdsAtModerateCarrierToNoise()
{
    StationParams s;
    s.cnDb = 20;
    s.pi = 0x5A31;
    s.ps = "RADIO 7";
    s.rt = "Tuned by software";
    Recording rec = oneStation(s, 3.0, -120000);
    StationParams other;
    other.cnDb = 30;
    other.offsetHz = 120000;
    other.pi = 0x1111;
    other.ps = "OTHER";
    rec.stations.push_back(other);
    const Reception r = receive(rec, -120000);
    RdsGroups groups;
    for (const RdsRawBlock& b : r.blocks)
        groups.push(b);
    QVERIFY2(groups.groups >= 15, qPrintable(QString("%1 groups").arg(groups.groups)));
    QVERIFY(!groups.pis.isEmpty());
    QVERIFY(std::all_of(groups.pis.cbegin(), groups.pis.cend(), [](quint16 pi) { return pi == 0x5A31; }));
    QCOMPARE(groups.ps, QString("RADIO 7 "));
    QCOMPARE(groups.rt.left(18), QString("Tuned by software\r"));
}

// Noise alone gives no usable block.
void TestFmReceiver::nothingFromNoise()
{
    Recording rec;
    rec.rate = Rate;
    rec.seconds = 3.0;
    const Reception r = receive(rec, 0);
    int usable = 0;
    for (const RdsRawBlock& b : r.blocks)
        usable += b.uncorrectable ? 0 : 1;
    QCOMPARE(usable, 0);
    // and the hiss stays well below full scale
    float peak = 0;
    for (float v : r.audio)
        peak = std::max(peak, std::fabs(v));
    QVERIFY2(peak < 0.9f, qPrintable(QString("peak %1").arg(peak)));
}

namespace {
// Three wrong bits whose syndrome is that of exactly one correctable burst
// (one bit, or two adjacent) elsewhere in the block.
QPair<quint32, quint32> threeBitsLookingLikeABurst()
{
    QVector<quint32> bursts;
    for (int p = 0; p < 26; ++p) {
        bursts.append(1u << p);
        if (p < 25)
            bursts.append(3u << p);
    }
    for (int i = 0; i < 26; ++i)
        for (int j = i + 2; j < 26; ++j)
            for (int k = j + 2; k < 26; ++k) {
                const quint32 e = (1u << i) | (1u << j) | (1u << k);
                quint32 match = 0;
                int matches = 0;
                for (quint32 burst : bursts) {
                    if (RdsBlockSync::syndrome(burst) == RdsBlockSync::syndrome(e)) {
                        match = burst;
                        ++matches;
                    }
                }
                if (matches == 1 && !(match & e))
                    return {e, match};
            }
    return {0, 0};
}

// The lightest change that turns one block into another that checks clean.
quint32 lightestCodeword()
{
    for (quint32 data = 1; data < (1u << 16); ++data) {
        const quint32 block = data << 10 | RdsBlockSync::syndrome(data << 10);
        if (qPopulationCount(block) == 3)
            return block;
    }
    return 0;
}
} // namespace

void TestFmReceiver::burstCorrection_data()
{
    QTest::addColumn<quint32>("errors");
    QTest::addColumn<quint32>("weak"); // the bits the demodulator was unsure of
    QTest::addColumn<bool>("corrected");
    QTest::addColumn<bool>("usable");
    QTest::addColumn<bool>("nextLost"); // the block after it cannot be corrected
    QTest::newRow("clean") << 0u << 0u << false << true << false;
    QTest::newRow("one weak bit in the checkword") << 0x1u << 0x1u << true << true << false;
    QTest::newRow("one weak bit in the data") << (0x1u << 17) << (0x1u << 17) << true << true << false;
    QTest::newRow("two adjacent weak bits") << (0x3u << 24) << (0x3u << 24) << true << true << false;
    QTest::newRow("two adjacent weak bits, one more weak one")
        << (0x3u << 12) << (0x3u << 12 | 0x1u << 2) << true << true << false;
    QTest::newRow("two bits one apart") << (0x5u << 12) << (0x5u << 12) << false << false << false;
    QTest::newRow("burst of five") << (0x1Fu << 3) << (0x1Fu << 3) << false << false << false;
    // Corrections the soft bits do not back are guesses: given up.
    QTest::newRow("one confident wrong bit") << (0x1u << 17) << 0u << false << false << false;
    QTest::newRow("two confident wrong bits") << (0x3u << 24) << 0u << false << false << false;
    QTest::newRow("one weak bit among many weak ones")
        << (0x1u << 17) << (0x1u << 17 | 0x7Fu << 3) << false << false << false;
    // A correction the next block does not confirm (it is lost too) is given up.
    QTest::newRow("one weak bit, the next block lost")
        << (0x1u << 17) << (0x1u << 17) << false << false << true;
    QTest::newRow("clean, the next block lost") << 0u << 0u << false << true << true;
    // Three wrong bits can make another block that checks clean: where the
    // weak bits could hide that, the block is given up.
    const quint32 codeword = lightestCodeword();
    QTest::newRow("another block, its three bits weak") << codeword << codeword << false << false << false;
    QTest::newRow("clean, weak where another block differs") << 0u << codeword << false << false << false;
    QTest::newRow("clean, three weak bits in a row") << 0u << (0x7u << 5) << false << true << false;
    // One weak wrong bit and three more, all weak: flipping the one bit alone
    // would leave another block's data.
    int single = 0;
    while (codeword >> single & 3u)
        ++single;
    const quint32 fourBits = codeword | 1u << single;
    QTest::newRow("four weak wrong bits, one a burst's syndrome")
        << fourBits << fourBits << false << false << false;
    const QPair<quint32, quint32> lookalike = threeBitsLookingLikeABurst();
    QTest::newRow("three weak wrong bits with a burst's syndrome")
        << lookalike.first << lookalike.first << false << false << false;
}

// Blocks in sync are corrected when one bit or two adjacent bits are wrong,
// what one wrong symbol makes after differential decoding, and the
// demodulator was unsure of just those bits; anything else is refused
// rather than guessed. A corrected block stands only where the block after
// it is usable.
void TestFmReceiver::burstCorrection()
{
    QFETCH(quint32, errors);
    QFETCH(quint32, weak);
    QFETCH(bool, corrected);
    QFETCH(bool, usable);
    QFETCH(bool, nextLost);
    RdsEncoder encoder(0xC0DE, "BURSTS", "x");
    QVector<RdsRawBlock> out;
    RdsBlockSync sync([&out](const RdsRawBlock& b) { out.append(b); });
    const auto& words = encoder.cycle();
    // Two clean groups for sync, then the damaged block B of the third.
    int sent = 0;
    for (int g = 0; g < 3; ++g) {
        for (int k = 0; k < 4; ++k, ++sent) {
            const int offset = k == 3 ? 4 : k;
            const quint16 data = words[size_t(4 * g + k)];
            quint32 block = quint32(data) << 10 | RdsEncoder::checkword(data, offset);
            const bool damaged = g == 2 && k == 1;
            if (damaged)
                block ^= errors;
            if (nextLost && g == 2 && k == 2)
                block ^= 0x1F0F0u;
            for (int bit = 25; bit >= 0; --bit)
                sync.pushBit(int(block >> bit) & 1, damaged && (weak >> bit & 1) ? 0.2f : 1.0f);
        }
    }
    QCOMPARE(out.size(), sent);
    const RdsRawBlock b = out[9];
    QCOMPARE(int(b.offset), 1);
    QCOMPARE(b.corrected, corrected);
    QCOMPARE(b.uncorrectable, !usable);
    if (usable)
        QCOMPARE(b.data, words[9]);
    QCOMPARE(out.last().data, words[11]);
}

// A group with two blocks that need correcting is more likely one with more
// wrong bits than the corrections would mend: the first correction stands,
// the second is given up, and the next group is corrected again.
void TestFmReceiver::oneCorrectionPerGroup()
{
    RdsEncoder encoder(0xC0DE, "ONCE", "w");
    QVector<RdsRawBlock> out;
    RdsBlockSync sync([&out](const RdsRawBlock& b) { out.append(b); });
    const auto& words = encoder.cycle();
    constexpr quint32 OneBit = 1u << 17;
    for (int g = 0; g < 5; ++g) {
        for (int k = 0; k < 4; ++k) {
            const quint16 data = words[size_t(4 * g + k)];
            quint32 block = quint32(data) << 10 | RdsEncoder::checkword(data, k == 3 ? 4 : k);
            // Blocks B and D of the third group, block B of the fourth.
            const bool damaged = (g == 2 && (k == 1 || k == 3)) || (g == 3 && k == 1);
            if (damaged)
                block ^= OneBit;
            for (int bit = 25; bit >= 0; --bit)
                sync.pushBit(int(block >> bit) & 1, damaged && (OneBit >> bit & 1) ? 0.2f : 1.0f);
        }
    }
    QCOMPARE(out.size(), 20);
    QVERIFY(out[9].corrected && !out[9].uncorrectable);
    QCOMPARE(out[9].data, words[9]);
    QVERIFY(out[11].uncorrectable);
    QVERIFY(out[13].corrected && !out[13].uncorrectable);
    QCOMPARE(out[13].data, words[13]);
}

void TestFmReceiver::offsetFollowsVersion_data()
{
    QTest::addColumn<bool>("versionB");
    QTest::addColumn<int>("offsetC"); // 2 C, 3 C'
    QTest::addColumn<bool>("usable");
    QTest::newRow("version A, C") << false << 2 << true;
    QTest::newRow("version B, C'") << true << 3 << true;
    // A third block whose checkword fits the other offset is not of this group.
    QTest::newRow("version A, C'") << false << 3 << false;
    QTest::newRow("version B, C") << true << 2 << false;
}

// Block C carries offset C' in version B groups and C in version A groups
// (block B's version flag); a checkword of the other kind is refused.
void TestFmReceiver::offsetFollowsVersion()
{
    QFETCH(bool, versionB);
    QFETCH(int, offsetC);
    QFETCH(bool, usable);
    RdsEncoder encoder(0xFACE, "VERSION", "z");
    QVector<RdsRawBlock> out;
    RdsBlockSync sync([&out](const RdsRawBlock& b) { out.append(b); });
    const auto& words = encoder.cycle();
    for (int g = 0; g < 4; ++g) {
        for (int k = 0; k < 4; ++k) {
            quint16 data = words[size_t(4 * g + k)];
            int offset = k == 3 ? 4 : k;
            if (g == 2 && k == 1)
                data = versionB ? (data | 0x800) : quint16(data & ~0x800);
            if (g == 2 && k == 2)
                offset = offsetC;
            const quint32 block = quint32(data) << 10 | RdsEncoder::checkword(data, offset);
            for (int bit = 25; bit >= 0; --bit)
                sync.pushBit(int(block >> bit) & 1);
        }
    }
    QCOMPARE(out.size(), 16);
    QCOMPARE(out[9].data >> 11 & 1, versionB ? 1 : 0);
    QCOMPARE(out[10].uncorrectable, !usable);
    if (usable)
        QCOMPARE(int(out[10].offset), offsetC);
    QVERIFY(sync.synced());
    QCOMPARE(out.last().data, words[15]);
}

// Two errors far apart cannot be corrected; after a lost or a doubled bit
// the sync follows the blocks, and no block is ever taken wrongly.
void TestFmReceiver::syncAfterSlip()
{
    RdsEncoder encoder(0xBEEF, "SLIP", "y");
    QVector<RdsRawBlock> out;
    RdsBlockSync sync([&out](const RdsRawBlock& b) { out.append(b); });
    QVector<int> bits;
    for (int i = 0; i < 26 * 4 * 40; ++i)
        bits.append(encoder.nextBit());
    bits[26 * 9 + 2] ^= 1;
    bits[26 * 9 + 20] ^= 1;
    bits.remove(26 * 20 + 5);
    bits.insert(26 * 30 + 7, 1);
    for (int b : bits)
        sync.pushBit(b);
    QVERIFY(out.size() > 9);
    QVERIFY(out[9].uncorrectable);
    QCOMPARE(int(out[9].offset), 1);
    // The slips cost the block they fall into and no more.
    QVERIFY(sync.synced());
    int failures = 0;
    for (const RdsRawBlock& b : out)
        failures += b.uncorrectable ? 1 : 0;
    QCOMPARE(failures, 3);
    QCOMPARE(out.size(), 4 * 40);
    QCOMPARE(out.last().data, quint16(encoder.cycle()[size_t((4 * 40 - 1) % encoder.cycle().size())]));
    int wrongButAccepted = 0;
    for (const RdsRawBlock& b : out) {
        if (!b.uncorrectable && b.offset == 0 && b.data != 0xBEEF)
            ++wrongButAccepted;
    }
    QCOMPARE(wrongButAccepted, 0);
}

void TestFmReceiver::rememberedWords_data()
{
    QTest::addColumn<int>("pass");  // 0: the group's first time, 1: its second
    QTest::addColumn<int>("block"); // the damaged block of the group
    QTest::addColumn<quint32>("errors");
    QTest::addColumn<quint32>("weak");
    QTest::addColumn<bool>("blockBLost");
    QTest::addColumn<quint32>("nextErrors"); // in the block after it, all weak
    QTest::addColumn<bool>("corrected");
    QTest::addColumn<bool>("usable");
    constexpr quint32 Four = 1u << 2 | 1u << 8 | 1u << 15 | 1u << 22;
    constexpr quint32 Three = 1u << 1 | 1u << 9 | 1u << 17;
    const quint32 codeword = lightestCodeword();
    QTest::newRow("PI, four weak bits") << 0 << 0 << Four << Four << false << 0u << true << true;
    QTest::newRow("PI, four wrong bits, one confident")
        << 0 << 0 << Four << (Four & ~(1u << 22)) << false << 0u << false << false;
    QTest::newRow("PI, five weak bits")
        << 0 << 0 << (Four | 1u) << (Four | 1u) << false << 0u << false << false;
    QTest::newRow("block D, three weak bits, sent before")
        << 1 << 3 << Three << Three << false << 0u << true << true;
    QTest::newRow("block D, three weak bits, never sent")
        << 0 << 3 << Three << Three << false << 0u << false << false;
    QTest::newRow("block D, three weak bits, its block B lost")
        << 1 << 3 << Three << Three << true << 0u << false << false;
    QTest::newRow("block B clean, weak where another block differs, sent before")
        << 1 << 1 << 0u << codeword << false << 0u << false << true;
    // A correction is confirmed by a clean block after it, not by one that
    // needed the memory.
    QTest::newRow("block D mended by a burst, the next PI by memory")
        << 0 << 3 << (1u << 17) << (1u << 17) << false << Four << false << false;
}

// A station sends the same words again and again: a damaged block a few
// weak bits away from a word taken clean before in its place (the PI, a
// block B, the C or D after the same block B) is that word; anything
// further away, or with a confident bit against it, is given up.
void TestFmReceiver::rememberedWords()
{
    QFETCH(int, pass);
    QFETCH(int, block);
    QFETCH(quint32, errors);
    QFETCH(quint32, weak);
    QFETCH(bool, blockBLost);
    QFETCH(quint32, nextErrors);
    QFETCH(bool, corrected);
    QFETCH(bool, usable);
    RdsEncoder encoder(0xC0DE, "MEMORY", "x");
    const auto& words = encoder.cycle();
    const int groupsPerCycle = int(words.size() / 4);
    const int target = groupsPerCycle * pass + 2;
    QVector<RdsRawBlock> out;
    RdsBlockSync sync([&out](const RdsRawBlock& b) { out.append(b); });
    const int damaged = 4 * target + block;
    const int sent = 4 * (target + 2);
    for (int n = 0; n < sent; ++n) {
        const int k = n % 4;
        const quint16 data = words[size_t(n) % words.size()];
        quint32 bits = quint32(data) << 10 | RdsEncoder::checkword(data, k == 3 ? 4 : k);
        quint32 unsure = 0;
        if (n == damaged) {
            bits ^= errors;
            unsure = weak;
        } else if (n == damaged + 1) {
            bits ^= nextErrors;
            unsure = nextErrors;
        } else if (blockBLost && n == 4 * target + 1) {
            bits ^= 0x1F0F0u;
        }
        for (int bit = 25; bit >= 0; --bit)
            sync.pushBit(int(bits >> bit) & 1, unsure >> bit & 1 ? 0.2f : 1.0f);
    }
    QCOMPARE(out.size(), sent);
    const RdsRawBlock b = out[damaged];
    QCOMPARE(b.corrected, corrected);
    QCOMPARE(b.uncorrectable, !usable);
    if (usable)
        QCOMPARE(b.data, words[size_t(damaged) % words.size()]);
    QVERIFY(sync.synced());
}

// After a reset (a new station) the words of the station before stand in
// for nothing: a block A that is a few weak bits from the old PI is given up.
void TestFmReceiver::forgetsOnReset()
{
    QVector<RdsRawBlock> out;
    RdsBlockSync sync([&out](const RdsRawBlock& b) { out.append(b); });
    auto send = [&sync](const RdsEncoder& encoder, int groups, quint32 errorsInLastA, quint32 weakInLastA) {
        const auto& words = encoder.cycle();
        for (int n = 0; n < 4 * groups; ++n) {
            const int k = n % 4;
            quint32 bits = quint32(words[size_t(n) % words.size()]) << 10;
            bits |= RdsEncoder::checkword(words[size_t(n) % words.size()], k == 3 ? 4 : k);
            const bool damaged = n == 4 * (groups - 1);
            bits ^= damaged ? errorsInLastA : 0;
            for (int bit = 25; bit >= 0; --bit)
                sync.pushBit(int(bits >> bit) & 1, damaged && (weakInLastA >> bit & 1) ? 0.2f : 1.0f);
        }
    };
    const RdsEncoder before(0xC0DE, "BEFORE", "x");
    const RdsEncoder after(0xBEEF, "AFTER", "y");
    send(before, 3, 0, 0);
    sync.reset();
    out.clear();
    send(after, 3, 0, 0);
    // Block A of the new station's next group carries the old PI, three
    // weak bits off.
    const quint32 oldPi = quint32(0xC0DE) << 10 | RdsEncoder::checkword(0xC0DE, 0);
    const quint32 newPi = quint32(0xBEEF) << 10 | RdsEncoder::checkword(0xBEEF, 0);
    constexpr quint32 Three = 1u << 1 | 1u << 9 | 1u << 17;
    const quint32 toOld = newPi ^ oldPi ^ Three;
    send(after, 1, toOld, Three);
    QVERIFY(sync.synced());
    const RdsRawBlock a = out[out.size() - 4];
    QCOMPARE(int(a.offset), 0);
    QVERIFY(a.uncorrectable);
}

void TestFmReceiver::echoEqualiser_data()
{
    QTest::addColumn<double>("delayUs"); // 0: no echo
    QTest::addColumn<double>("levelDb");
    QTest::addColumn<double>("cnDb");
    QTest::addColumn<bool>("equalised");
    QTest::addColumn<double>("separationDb"); // with the equaliser at least
    QTest::addColumn<double>("neighbourDb");  // a station 200 kHz above, this much stronger
    const double none = NAN;
    QTest::newRow("no echo") << 0.0 << 0.0 << 40.0 << false << 40.0 << none;
    QTest::newRow("no echo, C/N 12") << 0.0 << 0.0 << 12.0 << false << 40.0 << none;
    QTest::newRow("no echo, neighbour +10 dB") << 0.0 << 0.0 << 30.0 << false << 40.0 << 10.0;
    QTest::newRow("no echo, neighbour +20 dB") << 0.0 << 0.0 << 30.0 << false << 30.0 << 20.0;
    QTest::newRow("10 us at -20 dB") << 10.0 << -20.0 << 40.0 << false << 25.0 << none;
    QTest::newRow("10 us at -3 dB") << 10.0 << -3.0 << 30.0 << true << 25.0 << none;
    // A short echo costs little here; the equaliser's own noise on its taps
    // costs more, but leaves the separation well above 30 dB.
    QTest::newRow("3 us at -6 dB") << 3.0 << -6.0 << 30.0 << true << 35.0 << none;
}

// The equaliser starts where an echo makes the envelope ripple and brings
// the separation back; on a clean channel, also a noisy one, beside a
// strong neighbour (whose beat makes the envelope ripple too) or with a
// faint echo it rests from the first sample to the last, and the sound is
// what it is without it.
void TestFmReceiver::echoEqualiser()
{
    QFETCH(double, delayUs);
    QFETCH(double, levelDb);
    QFETCH(double, cnDb);
    QFETCH(bool, equalised);
    QFETCH(double, separationDb);
    QFETCH(double, neighbourDb);
    StationParams s;
    s.cnDb = cnDb;
    s.leftHz = 1000;
    s.leftAmp = 0.5;
    Recording rec = oneStation(s, 2, -100000);
    rec.impairments.echoDelayUs = delayUs;
    rec.impairments.echoLevelDb = levelDb;
    if (!std::isnan(neighbourDb)) {
        StationParams n;
        n.offsetHz = 100000;
        n.cnDb = cnDb + neighbourDb;
        n.leftHz = 400;
        n.rightHz = 3000;
        n.pi = 0x1234;
        rec.stations.push_back(n);
    }
    // The stereo blend would answer what the equaliser leaves of an echo.
    const Reception with = receive(rec, -100000, 50, FmReceiver::Equaliser::Auto, false);
    const Reception without = receive(rec, -100000, 50, FmReceiver::Equaliser::Off, false);
    QCOMPARE(with.equalised, equalised);
    QVERIFY(!without.equalised);
    if (!equalised)
        QCOMPARE(with.equalisedEach.count(true), 0);
    auto separation = [](const Reception& r) {
        return dB(toneAmplitude(r.audio, 0, 1000) / toneAmplitude(r.audio, 1, 1000));
    };
    const QString figures =
        QString("separation %1 dB with, %2 dB without").arg(separation(with)).arg(separation(without));
    QVERIFY2(separation(with) > separationDb, qPrintable(figures));
    if (!equalised)
        QVERIFY2(std::fabs(separation(with) - separation(without)) < 0.5, qPrintable(figures));
}

void TestFmReceiver::stereoBlend_data()
{
    QTest::addColumn<double>("cnDb");
    QTest::addColumn<double>("minSeparationDb");
    QTest::addColumn<double>("maxSeparationDb");
    QTest::addColumn<double>("minSnrGainDb"); // left's SNR with the blend against without
    QTest::newRow("C/N 40: full stereo") << 40.0 << 40.0 << 99.0 << -0.1;
    QTest::newRow("C/N 20: blended") << 20.0 << 6.0 << 25.0 << 1.5;
    QTest::newRow("C/N 12: near mono") << 12.0 << 0.0 << 8.0 << 5.0;
}

// A strong station keeps its whole stereo; on a weak one the difference
// signal fades, which gives up separation for less hiss. Once settled, the
// gain keeps still while the noise measure wobbles: a gain that moved with
// it would modulate the programme.
void TestFmReceiver::stereoBlend()
{
    QFETCH(double, cnDb);
    QFETCH(double, minSeparationDb);
    QFETCH(double, maxSeparationDb);
    QFETCH(double, minSnrGainDb);
    StationParams s;
    s.cnDb = cnDb;
    s.leftHz = 1000;
    s.rightHz = 0;
    const Recording rec = oneStation(s, 2);
    const Reception blended = receive(rec, 100000);
    const Reception whole = receive(rec, 100000, 50, FmReceiver::Equaliser::Auto, false);
    QVERIFY(blended.stereo.last());
    const double separation =
        dB(toneAmplitude(blended.audio, 0, 1000) / toneAmplitude(blended.audio, 1, 1000));
    const double snrGain = toneSnrDb(blended.audio, 0, 1000) - toneSnrDb(whole.audio, 0, 1000);
    const QString figures = QString("blend %1, separation %2 dB, SNR %3 dB better")
                                .arg(blended.blend)
                                .arg(separation)
                                .arg(snrGain);
    qInfo("C/N %.0f: %s", cnDb, qPrintable(figures));
    QVERIFY2(separation >= minSeparationDb && separation <= maxSeparationDb, qPrintable(figures));
    QVERIFY2(snrGain >= minSnrGainDb, qPrintable(figures));
    QCOMPARE(whole.blend, 1.0f);
    // The second second, chunk by chunk.
    const int second = int(Rate / 8192);
    float moved = 0;
    for (int i = second + 1; i < blended.blends.size(); ++i)
        moved += std::fabs(blended.blends[i] - blended.blends[i - 1]);
    QVERIFY2(moved < 0.01f, qPrintable(QString("the blend moved %1 in the second second").arg(moved)));
}

QTEST_GUILESS_MAIN(TestFmReceiver)
#include "tst_fmreceiver.moc"
