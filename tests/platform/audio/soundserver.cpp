// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/platform/audio/soundserver.h"

#include "tests/common/stallwatch.h"
#include "tests/common/testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <vector>

namespace {

// Everything this file places on disk (the socket, the server log, the tone files) lives under
// this directory. The socket path is built separately in address() and start(), so they agree only
// because both call this. Without XDG_RUNTIME_DIR it falls back to Qt's temp path.
QString runtimeDir()
{
    return qEnvironmentVariable("XDG_RUNTIME_DIR", QDir::tempPath());
}

// The check reaches whatever server PULSE_SERVER names, which the constructor sets. It counts as
// an answer only if pactl ends normally with exit code 0 within 5 s; a hang, a crash or an error
// all read as "not yet".
bool serverAnswers()
{
    QProcess info;
    info.start(QStringLiteral("pactl"), {QStringLiteral("info")});
    return info.waitForFinished(5000) && info.exitStatus() == QProcess::NormalExit && info.exitCode() == 0;
}

} // namespace

// The variable is set here rather than in start(), so this process and every child started after
// construction (pactl, pacat, parec) reach this server.
SoundServer::SoundServer(const QStringList& sinks) : m_sinks(sinks)
{
    QDir().mkpath(runtimeDir() + QStringLiteral("/sound"));
    qputenv("PULSE_SERVER", address().toUtf8());
}

SoundServer::~SoundServer()
{
    kill();
}

// This only checks that a pulseaudio executable is on PATH; it does not run it.
bool SoundServer::available()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty();
}

QString SoundServer::address() const
{
    return QStringLiteral("unix:") + runtimeDir() + QStringLiteral("/sound/native");
}

// The socket argument is the same path address() returns. Each sink is created at 48 kHz,
// float32le, two channels, the format TonePlayer and SinkRecorder also pass, so no conversion
// happens between them.
bool SoundServer::start()
{
    QStringList args{QStringLiteral("-n"),
                     QStringLiteral("--daemonize=no"),
                     QStringLiteral("--exit-idle-time=-1"),
                     QStringLiteral("--use-pid-file=no"),
                     QStringLiteral("-L"),
                     QStringLiteral("module-native-protocol-unix socket=%1/sound/native auth-anonymous=1")
                         .arg(runtimeDir())};
    for (const QString& sink : m_sinks) {
        args << QStringLiteral("-L")
             << QStringLiteral("module-null-sink sink_name=%1 rate=48000 format=float32le channels=2")
                    .arg(sink);
    }
    // Both channels append to one log, so output from earlier servers in the same directory stays
    // above it.
    m_process.setStandardOutputFile(runtimeDir() + QStringLiteral("/sound/server.log"), QIODevice::Append);
    m_process.setStandardErrorFile(runtimeDir() + QStringLiteral("/sound/server.log"), QIODevice::Append);
    m_process.start(QStringLiteral("pulseaudio"), args);
    if (!m_process.waitForStarted(10000))
        return false;
    QElapsedTimer timer;
    timer.start();
    // The server is polled every 100 ms for up to 20 s. If the process is no longer running, this
    // gives up at once instead of waiting out the timeout.
    while (timer.elapsed() < 20000) {
        if (m_process.state() != QProcess::Running)
            return false;
        if (serverAnswers())
            return true;
        QThread::msleep(100);
    }
    return false;
}

void SoundServer::kill()
{
    // This returns early when the server never started or is already gone, so the destructor is
    // harmless after a failed start().
    if (m_process.state() == QProcess::NotRunning)
        return;
    ::kill(pid_t(m_process.processId()), SIGKILL);
    m_process.waitForFinished(10000);
}

TonePlayer::TonePlayer(const QString& sink, double hz, double amplitude)
    : m_sink(sink), m_hz(hz), m_amplitude(amplitude)
{}

TonePlayer::~TonePlayer()
{
    m_process.kill();
    m_process.waitForFinished(5000);
}

bool TonePlayer::start()
{
    // Half a minute of the tone: longer than any test listens.
    const QString path = runtimeDir() + QStringLiteral("/tone-%1-%2.raw").arg(m_sink).arg(m_hz);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const int rate = 48000;
    // 30 s at 48000 Hz is 1,440,000 frames; two float channels make 11,520,000 bytes on disk.
    const int frames = rate * 30;
    std::vector<float> data(std::size_t(frames) * 2);
    for (int i = 0; i < frames; ++i)
        data[2 * i] = data[2 * i + 1] = float(m_amplitude * std::sin(2.0 * M_PI * m_hz * i / rate));
    file.write(reinterpret_cast<const char*>(data.data()), qint64(data.size() * sizeof(float)));
    file.close();
    m_process.start(QStringLiteral("pacat"),
                    {QStringLiteral("-d"), m_sink, QStringLiteral("--raw"),
                     QStringLiteral("--format=float32le"), QStringLiteral("--rate=48000"),
                     QStringLiteral("--channels=2"), path});
    // This reports only that pacat started, not that its sound has reached the sink yet.
    return m_process.waitForStarted(10000);
}

// True only on exit code 0. QProcess::execute gives negative codes when pactl cannot start or
// crashes, and those count as a refusal too.
bool addCardSource(const QString& name, const QString& master, int card)
{
    return QProcess::execute(QStringLiteral("pactl"),
                             {QStringLiteral("load-module"), QStringLiteral("module-remap-source"),
                              QStringLiteral("source_name=%1").arg(name),
                              QStringLiteral("master=%1").arg(master),
                              QStringLiteral("source_properties=alsa.card=%1").arg(card)}) == 0;
}

SinkRecorder::SinkRecorder(const QString& sink) : m_sink(sink)
{
    // m_data grows only when Qt delivers readyReadStandardOutput, so bytes arrive only while
    // events are being processed.
    QObject::connect(&m_process, &QProcess::readyReadStandardOutput, [this] { take(); });
}

SinkRecorder::~SinkRecorder()
{
    m_process.kill();
    m_process.waitForFinished(5000);
}

bool SinkRecorder::start()
{
    // Kept separate so parec's messages on stderr never mix into the sample bytes.
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.start(QStringLiteral("parec"),
                    {QStringLiteral("-d"), m_sink + QStringLiteral(".monitor"), QStringLiteral("--raw"),
                     QStringLiteral("--format=float32le"), QStringLiteral("--rate=%1").arg(Rate),
                     QStringLiteral("--channels=2"), QStringLiteral("--latency-msec=20")});
    if (!m_process.waitForStarted(10000))
        return false;
    // A fresh null sink first plays out a long block before it runs at the
    // low latency its clients ask for: wait until sound flows steadily.
    return !record(0.1, 0.0).isEmpty();
}

void SinkRecorder::take()
{
    m_data += m_process.readAllStandardOutput();
}

QVector<float> SinkRecorder::record(double seconds, double settleSeconds)
{
    // Each frame is 8 bytes. For seconds = 0.5 and settleSeconds = 0.25: settleBytes = 12000 × 8 =
    // 96000, wanted = 24000 × 8 = 192000, and each wait may take 750 + 15000 ms.
    const qsizetype frameBytes = 2 * sizeof(float);
    const qsizetype settleBytes = qsizetype(settleSeconds * Rate) * frameBytes;
    const qsizetype wanted = qsizetype(seconds * Rate) * frameBytes;
    // A null sink's monitor records in real time, so waiting for the bytes
    // waits for the sound to be played; the timeout only catches a stall.
    const int timeoutMs = int((seconds + settleSeconds) * 1000) + 15000;
    // Bytes from before the call are discarded, so the settle wait counts only new sound. With
    // settleSeconds 0, this wait passes at once.
    m_data.clear();
    if (!testsupport::waitFor([&] { return m_data.size() >= settleBytes; }, timeoutMs))
        return {};
    // This clears again, so the bytes that arrived beyond settleBytes are dropped as well.
    m_data.clear();
    if (!testsupport::waitFor([&] { return m_data.size() >= wanted; }, timeoutMs))
        return {};
    // Even float indices are the left channel. Bytes past `wanted` are discarded afterwards, so
    // the next call starts fresh.
    QVector<float> left(int(seconds * Rate));
    const float* frames = reinterpret_cast<const float*>(m_data.constData());
    for (int i = 0; i < left.size(); ++i)
        left[i] = frames[2 * i];
    m_data.clear();
    return left;
}

namespace sound {

// RMS in dB relative to 1.0. A sine of amplitude 0.5 has RMS 0.354, about -9 dB. An empty input,
// or an RMS at or below 1e-10, returns the -200 floor.
double levelDb(const QVector<float>& samples)
{
    if (samples.isEmpty())
        return -200.0;
    double sum = 0.0;
    for (float s : samples)
        sum += double(s) * s;
    const double rms = std::sqrt(sum / samples.size());
    return rms > 1e-10 ? 20.0 * std::log10(rms) : -200.0;
}

double toneShare(const QVector<float>& samples, double hz)
{
    // Goertzel at `hz`: a pure tone of any amplitude gives 1.
    const double w = 2.0 * M_PI * hz / SinkRecorder::Rate;
    const double coeff = 2.0 * std::cos(w);
    double s1 = 0.0;
    double s2 = 0.0;
    double energy = 0.0;
    for (float x : samples) {
        const double s0 = x + coeff * s1 - s2;
        s2 = s1;
        s1 = s0;
        energy += double(x) * x;
    }
    // This is the squared magnitude at `hz`. For a sine of amplitude A over N samples, it is about
    // (A·N/2)², while energy is about N·A²/2, so the ratio is about 1. With 2400 samples at 1000
    // Hz, that is exactly 50 cycles.
    const double power = s1 * s1 + s2 * s2 - coeff * s1 * s2;
    if (energy <= 0.0)
        return 0.0;
    return 2.0 * power / (double(samples.size()) * energy);
}

namespace {

// 48000 / 20 = 2400 frames, 50 ms per window.
constexpr int WindowFrames = SinkRecorder::Rate / 20;

// The vector is taken by value, so sorting leaves the caller's copy alone. With an even count this
// picks the upper middle value. Empty input gives 0.
double median(QVector<double> values)
{
    if (values.isEmpty())
        return 0.0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

template <typename Measure> QVector<double> perWindow(const QVector<float>& samples, Measure measure)
{
    QVector<double> values;
    // A trailing partial window is dropped: 0.5 s gives 10 windows, and 0.3 s gives 6.
    for (int start = 0; start + WindowFrames <= samples.size(); start += WindowFrames)
        values.append(measure(samples.mid(start, WindowFrames)));
    return values;
}

} // namespace

double typicalLevelDb(const QVector<float>& samples)
{
    // Shorter than one window, the median of nothing would be 0 dB, which reads as full loudness;
    // -200 reads as silence instead.
    if (samples.size() < WindowFrames)
        return -200.0;
    return median(perWindow(samples, [](const QVector<float>& w) { return levelDb(w); }));
}

// With no full window, or an empty `hz` list, the result is 0.
double typicalToneShare(const QVector<float>& samples, const QList<double>& hz)
{
    return median(perWindow(samples, [&](const QVector<float>& w) {
        double best = 0.0;
        for (double f : hz)
            best = std::max(best, toneShare(w, f));
        return best;
    }));
}

} // namespace sound

SinkRecorder::Take SinkRecorder::recordTake(double seconds, double settleSeconds,
                                            const std::function<bool(const QVector<float>&)>& holds,
                                            qint64 stallLimitMs)
{
    Take t;
    t.stallLimitMs = stallLimitMs;
    // After the second failed take the loop ends anyway. The Take then holds the second attempt's
    // values, which stalled() inspects.
    for (int attempt = 0; attempt < 2; ++attempt) {
        testsupport::StallWatch watch;
        t.heard = record(seconds, settleSeconds);
        t.stallMs = watch.longestMs();
        t.held = holds(t.heard);
        if (t.held || t.stallMs <= stallLimitMs)
            break;
        qInfo("the machine stopped for %lld ms during the take: taken again", t.stallMs);
    }
    return t;
}
