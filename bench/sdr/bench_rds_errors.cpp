// SPDX-License-Identifier: GPL-3.0-or-later
// Counts the RDS groups the software receiver delivers from long generated
// recordings and how many of them were never sent, at a few C/N: enough
// groups to tell one wrong group in a thousand. The signal comes in
// recordings of --chunk seconds (each with its own noise, the receiver
// starting afresh on each) until --groups groups came through or
// --max-seconds of signal went by.
//
//   fmradio-rds-errors-bench [--rate R] [--cn 12,15,20] [--groups N] [--chunk S] [--max-seconds S]
//                            [--equaliser auto|on|off]
#include "dsp/fmreceiver.h"

#include "cputime.h"
#include "iqgenerator.h"
#include "rdsencoder.h"
#include "wronggroups.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr double Offset = -400000;
const char* const Ps = "BENCH FM";
const char* const Rt = "Benchmark recording";

// Eight bits as a dongle delivers them.
float quantised(float v)
{
    return (std::round(std::clamp(v, -1.0f, 1.0f) * 127.5f + 127.5f) - 127.5f) / 127.5f;
}

struct Count
{
    double seconds = 0;
    double cpu = 0;
    int groups = 0;
    int wrong = 0;
    // Calls of process() after which the echo equaliser was at work.
    long calls = 0;
    long equalised = 0;
};

void runChunk(double rate, int cn, double seconds, uint32_t seed, FmReceiver::Equaliser equaliser,
              Count* count)
{
    Recording rec;
    rec.rate = rate;
    rec.seconds = seconds;
    rec.seed = seed;
    StationParams s;
    s.offsetHz = Offset;
    s.cnDb = cn;
    s.ps = Ps;
    s.rt = Rt;
    rec.stations.push_back(s);
    std::vector<std::complex<float>> iq = generateIq(rec);
    for (auto& v : iq)
        v = {quantised(v.real()), quantised(v.imag())};

    WrongGroups wrong(RdsEncoder(s.pi, Ps, Rt).cycle());
    FmReceiver receiver(rate);
    receiver.setOffset(Offset);
    receiver.setEqualiser(equaliser);
    receiver.setBlockSink([&](const RdsRawBlock& b) { wrong.push(b); });
    const double start = cpuSeconds();
    constexpr size_t Chunk = 49152;
    for (size_t pos = 0; pos < iq.size(); pos += Chunk) {
        receiver.process(iq.data() + pos, int(std::min(Chunk, iq.size() - pos)));
        ++count->calls;
        count->equalised += receiver.equaliserActive() ? 1 : 0;
    }
    count->cpu += cpuSeconds() - start;
    count->seconds += seconds;
    count->groups += wrong.groups;
    count->wrong += wrong.wrong;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    double rate = 1200000;
    double chunk = 30;
    double maxSeconds = 600;
    int wanted = 1000;
    FmReceiver::Equaliser equaliser = FmReceiver::Equaliser::Auto;
    std::vector<int> carrierToNoise;
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == "--rate")
            rate = args[i + 1].toDouble();
        else if (args[i] == "--chunk")
            chunk = args[i + 1].toDouble();
        else if (args[i] == "--max-seconds")
            maxSeconds = args[i + 1].toDouble();
        else if (args[i] == "--equaliser")
            equaliser = args[i + 1] == "on"    ? FmReceiver::Equaliser::On
                        : args[i + 1] == "off" ? FmReceiver::Equaliser::Off
                                               : FmReceiver::Equaliser::Auto;
        else if (args[i] == "--groups")
            wanted = args[i + 1].toInt();
        else if (args[i] == "--cn")
            for (const QString& cn : args[i + 1].split(','))
                carrierToNoise.push_back(cn.toInt());
    }
    if (carrierToNoise.empty())
        carrierToNoise = {12, 15, 20};
    std::printf("recordings of %.0f s at %.2f MS/s, cu8, RDS sent %.2f groups/s\n", chunk, rate / 1e6,
                1187.5 / 104);
    std::printf("%-6s %9s %9s %8s %11s %9s %10s\n", "C/N", "seconds", "groups", "wrong", "groups/s", "cpu/s",
                "equalised");
    for (int cn : carrierToNoise) {
        Count count;
        for (uint32_t seed = 1; count.groups < wanted && count.seconds < maxSeconds; ++seed)
            runChunk(rate, cn, chunk, uint32_t(cn) * 1000 + seed, equaliser, &count);
        std::printf("%-6s %9.0f %9d %8d %11.2f %9.4f %9.0f%%\n", qPrintable(QString("%1 dB").arg(cn)),
                    count.seconds, count.groups, count.wrong, count.groups / count.seconds,
                    count.cpu / count.seconds,
                    100.0 * double(count.equalised) / double(std::max(count.calls, 1L)));
        std::fflush(stdout);
    }
    return 0;
}
