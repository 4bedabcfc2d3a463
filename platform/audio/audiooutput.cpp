// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/audiooutput.h"

#include "platform/audio/audiolog.h"
#include "platform/audio/soundrequests.h"

#include <algorithm>
#include <chrono>

namespace {

// The least gap between two log lines of the same kind, so a steady stream of drops or underruns
// logs about once a second.
constexpr int ReportIntervalMs = 1000;

qint64 nowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Rounds down, for example 200 ms at 48000 Hz gives 9600 frames; the product is taken in 64 bits
// so large inputs do not overflow.
int framesFor(int milliseconds, int rate)
{
    return int(qint64(rate) * milliseconds / 1000);
}

// True at most once per ReportIntervalMs for one `last` stamp.
bool reportDue(std::atomic<qint64>& last)
{
    const qint64 now = nowMs();
    qint64 before = last.load();
    // The swap succeeds only if `last` still holds the stamp read above, so when two threads see
    // the interval pass together, only one of them reports.
    return now - before >= ReportIntervalMs && last.compare_exchange_strong(before, now);
}

} // namespace

AudioOutput::AudioOutput()
    : m_buffer(framesFor(BufferMilliseconds, MaxRate)), m_stream(PulseStream::Direction::Playback, "FM Radio")
{
    // At DefaultRate the limit is 9600 frames and the default 100 ms target is 4800 frames.
    m_buffer.configure(DefaultRate, framesFor(BufferMilliseconds, DefaultRate),
                       framesFor(m_targetMs.load(), DefaultRate));
    m_stream.setPrepare([this] { m_buffer.prepare(); });
    m_stream.setFill([this](float* samples, int frames) { fill(samples, frames); });
    m_stream.setChooser([this](const QList<PulseDevice>& sinks) -> std::optional<OutputChoice> {
        // m_path is read each time the stream chooses, so setPath() followed by chooseAgain()
        // picks the new path.
        return chooseOutput(sinks, m_path.load());
    });
    m_stream.setRequestHandler([](bool pause) { emit SoundRequests::instance().pauseRequested(pause); });
    // The stream reports its sink's port changes here; portChanged() then updates m_path from the
    // port's kind.
    m_stream.setPortHandler([this](const PulseDevice& sink) { portChanged(sink); });
}

AudioOutput::~AudioOutput() = default;

void AudioOutput::start()
{
    if (!m_stream.isStarted())
        m_buffer.clear(); // the output thread does not run before the stream starts
    m_stream.start(m_rate.load());
}

void AudioOutput::stop()
{
    m_stream.stop();
    // The stream is stopped before the buffer is emptied, so no fill() can run during the clear; a
    // later start primes from silence.
    m_buffer.clear();
}

void AudioOutput::setTargetMilliseconds(int ms)
{
    std::lock_guard<std::mutex> lock(m_rateMutex);
    // For example, 5 becomes 20 and 500 becomes 200. The mutex stops a rate change in write() from
    // configuring the buffer with a mix of old and new values; configure() also empties the
    // buffer.
    m_targetMs = std::clamp(ms, MinTargetMilliseconds, BufferMilliseconds);
    const int rate = m_rate.load();
    m_buffer.configure(rate, framesFor(BufferMilliseconds, rate), framesFor(m_targetMs.load(), rate));
}

void AudioOutput::flush()
{
    m_buffer.clear();
}

void AudioOutput::setVolume(int level)
{
    m_volume.setLevel(level);
    updatePause();
}

void AudioOutput::setMuted(bool muted)
{
    m_volume.setMuted(muted);
    updatePause();
}

void AudioOutput::updatePause()
{
    // Level 0 counts as silent, just like mute.
    const bool pause = m_volume.isMuted() || m_volume.level() == 0;
    if (pause == m_stream.isPaused())
        return;
    if (!pause)
        m_buffer.clear(); // what was written before the pause is stale
    m_stream.setPaused(pause);
}

// On the stream's thread, within its chooser run: the path is the port's
// before the chooser looks at it, so the stream stays where the server put it.
void AudioOutput::portChanged(const PulseDevice& sink)
{
    const std::optional<AudioPath> path = pathOfPort(sink);
    if (!path || m_path.exchange(*path) == *path)
        return;
    qCInfo(lcAudio, "the sound server switched %s to port %s", sink.name.constData(),
           sink.activePort.constData());
    emit SoundRequests::instance().pathFollowed(*path == AudioPath::Loudspeaker);
}

void AudioOutput::setPath(AudioPath path)
{
    // exchange() returns the old path, so the stream runs its chooser again only on a real change.
    if (m_path.exchange(path) != path)
        m_stream.chooseAgain();
}

void AudioOutput::setGenerator(Generator generator, int sampleRate)
{
    const bool wasStarted = m_stream.isStarted();
    // m_generator is read on the output thread without a lock, so it is only replaced while the
    // stream is stopped.
    if (wasStarted)
        m_stream.stop();
    m_generator = std::move(generator);
    m_hasGenerator = bool(m_generator);
    // Only a non-empty generator sets the rate, so clearing the generator keeps its last rate for
    // written samples.
    if (m_generator)
        m_rate = std::clamp(sampleRate, 1, MaxRate);
    if (wasStarted)
        start();
}

int AudioOutput::write(const float* interleavedStereo, int frames, int sampleRate)
{
    // Samples written while a generator plays, while stopped or while paused are turned away here
    // and are not counted as drops.
    if (frames <= 0 || sampleRate <= 0 || sampleRate > MaxRate || m_hasGenerator.load() ||
        !m_stream.isStarted() || m_stream.isPaused())
        return 0;
    // The unlocked check keeps the mutex off the path while the rate is steady; it is checked
    // again under the lock so that two writers switching to the same new rate configure only once.
    if (sampleRate != m_rate.load()) {
        std::lock_guard<std::mutex> lock(m_rateMutex);
        if (sampleRate != m_rate.load()) {
            m_rate = sampleRate;
            m_buffer.configure(sampleRate, framesFor(BufferMilliseconds, sampleRate),
                               framesFor(m_targetMs.load(), sampleRate));
            // configure() has emptied the buffer, and the stream is restarted at the new rate.
            m_stream.start(sampleRate);
        }
    }
    // With no device nothing drains the buffer: what comes now is not late,
    // it has nowhere to go.
    if (!m_stream.isStreaming())
        return 0;
    const int queued = m_buffer.write(interleavedStereo, frames);
    // Frames the full buffer refused are counted as dropped.
    if (queued < frames)
        reportDrops(frames - queued);
    return queued;
}

int AudioOutput::write(const qint16* interleavedStereo, int frames, int sampleRate)
{
    constexpr int Chunk = 1024;
    // 1024 stereo frames of floats on the stack, 8 KiB.
    float converted[Chunk * 2];
    int queued = 0;
    for (int done = 0; done < frames; done += Chunk) {
        const int n = std::min(Chunk, frames - done);
        const qint16* in = interleavedStereo + 2 * done;
        for (int i = 0; i < 2 * n; ++i)
            converted[i] = in[i] * (1.0f / 32768.0f);
        // A chunk the float overload refuses adds 0; with frames at 0 or below the loop never runs
        // and 0 is returned.
        queued += write(converted, n, sampleRate);
    }
    return queued;
}

void AudioOutput::reportDrops(int frames)
{
    m_dropped += quint64(frames);
    if (!reportDue(m_lastDropReport))
        return;
    const quint64 total = m_dropped.load();
    // exchange() stores the running total and returns the total from the last report, so each line
    // gives the frames dropped since then.
    qCInfo(lcAudio, "sound output buffer full: %llu frames dropped", total - m_reportedDrops.exchange(total));
}

void AudioOutput::fill(float* interleavedStereo, int frames)
{
    const int rate = m_rate.load();
    if (m_generator) {
        m_generator(interleavedStereo, frames);
    } else if (!m_buffer.read(interleavedStereo, frames)) {
        ++m_underruns;
        if (reportDue(m_lastUnderrunReport)) {
            const quint64 total = m_underruns.load();
            qCInfo(lcAudio, "sound output ran dry %llu times", total - m_reportedUnderruns.exchange(total));
        }
    }
    // Volume and mute apply to generated and buffered sound alike; the rate is passed along with
    // them.
    m_volume.apply(interleavedStereo, frames, rate);
}
