// SPDX-License-Identifier: GPL-3.0-or-later
// Tuning lag of the whole radio (the fmradio program on a private PulseAudio
// server with a null sink, its own X server and session bus): from a digit
// key pressed to select a preset to the first sound of the new station at
// the sink's monitor, over alternate retunes between two stations told apart
// by their tones. First on the simulated tuner, whose sound is made in the
// output itself (the baseline), then on the software receiver replaying a
// generated I/Q recording of two stations. Also, for each, how long from the
// start to the first sound, and how many frames the sound output dropped
// (the first seconds of a start included).
//
//   fmradio-tune-bench [--retunes N] [--rate R]
#include "iqgenerator.h"
#include "monitorear.h"
#include "platform/tuner/simulated/stationsound.h"
#include "processes.h"
#include "radiosession.h"
#include "soundserver.h"
#include "tonedetector.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <sys/wait.h>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

const QRegularExpression Dropped(QStringLiteral("buffer full: (\\d+) frames dropped"));
const QRegularExpression Dry(QStringLiteral("ran dry (\\d+) times"));
const QString IqCentre = QStringLiteral("98M");
constexpr double IqCentreKHz = 98000;

// One receiver and the two stations the bench switches between.
struct Receiver
{
    QString name;
    QString tuner;
    QByteArray simulatedStations; // the simulated tuner's list, where it is used
    int kHz[2];
    ToneDetector::Tones tones[2];
};

struct Figures
{
    std::vector<double> lagMs; // -1: not heard within 2 s
    double firstSoundMs = -1;
    long long droppedAtStart = 0; // frames, the first 5 s
    long long dropped = 0;        // frames, the whole run
    long long dry = 0;            // times the output ran dry, the whole run
};

// The sum of the counts the output reported in `log` so far: `pattern`
// captures one.
long long reported(const QString& log, const QRegularExpression& line)
{
    QFile file(log);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    long long total = 0;
    for (auto it = line.globalMatch(QString::fromUtf8(file.readAll())); it.hasNext();)
        total += it.next().captured(1).toLongLong();
    return total;
}

// Presses a key in the radio's window; the time it was asked for.
Clock::time_point press(const char* key)
{
    const Clock::time_point at = Clock::now();
    processes::end(processes::spawn({"xdotool", "key", key}, true), 0);
    return at;
}

bool measure(const Receiver& receiver, int retunes, Figures* figures)
{
    QTemporaryDir dir;
    RadioSession session(dir);
    if (!session.start())
        return false;
    if (!receiver.simulatedStations.isEmpty())
        session.writeConfig(QStringLiteral("simulated-tuner.cfg"), receiver.simulatedStations);
    // The two stations on presets 1 and 2 of the only band.
    const QString presets = dir.filePath(QStringLiteral("presets.csv"));
    QFile csv(presets);
    csv.open(QIODevice::WriteOnly);
    csv.write(QStringLiteral("band,slot,frequency_khz,name\nTUNE,1,%1,\nTUNE,2,%2,\n")
                  .arg(receiver.kHz[0])
                  .arg(receiver.kHz[1])
                  .toUtf8());
    csv.close();
    QProcess import;
    import.setStandardOutputFile(QProcess::nullDevice());
    import.start(RadioSession::radioProgram(), {QStringLiteral("--import-presets=") + presets});
    if (!import.waitForFinished(30000) || import.exitStatus() != QProcess::NormalExit ||
        import.exitCode() != 0) {
        std::fprintf(stderr, "fmradio-tune-bench: the presets could not be imported\n");
        return false;
    }
    // The imported band is the last: the radio starts on it.
    QFile settings(dir.filePath(QStringLiteral("config/vesk/vesk_fmradio.cfg")));
    settings.open(QIODevice::ReadOnly);
    QString text = QString::fromUtf8(settings.readAll());
    settings.close();
    const QRegularExpressionMatch bands = QRegularExpression(QStringLiteral("TotalBand=(\\d+)")).match(text);
    text.replace(QRegularExpression(QStringLiteral("CurrentBandIndex=\\d+")),
                 QStringLiteral("CurrentBandIndex=%1").arg(bands.captured(1).toInt() - 1));
    session.writeConfig(QStringLiteral("vesk_fmradio.cfg"), text.toUtf8());

    MonitorEar ear;
    if (!ear.start()) {
        std::fprintf(stderr, "fmradio-tune-bench: parec failed\n");
        return false;
    }
    // parec's first blocks may hold what the sink had before it listened.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const QString log = dir.filePath(QStringLiteral("radio.log"));
    QProcess radio;
    radio.setStandardOutputFile(QProcess::nullDevice());
    radio.setStandardErrorFile(log);
    ear.arm();
    const Clock::time_point started = Clock::now();
    radio.start(RadioSession::radioProgram(), {QStringLiteral("--tuner=") + receiver.tuner});
    const bool playing = radio.waitForStarted(5000) && ear.waitHeard(20000);
    if (!playing) {
        std::fprintf(stderr, "fmradio-tune-bench: %s: the radio made no sound\n", qPrintable(receiver.name));
        radio.kill();
        radio.waitForFinished(5000);
        return false;
    }
    figures->firstSoundMs = std::chrono::duration<double, std::milli>(ear.heardAt() - started).count();
    std::this_thread::sleep_for(std::chrono::seconds(5));
    figures->droppedAtStart = reported(log, Dropped);

    // Onto the second station first, untimed: where the radio started is not known.
    press("2");
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    for (int i = 0; i < retunes; ++i) {
        const int to = i % 2 == 0 ? 0 : 1;
        ear.arm(ToneDetector(receiver.tones[to], receiver.tones[1 - to]));
        const Clock::time_point asked = press(to == 0 ? "1" : "2");
        figures->lagMs.push_back(
            ear.waitHeard(2000) ? std::chrono::duration<double, std::milli>(ear.heardAt() - asked).count()
                                : -1);
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
    }
    figures->dropped = reported(log, Dropped);
    figures->dry = reported(log, Dry);
    radio.terminate();
    if (!radio.waitForFinished(10000)) {
        radio.kill();
        radio.waitForFinished(5000);
    }
    return true;
}

void print(const Receiver& receiver, const Figures& f, double baselineMedian)
{
    std::vector<double> heard;
    for (double ms : f.lagMs)
        if (ms >= 0)
            heard.push_back(ms);
    std::sort(heard.begin(), heard.end());
    std::printf("%-34s", qPrintable(receiver.name));
    if (heard.empty()) {
        std::printf(" no retune heard\n");
        return;
    }
    const double median = heard[heard.size() / 2];
    std::printf(" %6.1f %6.1f %6.1f", heard.front(), median, heard.back());
    if (baselineMedian > 0)
        std::printf("  %5.2f", median / baselineMedian);
    else
        std::printf("      -");
    std::printf("  %5zu/%-3zu  %7.0f  %8lld  %8lld  %5lld\n", heard.size(), f.lagMs.size(), f.firstSoundMs,
                f.droppedAtStart, f.dropped, f.dry);
    std::fflush(stdout);
}

double medianOf(const std::vector<double>& lags)
{
    std::vector<double> heard;
    for (double ms : lags)
        if (ms >= 0)
            heard.push_back(ms);
    std::sort(heard.begin(), heard.end());
    return heard.empty() ? 0 : heard[heard.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int retunes = 20;
    double rate = 2400000;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QStringLiteral("--retunes"))
            retunes = std::max(2, args[i + 1].toInt());
        else if (args[i] == QStringLiteral("--rate"))
            rate = args[i + 1].toDouble();
    }

    QTemporaryDir dir;
    SoundServer server(dir);
    if (!server.start())
        return 1;

    // Two stations 500 kHz apart, each with a tone per channel of its own.
    Recording rec;
    rec.rate = rate;
    rec.seconds = 8;
    for (const auto& [offset, left, right] :
         {std::tuple{-200000.0, 400.0, 600.0}, std::tuple{300000.0, 1000.0, 1500.0}}) {
        StationParams s;
        s.offsetHz = offset;
        s.cnDb = 40;
        s.leftHz = left;
        s.rightHz = right;
        rec.stations.push_back(s);
    }
    const QString iq = dir.filePath(QStringLiteral("two-stations.cu8"));
    std::string error;
    if (!writeIq(iq.toStdString(), IqFormat::Cu8, generateIq(rec), rate, &error)) {
        std::fprintf(stderr, "fmradio-tune-bench: %s\n", error.c_str());
        return 1;
    }

    const int simulated[2] = {88000, 90000};
    const Receiver receivers[] = {
        {QStringLiteral("simulated tuner (baseline)"),
         QStringLiteral("simulated"),
         QByteArray("[Stations]\nList=") + QByteArray::number(simulated[0]) + ":80," +
             QByteArray::number(simulated[1]) + ":80\n",
         {simulated[0], simulated[1]},
         {StationSound::notesFor(simulated[0]), StationSound::notesFor(simulated[1])}},
        {QStringLiteral("software receiver, iq: %1 MS/s").arg(rate / 1e6),
         QStringLiteral("iq:%1,rate=%2,centre=%3").arg(iq).arg(rate, 0, 'f', 0).arg(IqCentre),
         QByteArray(),
         {int(IqCentreKHz - 200), int(IqCentreKHz + 300)},
         {{400, 600}, {1000, 1500}}},
    };

    std::printf("Digit key (xdotool) to the new station's first sound at the sink's monitor, %d retunes:\n",
                retunes);
    std::printf("%-34s %6s %6s %6s  %5s  %9s  %7s  %8s  %8s  %5s\n", "", "least", "median", "most", "ratio",
                "heard", "start", "dropped", "dropped", "dry");
    std::printf("%-34s %6s %6s %6s  %5s  %9s  %7s  %8s  %8s  %5s\n", "", "ms", "ms", "ms", "", "", "ms",
                "first 5s", "in all", "");
    double baseline = 0;
    bool ok = true;
    for (const Receiver& receiver : receivers) {
        Figures figures;
        if (!measure(receiver, retunes, &figures)) {
            ok = false;
            continue;
        }
        print(receiver, figures, baseline);
        if (baseline == 0)
            baseline = medianOf(figures.lagMs);
    }
    std::printf("(target: median and most <= 100 ms; dropped: frames the sound output had no room for; dry:\n"
                " times it ran dry)\n");
    return ok ? 0 : 1;
}
