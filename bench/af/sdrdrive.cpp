// SPDX-License-Identifier: GPL-3.0-or-later
#include "sdrdrive.h"

#include "platform/tuner/radio.h"
#include "platform/tuner/sdr/sdrtuner.h"
#include "platform/tuner/tunerstatus.h"
#include "radio/altfrequencyfollower.h"

#include "iqgenerator.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <mutex>

namespace {

// Frequencies in kHz, set around the recording's 98 MHz centre: station() turns Home into an
// offset of (97800 - 98000) * 1000 = -200000 Hz, Other into +200000 Hz and Rock into 0 Hz.
constexpr int Home = 97800;
constexpr int Other = 98200;
constexpr int Rock = 98000;
constexpr double ToneHz = 1000; // the programme's; the other programme's is 440 Hz
constexpr int AudioRate = 48000;
// 48000 / 200 = 240 samples. At 1000 Hz this holds exactly five periods, so toneIn correlates over
// whole cycles of the programme's tone.
constexpr int Window = AudioRate / 200; // 5 ms, five periods of the tone
// The programme's tone at full level in the left channel.
constexpr double Full = 0.5 * FmStation::AudioShare;

// One receiver's left channel, from its worker thread, and where the
// station last moved in it.
struct Heard
{
    // Guards both fields below. They are written from the receiver's worker thread and read on the
    // main thread in lastSecondDb and after the drive.
    std::mutex mutex;
    std::vector<float> left;
    // A sample index into `left`: how many frames had been heard when the last move away from Home
    // came. -1 means no such move.
    qint64 movedAt = -1;

    SdrSinks sinks()
    {
        SdrSinks s;
        // Audio arrives interleaved left and right, so only the even samples are kept. The third
        // argument is ignored.
        s.audio = [this](const float* a, int frames, int) {
            std::lock_guard<std::mutex> lock(mutex);
            for (int i = 0; i < frames; ++i)
                left.push_back(a[2 * i]);
        };
        // Retunes and switches share this. A move back to Home leaves movedAt alone, and each move
        // elsewhere overwrites it, so only the last one counts.
        const auto moved = [this](int kHz) {
            std::lock_guard<std::mutex> lock(mutex);
            if (kHz != Home)
                movedAt = qint64(left.size());
        };
        s.retuned = moved;
        s.switched = moved;
        return s;
    }
};

// A single-bin Fourier sum at ToneHz over one window, starting at `first`. A sine of amplitude A
// over whole periods sums to A * Window / 2 in magnitude, so the result is A. The caller keeps
// first + Window within `left`.
double toneIn(const std::vector<float>& left, size_t first)
{
    double re = 0, im = 0;
    for (int n = 0; n < Window; ++n) {
        re += left[first + size_t(n)] * std::cos(2 * M_PI * ToneHz * n / AudioRate);
        im += left[first + size_t(n)] * std::sin(2 * M_PI * ToneHz * n / AudioRate);
    }
    return 2 * std::hypot(re, im) / Window;
}

// Windows from `first` to `end` where the programme is under half its level.
int shortWindows(const std::vector<float>& left, size_t first, size_t end)
{
    int count = 0;
    // Stops at whichever comes first, `end` or the sound heard, and skips a partial last window. A
    // window counts when its tone is under Full / 2.
    for (size_t w = first; w + Window <= std::min(end, left.size()); w += Window)
        count += toneIn(left, w) < Full / 2;
    return count;
}

// The programme's level over the last second, in dB against full.
double lastSecondDb(Heard& heard)
{
    std::lock_guard<std::mutex> lock(heard.mutex);
    const std::vector<float>& left = heard.left;
    // Under one second of sound is reported as -99, before any measurement.
    if (left.size() < size_t(AudioRate))
        return -99;
    double sum = 0;
    int n = 0;
    // Starts one second back: 48000 / 240 = 200 windows, averaged below.
    for (size_t w = left.size() - AudioRate; w + Window <= left.size(); w += Window, ++n)
        sum += toneIn(left, w);
    // The floor of 1e-5 keeps a silent second at -100 dB instead of taking the log of zero.
    return 20 * std::log10(std::max(sum / n / Full, 1e-5));
}

StationParams station(int kHz, const char* ps, uint16_t pi, double toneHz)
{
    StationParams s;
    s.offsetHz = (kHz - 98000) * 1000.0;
    s.leftHz = s.rightHz = toneHz;
    s.ps = ps;
    s.pi = pi;
    return s;
}

} // namespace

QString makeDriveRecording(int seconds, const QString& dir)
{
    const double t = seconds;
    Recording rec;
    // Matches the rate=960k that sdrDrive gives the receiver.
    rec.rate = 960000;
    // A little longer than the drive: it must not start again before the end.
    rec.seconds = t + 3;
    // The simulated drive's levels in dB (2.5 level points a dB).
    StationParams home = station(Home, "CITY FM", 0xd3a1, ToneHz);
    home.afKHz = {Home, Other, Rock};
    // Each pair is a time in seconds and a carrier to noise in dB. For a 60 s drive, home holds 32
    // dB until 10 s, is at 22 at 20 s and at 2 at 40 s.
    home.ramp = {{0, 32}, {t / 6, 32}, {t / 3, 22}, {t * 2 / 3, 2}};
    StationParams other = station(Other, "CITY FM", 0xd3a1, ToneHz);
    // Only home's list names Rock, so a move there can only start from the home transmitter.
    other.afKHz = {Home, Other};
    other.ramp = {{0, 2}, {t / 3, 2}, {t * 2 / 3, 22}, {t * 5 / 6, 32}};
    StationParams rock = station(Rock, "ROCK", 0xd4b2, 440);
    rock.cnDb = 36;
    rec.stations = {home, other, rock};
    const QString path = QDir(dir).filePath(QStringLiteral("drive.cu8"));
    std::string error;
    if (!writeIq(path.toStdString(), IqFormat::Cu8, generateIq(rec), rec.rate, &error)) {
        fprintf(stderr, "fmradio-af-bench: %s\n", error.c_str());
        return {};
    }
    return path;
}

DriveResult sdrDrive(int seconds, const QString& path, bool aside)
{
    DriveResult result;
    result.receiver = aside ? QStringLiteral("software receiver") : QStringLiteral("same, checks retuned");
    printf("drive of %d s on the software receiver, %s\n", seconds,
           aside ? "checks aside within the span" : "retuning for every check");
    const QString choice = QStringLiteral("iq:%1,rate=960k,centre=98M").arg(path);
    QString why;
    Heard following, staying;
    auto tuner = SdrTuner::create(choice, &why);
    // A second receiver on the same recording that no follower drives. It gives the staying
    // columns through its own Heard.
    auto stays = SdrTuner::create(choice, &why);
    if (!tuner || !stays) {
        fprintf(stderr, "fmradio-af-bench: %s\n", qPrintable(why));
        return result;
    }
    QElapsedTimer mutedSince;
    // The clock starts at the first mute and adds its time at the unmute, so repeated mute calls
    // while muted do not restart it.
    tuner->setSinks(following.sinks(), [&](int, bool muted) {
        if (muted && !mutedSince.isValid())
            mutedSince.start();
        if (!muted && mutedSince.isValid()) {
            result.mutedMs += mutedSince.elapsed();
            mutedSince.invalidate();
        }
    });
    stays->setSinks(staying.sinks());
    tuner->setChecksAside(aside);
    // From here the radio_* calls act on `tuner`; `stays` is driven through its own methods.
    radio_use_backend(tuner.get());
    radio_init(Home, 0, 1, 1, 0);
    stays->init(Home, 0, 1, 1, 0);

    AltFrequencyFollower follower([] { return false; }, [](int kHz) { radio_preset(kHz, 0); });
    QObject::connect(&follower, &AltFrequencyFollower::moved, [&](int from, int to) {
        // Counts the moves that land on Rock, whose PI differs from the home station's.
        result.movesToOtherProgramme += to == Rock;
        printf("  moved %d -> %d kHz\n", from, to);
    });

    printf("  %4s %9s %6s %9s %10s %9s\n", "s", "kHz", "level", "tone dB", "home level", "staying");
    int second = 0;
    QEventLoop loop;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        ++second;
        const int level = radio_get_levelADC();
        const int homeLevel = stays->levelADC();
        result.weakSeconds += level < AltFrequencyFollower::WeakLevel;
        result.weakWithout += homeLevel < AltFrequencyFollower::WeakLevel;
        printf("  %4d %9d %6d %9.1f %10d %9.1f%s\n", second, TunerStatus::instance().frequency(), level,
               lastSecondDb(following), homeLevel, lastSecondDb(staying),
               follower.checking() ? "  (checking)" : "");
        fflush(stdout);
        if (second >= seconds)
            loop.quit();
    });
    tick.start(1000);
    loop.exec();

    result.moves = follower.moves();
    result.checks = follower.checks();
    if (mutedSince.isValid())
        result.mutedMs += mutedSince.elapsed();
    radio_close();
    stays->close();
    // Samples in the drive, e.g. 60 * 48000 = 2880000. Sound heard past this is not counted.
    const size_t drive = size_t(seconds) * AudioRate;
    {
        std::lock_guard<std::mutex> lock(following.mutex);
        // Each short window is 240 / 48000 = 0.005 s.
        result.shortSeconds = shortWindows(following.left, 0, drive) * Window / double(AudioRate);
        if (following.movedAt >= 0)
            result.gapMs = qint64(shortWindows(following.left, size_t(following.movedAt),
                                               size_t(following.movedAt) + AudioRate / 2)) *
                           5;
    }
    std::lock_guard<std::mutex> lock(staying.mutex);
    result.shortWithout = shortWindows(staying.left, 0, drive) * Window / double(AudioRate);
    return result;
}
