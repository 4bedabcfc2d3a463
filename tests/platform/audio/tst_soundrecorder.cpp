// SPDX-License-Identifier: GPL-3.0-or-later
// The recorder: what it writes decodes to what it was given, with its tags;
// a full queue drops and counts; a disk that fills ends the recording with a
// file that still plays. The full disks are real: a small tmpfs mounted in
// the test's own mount namespace (in-mount-namespace.sh).
#include "platform/audio/soundrecorder.h"
#include "tests/common/soundfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <sndfile.h>
#include <sys/mount.h>
#include <vector>

namespace {

// The recorder's own rate; the queue test shows that samples given at any other rate are dropped
// rather than converted.
constexpr int Rate = SoundRecorder::SampleRate;

// `seconds` of a stereo sine from `startFrame` on.
std::vector<float> sine(double hz, double seconds, long long startFrame = 0, float amplitude = 0.5f)
{
    // Truncated to whole frames: a 10 ms block is 0.01 * Rate, that is Rate / 100 frames, and each
    // frame holds two equal floats.
    const int frames = int(seconds * Rate);
    std::vector<float> out(std::size_t(frames) * 2);
    for (int i = 0; i < frames; ++i) {
        // The phase comes from the absolute frame number, so back-to-back blocks with growing
        // startFrame join into one unbroken sine. Block 3 of the feeder starts at frame 3 * (Rate
        // / 100).
        const float s = amplitude * float(std::sin(2.0 * M_PI * hz * double(startFrame + i) / Rate));
        out[2 * std::size_t(i)] = s;
        out[2 * std::size_t(i) + 1] = s;
    }
    return out;
}

// The comment has line breaks and a non-ASCII letter, so comparing it after decoding checks that
// tags survive the round trip byte for byte.
SoundFileWriter::Tags someTags()
{
    SoundFileWriter::Tags tags;
    tags.title = QStringLiteral("Jazz FM");
    tags.comment = QStringLiteral("Frequency: 96.7 MHz\nArtist: Ünlü\nTitle: Blue");
    tags.date = QStringLiteral("2026-12-13T07:30:00");
    return tags;
}

} // namespace

class TestSoundRecorder : public QObject
{
    Q_OBJECT
private slots:
    void recordsToneAndTags_data();
    void recordsToneAndTags();
    void fullQueueDropsTheNewestAndCounts();
    void refusesAnExistingFileAndASecondStart();
    void fullDiskEndsWithAPlayableFile_data();
    void fullDiskEndsWithAPlayableFile();
};

void TestSoundRecorder::recordsToneAndTags_data()
{
    // The writer's format, paired with the libsndfile major type the decoded file must report once
    // masked with SF_FORMAT_TYPEMASK.
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("major");
    QTest::newRow("Ogg Opus") << int(SoundFileWriter::Format::OggOpus) << int(SF_FORMAT_OGG);
    QTest::newRow("FLAC") << int(SoundFileWriter::Format::Flac) << int(SF_FORMAT_FLAC);
}

void TestSoundRecorder::recordsToneAndTags()
{
    QFETCH(int, format);
    QFETCH(int, major);
    QTemporaryDir dir;
    const QString path =
        dir.filePath(QStringLiteral("take.") + SoundFileWriter::extension(SoundFileWriter::Format(format)));
    SoundRecorder recorder;
    QString why;
    QVERIFY2(recorder.start(path, SoundFileWriter::Format(format), someTags(), &why), qPrintable(why));
    QVERIFY(recorder.isRecording());
    // Fed from another thread in 10 ms blocks, as a receiver does.
    std::thread feeder([&recorder] {
        // 150 blocks of 10 ms give 1.5 s in all. Each block's sine starts where the last ended.
        for (int block = 0; block < 150; ++block) {
            const std::vector<float> samples = sine(1000.0, 0.01, block * (Rate / 100));
            recorder.take(samples.data(), Rate / 100, Rate);
        }
    });
    // Joining before stop means every block has been handed over before the recorder is told to
    // finish, so none may be counted as dropped.
    feeder.join();
    recorder.stop();
    QVERIFY(!recorder.isRecording());
    QCOMPARE(recorder.framesDropped(), quint64(0));
    QCOMPARE(recorder.framesWritten(), qint64(150 * Rate / 100));

    const SoundFile file = SoundFile::read(path);
    QVERIFY2(file.ok, qPrintable(file.error));
    QCOMPARE(file.format & SF_FORMAT_TYPEMASK, major);
    QCOMPARE(file.sampleRate, Rate);
    QCOMPARE(file.channels, 2);
    // Compared with the 1.5 s that was fed, with 0.03 s of slack.
    QVERIFY2(std::abs(file.seconds() - 1.5) < 0.03, qPrintable(QString::number(file.seconds())));
    const double tone = file.toneAmplitude(1000.0);
    QVERIFY2(std::abs(tone - 0.5) < 0.05, qPrintable(QString::number(tone)));
    // Almost nothing at a frequency that was never fed: the tone is not smeared or distorted.
    QVERIFY(file.toneAmplitude(1300.0) < 0.02);
    QCOMPARE(file.title, someTags().title);
    QCOMPARE(file.comment, someTags().comment);
    QCOMPARE(file.date, someTags().date);
}

void TestSoundRecorder::fullQueueDropsTheNewestAndCounts()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("take.flac"));
    SoundRecorder recorder;
    QVERIFY(recorder.start(path, SoundFileWriter::Format::Flac, {}, nullptr));
    // More than the queue holds at once: the rest is dropped, never waited
    // for; samples at another rate are dropped too.
    const int queueFrames = Rate / 1000 * SoundRecorder::QueueMilliseconds;
    const std::vector<float> burst = sine(440.0, 2.0 * SoundRecorder::QueueMilliseconds / 1000.0);
    // Twice a queue's worth in one call. The checks below expect the first queueFrames to be kept
    // and the newer half to be dropped.
    recorder.take(burst.data(), 2 * queueFrames, Rate);
    // All 441 frames at 44100 are dropped, so the dropped total is queueFrames + 441.
    recorder.take(burst.data(), 441, 44100);
    recorder.stop();
    QCOMPARE(recorder.framesDropped(), quint64(queueFrames + 441));
    QCOMPARE(recorder.framesWritten(), qint64(queueFrames));
    const SoundFile file = SoundFile::read(path);
    QVERIFY2(file.ok, qPrintable(file.error));
    QCOMPARE(file.left.size(), queueFrames);
}

void TestSoundRecorder::refusesAnExistingFileAndASecondStart()
{
    QTemporaryDir dir;
    const QString existing = dir.filePath(QStringLiteral("mine.ogg"));
    {
        // A file with known content already at the path. The refused start must leave its bytes
        // exactly as they were.
        QFile f(existing);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not ours");
    }
    SoundRecorder recorder;
    QString why;
    QVERIFY(!recorder.start(existing, SoundFileWriter::Format::OggOpus, {}, &why));
    QVERIFY2(why.contains(existing) && why.contains(QStringLiteral("exists")), qPrintable(why));
    QFile f(existing);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("not ours"));

    QVERIFY(
        recorder.start(dir.filePath(QStringLiteral("a.ogg")), SoundFileWriter::Format::OggOpus, {}, &why));
    // A second start while a recording runs fails with "already" and creates no file at the new
    // path.
    QVERIFY(
        !recorder.start(dir.filePath(QStringLiteral("b.ogg")), SoundFileWriter::Format::OggOpus, {}, &why));
    QVERIFY(why.contains(QStringLiteral("already")));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("b.ogg"))));
    recorder.stop();
}

void TestSoundRecorder::fullDiskEndsWithAPlayableFile_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("fillerFillsIt");
    // The recording itself fills the disk: it ends before the last bytes go.
    QTest::newRow("FLAC fills the disk") << int(SoundFileWriter::Format::Flac) << false;
    // Another writer takes every byte at once: the file's last pages fail
    // and it is cut back to its last whole write.
    QTest::newRow("Ogg Opus, another writer fills it") << int(SoundFileWriter::Format::OggOpus) << true;
    QTest::newRow("FLAC, another writer fills it") << int(SoundFileWriter::Format::Flac) << true;
}

void TestSoundRecorder::fullDiskEndsWithAPlayableFile()
{
    QFETCH(int, format);
    QFETCH(bool, fillerFillsIt);
    QTemporaryDir dir;
    const QByteArray mountPoint = QFile::encodeName(dir.path());
    // A 640 KiB tmpfs over the temporary directory makes a disk that really fills. Without the
    // right to mount here, the test is skipped.
    if (::mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=640k") != 0)
        QSKIP("needs root in a mount namespace of its own (run through in-mount-namespace.sh)");
    // Detaches the mount when the test leaves scope, including on an early return from a failed
    // check.
    const auto unmount = qScopeGuard([&] { ::umount2(mountPoint.constData(), MNT_DETACH); });

    const QString path =
        dir.filePath(QStringLiteral("take.") + SoundFileWriter::extension(SoundFileWriter::Format(format)));
    SoundRecorder recorder;
    // Stays -1 until the end handler runs. It is atomic because the loop below polls it while the
    // recorder's own thread may set it.
    std::atomic<int> ended{-1};
    QString detail;
    recorder.setEndHandler([&](SoundRecorder::End end, const QString& why) {
        detail = why;
        ended = int(end);
    });
    QVERIFY(recorder.start(path, SoundFileWriter::Format(format), someTags(), nullptr));

    // White-ish noise over the tone keeps FLAC from packing it small.
    long long fed = 0;
    // A linear congruential generator. noise >> 8 keeps 24 bits, and dividing by 2^23 then
    // subtracting 1 maps them to [-1, 1). Scaled by 0.3 and added to a 0.3 sine, the peak stays
    // below 0.6.
    std::uint32_t noise = 1;
    const auto feed = [&](double seconds) {
        std::vector<float> samples = sine(700.0, seconds, fed, 0.3f);
        for (float& s : samples) {
            noise = noise * 1664525u + 1013904223u;
            s += 0.3f * (float(noise >> 8) / float(1u << 23) - 1.0f);
        }
        recorder.take(samples.data(), int(samples.size() / 2), Rate);
        // Counted in frames, so the next feed continues the sine's phase and the final file can be
        // checked against it.
        fed += static_cast<long long>(samples.size() / 2);
    };
    feed(1.0);
    // Waits until the first second is written, so the file has whole data before the disk fills.
    QTRY_VERIFY(recorder.framesWritten() == fed);
    if (fillerFillsIt) {
        QFile filler(dir.filePath(QStringLiteral("filler")));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        const QByteArray chunk(4096, 'x');
        // Writes 4096-byte chunks until a write or a flush falls short, which leaves the tmpfs
        // with no free bytes.
        while (filler.write(chunk) == chunk.size() && filler.flush()) {
        }
    }
    // At most 600 rounds of 0.1 s, 60 s of sound in all, fed every 10 ms until the handler reports
    // how the recording ended.
    for (int i = 0; i < 600 && ended.load() < 0; ++i) {
        feed(0.1);
        QTest::qWait(10);
    }
    QCOMPARE(ended.load(), int(SoundRecorder::End::DiskFull));
    QVERIFY(!recorder.isRecording());
    recorder.stop(); // joins the thread that ended by itself

    const SoundFile file = SoundFile::read(path);
    QVERIFY2(file.ok, qPrintable(file.error));
    // The file still decodes and holds more than 0.3 s. It holds no more frames than were fed, and
    // the 0.3 tone is still there above 0.2 despite the noise.
    QVERIFY2(file.seconds() > 0.3, qPrintable(QString::number(file.seconds())));
    QVERIFY(file.left.size() <= fed);
    QVERIFY2(file.toneAmplitude(700.0) > 0.2, qPrintable(QString::number(file.toneAmplitude(700.0))));
    QCOMPARE(file.title, someTags().title);
    qInfo("%s: %.2f s kept (%s)", QTest::currentDataTag(), file.seconds(), qPrintable(detail));
}

// Needs no GUI, but still runs an event loop for qWait and QTRY_VERIFY.
QTEST_GUILESS_MAIN(TestSoundRecorder)
#include "tst_soundrecorder.moc"
