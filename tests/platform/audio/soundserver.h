// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

// A private PulseAudio server for one test program: a socket in the test's
// XDG_RUNTIME_DIR, one null sink per name given, nothing else loaded. The
// test process and its children reach it through PULSE_SERVER.
class SoundServer
{
public:
    explicit SoundServer(const QStringList& sinks = {QStringLiteral("speaker"),
                                                     QStringLiteral("headphones")});
    ~SoundServer();

    // The pulseaudio program is installed. scripts/install-deps.sh leaves it
    // out on a desktop that plays through PipeWire, where the sound tests are
    // skipped; a clean machine always has it.
    static bool available();

    // Starts the server and waits until it answers; false after a timeout.
    bool start();
    // SIGKILL: the server goes away without a word to its clients.
    void kill();
    bool isRunning() const { return m_process.state() == QProcess::Running; }
    QString address() const;

private:
    QStringList m_sinks;
    QProcess m_process;
};

// Records what a sink plays, from its monitor, with parec: stereo float at
// Rate, the left channel kept.
class SinkRecorder
{
public:
    static constexpr int Rate = 48000;

    explicit SinkRecorder(const QString& sink);
    ~SinkRecorder();
    // Starts recording; returns once sound flows.
    bool start();
    // Lets `settleSeconds` of sound pass (what was already on its way), then
    // returns the next `seconds` of it; empty after a timeout.
    QVector<float> record(double seconds, double settleSeconds = 0.25);

    // A recording, and the longest time the machine stopped while it was
    // made (see testsupport::StallWatch).
    struct Take
    {
        QVector<float> heard;
        bool held = false; // whether it passed the caller's check
        qint64 stallMs = 0;
        qint64 stallLimitMs = 0;
    };
    // A machine that stops for longer than a player's margin breaks it, the
    // sound server's own streams too, and tells nothing of the player; this
    // one suits a player that keeps about 100 ms.
    static constexpr qint64 StallLimitMs = 30;
    // Records as record() does until a take passes `holds`, or fails while
    // the machine stopped for no more than `stallLimitMs` (the player's own
    // fault); two takes at most. A take that fails while the machine
    // stopped longer is taken again.
    Take recordTake(double seconds, double settleSeconds,
                    const std::function<bool(const QVector<float>&)>& holds,
                    qint64 stallLimitMs = StallLimitMs);
    // Whether a take that failed tells nothing: the machine stopped in each.
    static bool stalled(const Take& take) { return !take.held && take.stallMs > take.stallLimitMs; }

private:
    void take();

    QString m_sink;
    QProcess m_process;
    QByteArray m_data;
};

// Plays a steady sine tone into a sink with pacat (a file of it looped
// for as long as a test needs), as a receiver's capture device would
// deliver its sound.
class TonePlayer
{
public:
    TonePlayer(const QString& sink, double hz, double amplitude);
    ~TonePlayer();
    bool start();

private:
    QString m_sink;
    double m_hz;
    double m_amplitude;
    QProcess m_process;
};

// Adds a source that records `master` and carries the ALSA card number
// `card` among its properties, as the server shows a sound card's capture
// device; false when the server refused it.
bool addCardSource(const QString& name, const QString& master, int card);

namespace sound {

// Level in dB below full scale; -200 for silence.
double levelDb(const QVector<float>& samples);
// The share of the samples' power at `hz` (1.0: a pure tone there).
double toneShare(const QVector<float>& samples, double hz);

// The same, as the median over windows of 50 ms: a glitch of a loaded
// machine (a gap, a late block) spoils a few windows, not the measurement.
double typicalLevelDb(const QVector<float>& samples);
// For each window the best share of the tones given.
double typicalToneShare(const QVector<float>& samples, const QList<double>& hz);

} // namespace sound
