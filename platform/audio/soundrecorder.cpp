// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/soundrecorder.h"

#include "platform/audio/audiolog.h"

#include <QFile>

#include <cerrno>
#include <chrono>
#include <sys/statvfs.h>

namespace {
// The recorder's thread wakes for this much sound, or after WakeMs.
constexpr int ChunkFrames = SoundRecorder::SampleRate / 10;
// ChunkFrames is 48000 / 10 = 4800 frames, a tenth of a second of sound. The 250 ms timeout makes
// the loop report drops and check the disk even when take() has stopped bringing sound.
constexpr auto WakeMs = std::chrono::milliseconds(250);
} // namespace

// 48000 / 1000 * 4000 = 48 * 4000 = 192000 frames fit the queue. The division is exact only
// because the rate is a whole multiple of 1000.
SoundRecorder::SoundRecorder() : m_queue(SampleRate / 1000 * QueueMilliseconds)
{}

SoundRecorder::~SoundRecorder()
{
    // A std::thread destroyed while still joinable ends the program, so the thread is stopped and
    // joined before the members go.
    stop();
    if (m_thread.joinable())
        m_thread.join();
}

bool SoundRecorder::start(const QString& path, SoundFileWriter::Format format,
                          const SoundFileWriter::Tags& tags, QString* why)
{
    if (m_accepting.load()) {
        if (why)
            *why = QStringLiteral("a recording is running already");
        return false;
    }
    // A thread that ended by itself (disk full, failed write) is still joinable. Assigning a new
    // thread to m_thread before joining it would end the program.
    if (m_thread.joinable())
        m_thread.join(); // a recording that ended by itself
    // The writer is opened here, on the caller's thread, before the recorder's thread exists. From
    // then on only that thread touches it.
    if (!m_writer.open(path, format, SampleRate, tags, why))
        return false;
    m_path = path;
    m_queue.clear();
    m_written = 0;
    m_dropped = 0;
    m_reportedDrops = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A stop() from an earlier recording, or one made while idle, left the flag true. Without
        // this reset the new thread would end at once.
        m_stopRequested = false;
    }
    // Set only after the file is open, so take() queues nothing for a file that could not be made.
    m_accepting = true;
    m_thread = std::thread([this] { run(); });
    qCInfo(lcAudio) << "recording to" << path;
    return true;
}

void SoundRecorder::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Setting the flag under the mutex means the wait in run() cannot check it and then sleep
        // past it.
        m_stopRequested = true;
    }
    m_wake.notify_one();
    if (m_thread.joinable())
        m_thread.join();
}

void SoundRecorder::take(const float* interleavedStereo, int frames, int sampleRate)
{
    // Relaxed load: take() is only gated by the flag and orders nothing else on it.
    if (!m_accepting.load(std::memory_order_relaxed) || frames <= 0)
        return;
    // Nothing is resampled. A whole call at another rate is counted as dropped.
    if (sampleRate != SampleRate) {
        m_dropped += quint64(frames);
        return;
    }
    const int before = m_queue.queuedFrames();
    const int taken = m_queue.write(interleavedStereo, frames);
    if (taken < frames)
        m_dropped += quint64(frames - taken);
    // Only the call that lifts the queue across a chunk wakes the thread, e.g. 4000 queued plus
    // 1024 taken gives 5024 ≥ 4800. Later calls do not notify again, and a missed notify is made
    // up for by the 250 ms timeout.
    if (before < ChunkFrames && before + taken >= ChunkFrames)
        m_wake.notify_one();
}

// Writes in pieces of at most one chunk. With all false it leaves less than a chunk queued, e.g.
// 10000 queued gives 4800 + 4800 written and 400 left. With all true it empties the queue.
bool SoundRecorder::drain(std::vector<float>& buffer, bool all)
{
    const int frames = int(buffer.size() / 2);
    for (;;) {
        const int queued = m_queue.queuedFrames();
        if (queued == 0 || (!all && queued < ChunkFrames))
            return true;
        const int got = m_queue.read(buffer.data(), frames);
        // On failure the rest stays queued. run() then clears it.
        if (!m_writer.write(buffer.data(), got))
            return false;
        m_written = m_writer.framesWritten();
    }
}

bool SoundRecorder::diskAlmostFull() const
{
    struct statvfs fs
    {
    };
    // statvfs of the file's own path measures the filesystem the file is on.
    if (::statvfs(QFile::encodeName(m_path).constData(), &fs) != 0)
        return false; // a failing write says what is wrong
    // f_bavail counts the blocks an unprivileged user may still use, times the fragment size in
    // bytes. Below 262144 bytes the recording ends.
    return qint64(fs.f_bavail) * qint64(fs.f_frsize) < ReserveBytes;
}

void SoundRecorder::run()
{
    // One chunk of interleaved stereo: 4800 * 2 = 9600 floats.
    std::vector<float> buffer(std::size_t(ChunkFrames) * 2);
    End end = End::Stopped;
    QString detail;
    for (;;) {
        bool stopping = false;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait_for(lock, WakeMs,
                            [this] { return m_stopRequested || m_queue.queuedFrames() >= ChunkFrames; });
            stopping = m_stopRequested;
        }
        // When stopping, everything still queued is written before the file is closed.
        if (!drain(buffer, stopping)) {
            end = m_writer.failure() == ENOSPC ? End::DiskFull : End::Failed;
            detail = m_writer.why();
            break;
        }
        // Only the drops since the last report are logged; the total comes from m_dropped.
        const quint64 dropped = m_dropped.load();
        if (dropped != m_reportedDrops.load()) {
            qCWarning(lcAudio) << "recording: dropped" << dropped - m_reportedDrops.load()
                               << "frames the encoder could not take in time (" << dropped << "in all)";
            m_reportedDrops = dropped;
        }
        if (stopping)
            break;
        // Checked only while running, after the chunk is written, so a stop never ends as
        // DiskFull.
        if (diskAlmostFull()) {
            end = End::DiskFull;
            detail = QStringLiteral("less than %1 KiB left on the disk").arg(ReserveBytes / 1024);
            qCWarning(lcAudio) << "recording:" << detail;
            break;
        }
    }
    // take() stops queueing first. Sound left unwritten after a failure is then thrown away.
    m_accepting = false;
    m_queue.clear();
    // A close failure only replaces the reason when the recording was merely stopped. That way an
    // earlier disk-full or write failure stays the reported cause.
    if (!m_writer.close() && end == End::Stopped) {
        end = m_writer.failure() == ENOSPC ? End::DiskFull : End::Failed;
        detail = m_writer.why();
    }
    m_written = m_writer.framesWritten();
    qCInfo(lcAudio) << "recording ended:" << m_path << m_written.load() << "frames," << m_dropped.load()
                    << "dropped";
    // The handler is called only for recordings that ended by themselves. It runs on the
    // recorder's thread.
    if (end != End::Stopped && m_onEnd)
        m_onEnd(end, detail);
}
