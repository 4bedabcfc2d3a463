// SPDX-License-Identifier: GPL-3.0-or-later
// Measures the software receiver on generated recordings at 2.4 MS/s and,
// given GNU Radio's side (gr_fm.py), the same figures for GNU Radio's FM
// stereo receiver and gr-rds on the same files in the same run, with our
// figures as ratios to theirs:
//   audio signal-to-noise of a 1 kHz tone at C/N 40 dB, stereo separation,
//   RDS groups per second at C/N 40 to 10 dB (and whether the name came
//   through, and how many of our groups were not among those sent), CPU
//   time per second of signal for mono, stereo, stereo + RDS.
//
//   fmradio-sdr-bench [--seconds S] [--dir FOLDER] [--gnuradio gr_fm.py] [--cn 15,12]
#include "dsp/fmreceiver.h"

#include "iqgenerator.h"
#include "rdsencoder.h"
#include "tests/common/rdsgroups.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>

namespace {

constexpr double Rate = 2400000;
constexpr double Offset = -400000;
constexpr double Centre = 98000000;
constexpr int AudioRate = 48000;
const char* const Ps = "BENCH FM";
const char* const Rt = "Benchmark recording";

// Whole groups (A, B, C or C', D, none uncorrectable) that are not among the
// groups the generator sent: what the receiver made up.
struct WrongGroups
{
    explicit WrongGroups(const std::vector<uint16_t>& sent) : m_sent(sent) {}

    void push(const RdsRawBlock& b)
    {
        static constexpr int Expected[4] = {0, 1, 2, 4};
        const size_t pos = m_current.size();
        if (b.uncorrectable || !(b.offset == Expected[pos] || (pos == 2 && b.offset == 3))) {
            m_current.clear();
            if (!b.uncorrectable && b.offset == 0)
                m_current.push_back(b.data);
            return;
        }
        m_current.push_back(b.data);
        if (m_current.size() < 4)
            return;
        ++groups;
        bool found = false;
        for (size_t g = 0; g + 4 <= m_sent.size() && !found; g += 4)
            found = std::equal(m_current.begin(), m_current.end(), m_sent.begin() + long(g));
        wrong += found ? 0 : 1;
        m_current.clear();
    }

    int groups = 0;
    int wrong = 0;

private:
    std::vector<uint16_t> m_sent;
    std::vector<uint16_t> m_current;
};
const int CarrierToNoise[] = {40, 30, 25, 20, 15, 12, 10};

struct Figures
{
    double snrDb = NAN;
    double separationDb = NAN;
    std::map<int, double> groupsPerSecond;
    std::map<int, bool> ps;
    double cpuMono = NAN, cpuStereo = NAN, cpuRds = NAN; // seconds per second of signal
};

double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Tone power against everything else in `channel`, after the first second.
void toneFit(const std::vector<float>& left, double hz, double* tonePower, double* restPower)
{
    const size_t first = std::min(left.size(), size_t(AudioRate));
    const size_t n = left.size() - first;
    double c = 0, s = 0;
    for (size_t i = 0; i < n; ++i) {
        const double ph = 2 * M_PI * hz * double(i) / AudioRate;
        c += left[first + i] * std::cos(ph);
        s += left[first + i] * std::sin(ph);
    }
    c *= 2.0 / double(n);
    s *= 2.0 / double(n);
    double rest = 0;
    for (size_t i = 0; i < n; ++i) {
        const double ph = 2 * M_PI * hz * double(i) / AudioRate;
        const double r = left[first + i] - c * std::cos(ph) - s * std::sin(ph);
        rest += r * r;
    }
    *tonePower = (c * c + s * s) / 2;
    *restPower = n ? rest / double(n) : 0;
}

void audioFigures(const std::vector<float>& left, const std::vector<float>& right, Figures* f)
{
    double tone = 0, rest = 0, leakTone = 0, leakRest = 0;
    toneFit(left, 1000, &tone, &rest);
    toneFit(right, 1000, &leakTone, &leakRest);
    f->snrDb = 10 * std::log10(tone / std::max(rest, 1e-20));
    f->separationDb = 10 * std::log10(tone / std::max(leakTone, 1e-20));
}

enum class Mode
{
    Mono,
    Stereo,
    StereoRds
};

// Runs our receiver over a cu8 recording; CPU seconds, cu8 conversion included.
double runOurs(const QByteArray& cu8, Mode mode, std::vector<float>* left, std::vector<float>* right,
               RdsGroups* groups, WrongGroups* wrong = nullptr)
{
    FmReceiver receiver(Rate);
    receiver.setOffset(Offset);
    receiver.setStereoAllowed(mode != Mode::Mono);
    receiver.setRdsEnabled(mode == Mode::StereoRds);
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
    const int total = cu8.size() / 2;
    for (int pos = 0; pos < total; pos += chunk) {
        const int n = std::min(chunk, total - pos);
        const uchar* p = reinterpret_cast<const uchar*>(cu8.constData()) + 2 * pos;
        for (int i = 0; i < n; ++i)
            samples[size_t(i)] = {(float(p[2 * i]) - 127.5f) / 127.5f,
                                  (float(p[2 * i + 1]) - 127.5f) / 127.5f};
        receiver.process(samples.data(), n);
    }
    return cpuSeconds() - start;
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
bool runTheirs(const QString& script, const QString& file, Mode mode, double seconds, const QString& dir,
               double* cpu, int* groups, QString* ps)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const char* modes[] = {"mono", "stereo", "stereo-rds"};
    p.start("python3",
            {script, "--file", file, "--rate", QString::number(Rate), "--offset", QString::number(Offset),
             "--mode", modes[int(mode)], "--left", dir + "/gr-left.f32", "--right", dir + "/gr-right.f32"});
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

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    double seconds = 8;
    QString dirPath;
    QString script;
    std::vector<int> carrierToNoise;
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == "--seconds")
            seconds = args[i + 1].toDouble();
        else if (args[i] == "--dir")
            dirPath = args[i + 1];
        else if (args[i] == "--gnuradio")
            script = args[i + 1];
        else if (args[i] == "--cn")
            for (const QString& cn : args[i + 1].split(','))
                carrierToNoise.push_back(cn.toInt());
    }
    QTemporaryDir temporary;
    if (dirPath.isEmpty())
        dirPath = temporary.path();
    QDir().mkpath(dirPath);

    Figures ours, theirs;
    std::printf("recordings: %.0f s at %.1f MS/s, station %.0f kHz off the centre, cu8\n", seconds,
                Rate / 1e6, Offset / 1e3);
    if (carrierToNoise.empty())
        carrierToNoise.assign(std::begin(CarrierToNoise), std::end(CarrierToNoise));
    for (int cn : carrierToNoise) {
        Recording rec;
        rec.rate = Rate;
        rec.seconds = seconds;
        rec.seed = uint32_t(cn);
        StationParams s;
        s.offsetHz = Offset;
        s.cnDb = cn;
        s.leftHz = 1000;
        s.leftAmp = 0.5;
        s.rightHz = 0;
        s.ps = Ps;
        s.rt = Rt;
        rec.stations.push_back(s);
        const QString path = dirPath + QString("/bench-cn%1.cu8").arg(cn);
        std::string error;
        if (!writeIq(path.toStdString(), IqFormat::Cu8, generateIq(rec), Rate, &error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        const QByteArray cu8 = file.readAll();

        std::vector<float> left, right;
        RdsGroups groups;
        WrongGroups wrong(RdsEncoder(s.pi, Ps, Rt).cycle());
        const double cpu = runOurs(cu8, Mode::StereoRds, cn == 40 ? &left : nullptr, &right, &groups, &wrong);
        ours.groupsPerSecond[cn] = groups.groups / seconds;
        ours.ps[cn] = groups.ps == Ps;
        if (cn == 40) {
            audioFigures(left, right, &ours);
            ours.cpuRds = cpu / seconds;
            ours.cpuStereo = runOurs(cu8, Mode::Stereo, nullptr, nullptr, nullptr) / seconds;
            ours.cpuMono = runOurs(cu8, Mode::Mono, nullptr, nullptr, nullptr) / seconds;
        }

        if (!script.isEmpty()) {
            double grCpu = NAN;
            int grGroups = 0;
            QString grPs;
            if (runTheirs(script, path, Mode::StereoRds, seconds, dirPath, &grCpu, &grGroups, &grPs)) {
                theirs.groupsPerSecond[cn] = grGroups / seconds;
                theirs.ps[cn] = grPs.trimmed() == QString(Ps).trimmed();
                if (cn == 40) {
                    theirs.cpuRds = grCpu / seconds;
                    audioFigures(readFloats(dirPath + "/gr-left.f32"), readFloats(dirPath + "/gr-right.f32"),
                                 &theirs);
                    int g = 0;
                    if (runTheirs(script, path, Mode::Stereo, seconds, dirPath, &grCpu, &g, &grPs))
                        theirs.cpuStereo = grCpu / seconds;
                    if (runTheirs(script, path, Mode::Mono, seconds, dirPath, &grCpu, &g, &grPs))
                        theirs.cpuMono = grCpu / seconds;
                }
            }
        }
        QFile::remove(path);
        std::printf("C/N %2d dB: groups/s ours %5.2f%s", cn, ours.groupsPerSecond[cn],
                    ours.ps[cn] ? " PS" : "   ");
        if (!script.isEmpty())
            std::printf("   GNU Radio %5.2f%s   ratio %s", theirs.groupsPerSecond[cn],
                        theirs.ps[cn] ? " PS" : "   ",
                        qPrintable(ratio(ours.groupsPerSecond[cn], theirs.groupsPerSecond[cn])));
        std::printf("   (sent %.2f; ours wrong: %d of %d)\n", 1187.5 / 104, wrong.wrong, wrong.groups);
        std::fflush(stdout);
    }
    auto line = [&](const char* what, double a, double b, const char* unit) {
        std::printf("%-28s ours %8.3f %-4s", what, a, unit);
        if (!script.isEmpty())
            std::printf("  GNU Radio %8.3f %-4s  ratio %s", b, unit, qPrintable(ratio(a, b)));
        std::printf("\n");
    };
    line("audio SNR, 1 kHz, C/N 40", ours.snrDb, theirs.snrDb, "dB");
    line("separation, L into R", ours.separationDb, theirs.separationDb, "dB");
    line("CPU s per s, mono", ours.cpuMono, theirs.cpuMono, "");
    line("CPU s per s, stereo", ours.cpuStereo, theirs.cpuStereo, "");
    line("CPU s per s, stereo + RDS", ours.cpuRds, theirs.cpuRds, "");
    std::printf("real-time factor, stereo + RDS: ours %.1f x", 1 / ours.cpuRds);
    if (!script.isEmpty())
        std::printf(", GNU Radio %.1f x", 1 / theirs.cpuRds);
    std::printf("\n");
    return 0;
}
