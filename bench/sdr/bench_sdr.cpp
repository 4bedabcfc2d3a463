// SPDX-License-Identifier: GPL-3.0-or-later
// Measures the software receiver on generated recordings at 2.4 MS/s and,
// given GNU Radio's side (gr_fm.py), the same figures for GNU Radio's FM
// stereo receiver and gr-rds on the same files in the same run:
//   the no-noise floor stage by stage (ours only);
//   the clean sweep, two tones (1 kHz left, 1.5 kHz right): the left
//   channel's signal-to-noise (both tones fitted out, the rest is noise and
//   distortion) and the 1 kHz tone's separation from the right, RDS groups
//   per second (and whether the name came through, and how many of our
//   groups were not among those sent), and how often our echo equaliser was
//   at work, without noise and at C/N 40 to 10 dB;
//   the stereo blend at C/N 25 and 20: its gain over time, the SNR with it
//   and with full stereo, and the residue within 100 Hz of the tones (what a
//   moving gain would put there);
//   the impairment table: the same figures at C/N 30 with a crystal error,
//   DC, I/Q imbalance, a strong neighbour and two-path echoes;
//   CPU time per second of signal for mono, stereo, stereo + RDS;
//   with --cpu-rates, only CPU time for stereo + RDS at every rate a dongle
//   takes, with the station where a dongle puts it.
//
//   fmradio-sdr-bench [--seconds S] [--dir FOLDER] [--gnuradio gr_fm.py] [--cn 15,12]
//                     [--impairments none|only] [--equaliser auto|on|off]
//                     [--rate R] [--offset HZ] [--cpu-rates] [--no-floors]
#include "dsp/fmreceiver.h"

#include "audiofit.h"
#include "cputime.h"
#include "iqgenerator.h"
#include "rdsencoder.h"
#include "stagefloors.h"
#include "tests/common/rdsgroups.h"
#include "wronggroups.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>

namespace {

// Set from the command line.
double Rate = 2400000;
double Offset = -400000;
// The rates of the CPU sweep, and where a dongle puts the station it plays.
const double SweepRates[] = {960000,  1024000, 1200000, 1440000, 1800000, 1920000,
                             2048000, 2400000, 2560000, 2880000, 3200000};
constexpr double DongleOffset = -250000;
constexpr double Centre = 98000000;
constexpr int AudioRate = 48000;
const char* const Ps = "BENCH FM";
const char* const Rt = "Benchmark recording";
// --equaliser auto|on|off: the echo equaliser on its own, forced on or off.
FmReceiver::Equaliser equaliser = FmReceiver::Equaliser::Auto;
// Added to each recording's noise seed: another draw of the same noise shows
// how far a figure moves with the noise alone.
uint32_t SeedOffset = 0;

// C/N of the clean sweep; 0 stands for no noise at all.
const int CarrierToNoise[] = {0, 40, 30, 25, 20, 15, 12, 10};

// One receiver's figures on one recording.
struct Row
{
    double snrDb = NAN;
    double separationDb = NAN;
    double groupsPerSecond = NAN;
    bool ps = false;
    int wrong = -1, groups = 0; // ours only
    double equalised = NAN;     // ours: share of the blocks after which the equaliser was at work
};

struct Cpu
{
    double mono = NAN, stereo = NAN, rds = NAN; // seconds per second of signal
};

// `hz`: where the sent 1 kHz tone lands (a crystal error moves the 1.5 kHz
// one alike).
void audioFigures(const std::vector<float>& left, const std::vector<float>& right, double hz, Row* f)
{
    if (left.size() <= size_t(AudioRate) || right.size() <= size_t(AudioRate))
        return;
    const audiofit::Fit l = audiofit::fit(left, {hz, hz * 1.5});
    const audiofit::Fit r = audiofit::fit(right, {hz, hz * 1.5});
    f->snrDb = audiofit::dB(l.tonePower / std::max(l.restPower, 1e-20));
    f->separationDb = audiofit::dB(l.tonePower / std::max(r.tonePower, 1e-20));
}

enum class Mode
{
    Mono,
    Stereo,
    StereoRds
};

// Runs our receiver over a cu8 (or cf32) recording; CPU seconds, cu8
// conversion included.
// Where `equalised` is given, it gets the share of process() calls after
// which the echo equaliser was at work; `blend`, the stereo blend after each.
double runOurs(const QByteArray& cu8, bool cf32, Mode mode, std::vector<float>* left,
               std::vector<float>* right, RdsGroups* groups, WrongGroups* wrong = nullptr,
               double* equalised = nullptr, std::vector<float>* blend = nullptr, bool blendAllowed = true)
{
    FmReceiver receiver(Rate);
    receiver.setOffset(Offset);
    receiver.setStereoAllowed(mode != Mode::Mono);
    receiver.setRdsEnabled(mode == Mode::StereoRds);
    receiver.setEqualiser(equaliser);
    receiver.setStereoBlend(blendAllowed);
    receiver.setAudioSink([&](const float* a, int frames, int) {
        for (int i = 0; i < frames && left; ++i) {
            left->push_back(a[2 * i]);
            right->push_back(a[2 * i + 1]);
        }
    });
    receiver.setBlockSink([&](const RdsRawBlock& b) {
        if (groups)
            groups->push(b);
        if (wrong)
            wrong->push(b);
    });
    const int chunk = 49152;
    std::vector<std::complex<float>> samples(static_cast<size_t>(chunk));
    const double start = cpuSeconds();
    const int total = cf32 ? cu8.size() / 8 : cu8.size() / 2;
    int calls = 0, active = 0;
    for (int pos = 0; pos < total; pos += chunk) {
        const int n = std::min(chunk, total - pos);
        const uchar* p = reinterpret_cast<const uchar*>(cu8.constData()) + 2 * pos;
        if (cf32)
            std::memcpy(samples.data(), cu8.constData() + 8 * size_t(pos), 8 * size_t(n));
        for (int i = 0; i < n && !cf32; ++i)
            samples[size_t(i)] = {(float(p[2 * i]) - 127.5f) / 127.5f,
                                  (float(p[2 * i + 1]) - 127.5f) / 127.5f};
        receiver.process(samples.data(), n);
        ++calls;
        active += receiver.equaliserActive() ? 1 : 0;
        if (blend)
            blend->push_back(receiver.stereoBlend());
    }
    const double cpu = cpuSeconds() - start;
    if (equalised)
        *equalised = calls ? double(active) / calls : 0;
    return cpu;
}

std::vector<float> readFloats(const QString& path)
{
    QFile f(path);
    std::vector<float> v;
    if (!f.open(QIODevice::ReadOnly))
        return v;
    const QByteArray bytes = f.readAll();
    v.resize(size_t(bytes.size()) / 4);
    std::memcpy(v.data(), bytes.constData(), v.size() * 4);
    return v;
}

// GNU Radio's side through gr_fm.py: its printed "cpu", "groups" and "ps" lines.
bool runTheirs(const QString& script, const QString& file, bool cf32, Mode mode, double seconds,
               const QString& dir, double* cpu, int* groups, QString* ps)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const char* modes[] = {"mono", "stereo", "stereo-rds"};
    p.start("python3",
            {script, "--file", file, "--rate", QString::number(Rate), "--offset", QString::number(Offset),
             "--mode", modes[int(mode)], "--format", cf32 ? "cf32" : "cu8", "--left", dir + "/gr-left.f32",
             "--right", dir + "/gr-right.f32"});
    if (!p.waitForFinished(int(seconds * 60000)) || p.exitCode() != 0) {
        std::fprintf(stderr, "gr_fm.py failed on %s\n", qPrintable(file));
        return false;
    }
    for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
        if (line.startsWith("cpu "))
            *cpu = line.mid(4).toDouble();
        else if (line.startsWith("groups "))
            *groups = line.mid(7).toInt();
        else if (line.startsWith("ps "))
            *ps = QString::fromUtf8(line.mid(3));
    }
    return true;
}

QString ratio(double ours, double theirs)
{
    if (std::isnan(ours) || std::isnan(theirs) || theirs == 0)
        return QStringLiteral("     -");
    return QString::asprintf("%6.2f", ours / theirs);
}

// A recording of the benchmark's station (1 kHz left, right silent) at `cn`
// (0: no noise), with `impairments` and, where `neighbourDb` is set, a second
// station that much stronger 200 kHz above it.
Recording benchRecording(double seconds, int cn, const Impairments& impairments = {},
                         double neighbourDb = NAN)
{
    Recording rec;
    rec.rate = Rate;
    rec.seconds = seconds;
    rec.seed = uint32_t(cn + 1) + SeedOffset;
    rec.noise = cn > 0;
    rec.impairments = impairments;
    rec.impairments.centreHz = Centre;
    StationParams s;
    s.offsetHz = Offset;
    s.cnDb = cn > 0 ? cn : 40;
    s.leftHz = 1000;
    s.leftAmp = 0.5;
    s.rightHz = 1500;
    s.rightAmp = 0.5;
    s.ps = Ps;
    s.rt = Rt;
    rec.stations.push_back(s);
    if (!std::isnan(neighbourDb)) {
        StationParams n;
        n.offsetHz = Offset + 200000;
        n.cnDb = s.cnDb + neighbourDb;
        n.leftHz = 400;
        n.rightHz = 3000;
        n.pi = 0x1234;
        n.ps = "NEIGHBR";
        rec.stations.push_back(n);
    }
    return rec;
}

struct Measured
{
    Row ours, theirs;
    QByteArray cu8;
    bool cf32 = false;
};

// Writes `rec` to `path` (cu8 unless `m` asks for cf32) and measures both
// receivers on it.
bool measure(const Recording& rec, const QString& path, const QString& script, const QString& dir,
             Measured* m)
{
    std::string error;
    if (!writeIq(path.toStdString(), m->cf32 ? IqFormat::Cf32 : IqFormat::Cu8, generateIq(rec), Rate,
                 &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    m->cu8 = file.readAll();
    const double toneHz = 1000 / (1 + rec.impairments.ppm * 1e-6);
    const StationParams& s = rec.stations.front();

    std::vector<float> left, right;
    RdsGroups groups;
    WrongGroups wrong(RdsEncoder(s.pi, Ps, Rt).cycle());
    runOurs(m->cu8, m->cf32, Mode::StereoRds, &left, &right, &groups, &wrong, &m->ours.equalised);
    audioFigures(left, right, toneHz, &m->ours);
    m->ours.groupsPerSecond = groups.groups / rec.seconds;
    m->ours.ps = groups.ps == Ps;
    m->ours.wrong = wrong.wrong;
    m->ours.groups = wrong.groups;

    if (!script.isEmpty()) {
        double cpu = NAN;
        int grGroups = 0;
        QString grPs;
        if (runTheirs(script, path, m->cf32, Mode::StereoRds, rec.seconds, dir, &cpu, &grGroups, &grPs)) {
            m->theirs.groupsPerSecond = grGroups / rec.seconds;
            m->theirs.ps = grPs.trimmed() == QString(Ps).trimmed();
            audioFigures(readFloats(dir + "/gr-left.f32"), readFloats(dir + "/gr-right.f32"), toneHz,
                         &m->theirs);
        }
    }
    return true;
}

void printHeader(const char* first, bool gnuRadio)
{
    std::printf("%-22s %-42s", first, "ours: SNR  sep.  groups/s PS wrong   eq.");
    if (gnuRadio)
        std::printf("  %-34s", "GNU Radio: SNR  sep.  groups/s PS");
    std::printf("\n");
}

void printRow(const QString& label, const Measured& m, bool gnuRadio)
{
    const Row& o = m.ours;
    std::printf("%-22s       %5.1f %5.1f %6.2f   %s %3d/%-4d %3.0f%%", qPrintable(label), o.snrDb,
                o.separationDb, o.groupsPerSecond, o.ps ? "PS" : "--", o.wrong, o.groups, 100 * o.equalised);
    if (gnuRadio) {
        const Row& t = m.theirs;
        std::printf("             %5.1f %5.1f %6.2f   %s", t.snrDb, t.separationDb, t.groupsPerSecond,
                    t.ps ? "PS" : "--");
    }
    std::printf("\n");
    std::fflush(stdout);
}

struct Impaired
{
    const char* name;
    Impairments impairments;
    double neighbourDb;
};

std::vector<Impaired> impairmentRows()
{
    std::vector<Impaired> rows;
    auto add = [&rows](const char* name, auto change, double neighbourDb = NAN) {
        Impairments i;
        change(i);
        rows.push_back({name, i, neighbourDb});
    };
    add("none", [](Impairments&) {});
    add("crystal +100 ppm", [](Impairments& i) { i.ppm = 100; });
    add("crystal -100 ppm", [](Impairments& i) { i.ppm = -100; });
    add("DC 0.05, -0.03", [](Impairments& i) { i.dc = {0.05, -0.03}; });
    add("I/Q 1 dB, 3 deg", [](Impairments& i) {
        i.iqGainDb = 1;
        i.iqPhaseDeg = 3;
    });
    add(
        "neighbour +200k +10 dB", [](Impairments&) {}, 10);
    add("echo 3 us -6 dB", [](Impairments& i) {
        i.echoDelayUs = 3;
        i.echoLevelDb = -6;
    });
    add("echo 10 us -3 dB", [](Impairments& i) {
        i.echoDelayUs = 10;
        i.echoLevelDb = -3;
    });
    // Harder ones: an echo nearly as strong as the station, and one turned
    // against it (half a carrier cycle more delay at 98 MHz).
    add("echo 10 us -1 dB", [](Impairments& i) {
        i.echoDelayUs = 10;
        i.echoLevelDb = -1;
    });
    add("echo 3 us -3 dB, opp.", [](Impairments& i) {
        i.echoDelayUs = 3 + 0.5 / 98;
        i.echoLevelDb = -3;
    });
    return rows;
}

// CPU seconds per second of signal, stereo + RDS, both receivers, at every
// rate of the sweep on a recording at C/N 40. Ours at every rate first, then
// GNU Radio's: a run of ours right after one of GNU Radio's was seen to take
// twice as long on this machine, whichever the rate.
bool cpuSweep(double seconds, const QString& script, const QString& dir)
{
    std::printf("CPU seconds per second of signal, stereo + RDS, C/N 40, station %.0f kHz off the centre:\n",
                DongleOffset / 1e3);
    std::map<double, double> ours;
    auto path = [&dir](double rate) { return QString("%1/sweep-%2.cu8").arg(dir).arg(rate, 0, 'f', 0); };
    for (double rate : SweepRates) {
        Rate = rate;
        Offset = DongleOffset;
        const Recording rec = benchRecording(seconds, 40);
        std::string error;
        if (!writeIq(path(rate).toStdString(), IqFormat::Cu8, generateIq(rec), Rate, &error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return false;
        }
        QFile file(path(rate));
        if (!file.open(QIODevice::ReadOnly))
            return false;
        const QByteArray cu8 = file.readAll();
        // The least of three runs: what the machine's other work did not add.
        double least = INFINITY;
        for (int i = 0; i < 3; ++i)
            least =
                std::min(least, runOurs(cu8, false, Mode::StereoRds, nullptr, nullptr, nullptr) / seconds);
        ours[rate] = least;
    }
    std::printf("%-10s %10s %10s %8s\n", "MS/s", "ours", "GNU Radio", "ratio");
    for (double rate : SweepRates) {
        Rate = rate;
        Offset = DongleOffset;
        double theirs = NAN;
        double cpu = NAN;
        int groups = 0;
        QString ps;
        if (!script.isEmpty() &&
            runTheirs(script, path(rate), false, Mode::StereoRds, seconds, dir, &cpu, &groups, &ps))
            theirs = cpu / seconds;
        QFile::remove(path(rate));
        std::printf("%-10.3f %10.4f %10.4f %8s\n", rate / 1e6, ours[rate], theirs,
                    qPrintable(ratio(ours[rate], theirs)));
        std::fflush(stdout);
    }
    return true;
}

// The stereo blend on one recording of the sweep: our left channel with the
// blend and with full stereo, GNU Radio's (still in `dir` from the sweep's
// run), and our blend's gain over time.
struct BlendRow
{
    int cn = 0;
    double snr[3] = {NAN, NAN, NAN};  // ours blended, ours full stereo, GNU Radio
    double near[3] = {NAN, NAN, NAN}; // residue within 100 Hz of the tones, dB against the tone
    std::vector<float> gain;          // after each block of 20 ms
};

void nearTones(const std::vector<float>& left, double* snr, double* near)
{
    if (left.size() <= size_t(AudioRate))
        return;
    const audiofit::Fit f = audiofit::fit(left, {1000, 1500});
    *snr = audiofit::dB(f.tonePower / f.restPower);
    *near = audiofit::dB((audiofit::bandPower(f.rest, 1000, 100) + audiofit::bandPower(f.rest, 1500, 100)) /
                         f.tonePower);
}

BlendRow blendRow(int cn, const QByteArray& cu8, const QString& dir, bool gnuRadio)
{
    BlendRow b;
    b.cn = cn;
    for (int i = 0; i < 2; ++i) {
        std::vector<float> left, right;
        runOurs(cu8, false, Mode::Stereo, &left, &right, nullptr, nullptr, nullptr,
                i == 0 ? &b.gain : nullptr, i == 0);
        nearTones(left, &b.snr[i], &b.near[i]);
    }
    if (gnuRadio)
        nearTones(readFloats(dir + "/gr-left.f32"), &b.snr[2], &b.near[2]);
    return b;
}

void printBlend(const std::vector<BlendRow>& rows, bool gnuRadio)
{
    if (rows.empty())
        return;
    std::printf(
        "stereo blend: left's SNR and the residue within 100 Hz of the tones (dB against the tone)\n");
    std::printf("%-8s %-24s %-24s", "C/N", "ours: SNR  near tones", "full stereo: SNR  near");
    if (gnuRadio)
        std::printf(" %-24s", "GNU Radio: SNR  near");
    std::printf("\n");
    for (const BlendRow& b : rows) {
        std::printf("%2d dB          %5.1f %6.1f              %5.1f %6.1f", b.cn, b.snr[0], b.near[0],
                    b.snr[1], b.near[1]);
        if (gnuRadio)
            std::printf("            %5.1f %6.1f", b.snr[2], b.near[2]);
        std::printf("\n");
    }
    for (const BlendRow& b : rows) {
        // Blocks of 20 ms: the gain at every half second, and how far it
        // moved after the first second.
        std::printf("blend gain at C/N %d, every 0.5 s:", b.cn);
        for (size_t i = 24; i < b.gain.size(); i += 25)
            std::printf(" %.3f", b.gain[i]);
        float low = 1, high = 0, steps = 0;
        for (size_t i = 50; i < b.gain.size(); ++i) {
            low = std::min(low, b.gain[i]);
            high = std::max(high, b.gain[i]);
            steps += std::fabs(b.gain[i] - b.gain[i - 1]);
        }
        std::printf("\n  after 1 s: %.3f to %.3f, moved %.3f in all\n", low, high, steps);
    }
    std::printf("\n");
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    const bool sweep = args.removeAll(QStringLiteral("--cpu-rates")) > 0;
    const bool floors = args.removeAll(QStringLiteral("--no-floors")) == 0;
    double seconds = 8;
    QString dirPath;
    QString script;
    QString impairments;
    std::vector<int> carrierToNoise;
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == "--seconds")
            seconds = args[i + 1].toDouble();
        else if (args[i] == "--dir")
            dirPath = args[i + 1];
        else if (args[i] == "--gnuradio")
            script = args[i + 1];
        else if (args[i] == "--equaliser")
            equaliser = args[i + 1] == "on"    ? FmReceiver::Equaliser::On
                        : args[i + 1] == "off" ? FmReceiver::Equaliser::Off
                                               : FmReceiver::Equaliser::Auto;
        else if (args[i] == "--impairments")
            impairments = args[i + 1];
        else if (args[i] == "--rate")
            Rate = args[i + 1].toDouble();
        else if (args[i] == "--offset")
            Offset = args[i + 1].toDouble();
        else if (args[i] == "--seed")
            SeedOffset = args[i + 1].toUInt();
        else if (args[i] == "--cn")
            for (const QString& cn : args[i + 1].split(','))
                carrierToNoise.push_back(cn.toInt());
    }
    QTemporaryDir temporary;
    if (dirPath.isEmpty())
        dirPath = temporary.path();
    QDir().mkpath(dirPath);
    const bool gnuRadio = !script.isEmpty();
    if (sweep)
        return cpuSweep(seconds, script, dirPath) ? 0 : 1;
    const QString path = dirPath + "/bench.cu8";

    std::printf(
        "recordings: %.0f s at %.3f MS/s, station %.0f kHz off the centre, cu8; RDS sent %.2f groups/s\n",
        seconds, Rate / 1e6, Offset / 1e3, 1187.5 / 104);
    std::printf("two tones, 1 kHz left and 1.5 kHz right; SNR: 1 kHz in the left channel against what is "
                "left once both tones are out, dB;\nsep.: 1 kHz left into right, dB; wrong: our groups never "
                "sent / delivered; eq.: share of the blocks after which our echo equaliser was at work\n\n");
    Cpu ours, theirs;
    if (impairments != "only" && floors)
        printStageFloors(seconds, Rate, Offset);
    if (impairments != "only") {
        std::vector<BlendRow> blend;
        if (carrierToNoise.empty())
            carrierToNoise.assign(std::begin(CarrierToNoise), std::end(CarrierToNoise));
        printHeader("C/N", gnuRadio);
        for (int cn : carrierToNoise) {
            Measured m;
            if (!measure(benchRecording(seconds, cn), path, script, dirPath, &m))
                return 1;
            printRow(cn > 0 ? QString("%1 dB").arg(cn) : QString("no noise, cu8"), m, gnuRadio);
            if (cn == 25 || cn == 20)
                blend.push_back(blendRow(cn, m.cu8, dirPath, gnuRadio));
            if (cn == 0) {
                // Eight bits quantise a signal at the recordings' level to about
                // C/N 48 dB: the receivers' own floor shows in floats.
                Measured f;
                f.cf32 = true;
                if (!measure(benchRecording(seconds, cn), dirPath + "/bench.cf32", script, dirPath, &f))
                    return 1;
                QFile::remove(dirPath + "/bench.cf32");
                printRow("no noise, cf32", f, gnuRadio);
            }
            if (cn != 40)
                continue;
            ours.rds = runOurs(m.cu8, false, Mode::StereoRds, nullptr, nullptr, nullptr) / seconds;
            ours.stereo = runOurs(m.cu8, false, Mode::Stereo, nullptr, nullptr, nullptr) / seconds;
            ours.mono = runOurs(m.cu8, false, Mode::Mono, nullptr, nullptr, nullptr) / seconds;
            double cpu = NAN;
            int g = 0;
            QString ps;
            const Mode modes[] = {Mode::Mono, Mode::Stereo, Mode::StereoRds};
            double* results[] = {&theirs.mono, &theirs.stereo, &theirs.rds};
            for (int i = 0; i < 3 && gnuRadio; ++i) {
                if (runTheirs(script, path, false, modes[i], seconds, dirPath, &cpu, &g, &ps))
                    *results[i] = cpu / seconds;
            }
        }
        std::printf("\n");
        printBlend(blend, gnuRadio);
    }
    if (impairments != "none") {
        printHeader("at C/N 30, impairment", gnuRadio);
        for (const Impaired& row : impairmentRows()) {
            Measured m;
            if (!measure(benchRecording(seconds, 30, row.impairments, row.neighbourDb), path, script, dirPath,
                         &m))
                return 1;
            printRow(row.name, m, gnuRadio);
        }
        std::printf("\n");
    }
    QFile::remove(path);
    if (std::isnan(ours.rds))
        return 0;
    auto line = [&](const char* what, double a, double b) {
        std::printf("%-28s ours %8.4f", what, a);
        if (gnuRadio)
            std::printf("  GNU Radio %8.4f  ratio %s", b, qPrintable(ratio(a, b)));
        std::printf("\n");
    };
    std::printf("CPU seconds per second of signal at C/N 40:\n");
    line("mono", ours.mono, theirs.mono);
    line("stereo", ours.stereo, theirs.stereo);
    line("stereo + RDS", ours.rds, theirs.rds);
    return 0;
}
