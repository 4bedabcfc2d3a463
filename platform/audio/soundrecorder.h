// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/audio/audioring.h"
#include "platform/audio/samplesink.h"
#include "platform/audio/soundfilewriter.h"

#include <QString>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// Records a receiver's sound into a file. The receiver hands its samples to
// take() on its own thread (see SampleSink); they wait in a bounded queue of
// QueueMilliseconds, and a thread of the recorder's own encodes them, so the
// receiver and the sound output never wait for the encoder or the disk. What
// does not fit the queue is dropped, counted and logged.
//
// The recording ends when stop() is called, or by itself when the disk is
// about to fill (less than ReserveBytes left) or a write fails; then the
// end handler is called on the recorder's thread with the reason. Either
// way the file is finished, or cut back to its last whole write, and stays
// playable.
class SoundRecorder : public SampleSink
{
public:
    static constexpr int SampleRate = 48000;
    static constexpr int QueueMilliseconds = 4000;
    static constexpr qint64 ReserveBytes = 256 * 1024;

    enum class End
    {
        Stopped,  // stop() was called
        DiskFull, // the disk is full, or about to be
        Failed    // writing failed otherwise
    };
    // On the recorder's thread; `detail` is a one-line reason for a failure.
    using EndHandler = std::function<void(End end, const QString& detail)>;

    SoundRecorder();
    ~SoundRecorder() override;
    SoundRecorder(const SoundRecorder&) = delete;
    SoundRecorder& operator=(const SoundRecorder&) = delete;

    void setEndHandler(EndHandler handler) { m_onEnd = std::move(handler); }

    // Makes the file and starts taking samples; false with a one-line
    // reason (recording already, the file cannot be made).
    bool start(const QString& path, SoundFileWriter::Format format, const SoundFileWriter::Tags& tags,
               QString* why);
    // Writes what is queued, finishes the file and waits for that. Does
    // nothing when not recording.
    void stop();
    bool isRecording() const { return m_accepting.load(); }

    // Any thread, never waits. Samples at a rate other than SampleRate are
    // dropped (counted).
    void take(const float* interleavedStereo, int frames, int sampleRate) override;

    // Of the recording now, or the last one.
    qint64 framesWritten() const { return m_written.load(); }
    quint64 framesDropped() const { return m_dropped.load(); }
    QString path() const { return m_path; }

private:
    void run();
    bool drain(std::vector<float>& buffer, bool all);
    bool diskAlmostFull() const;
    void finish(End end, const QString& detail);

    AudioRing m_queue;
    SoundFileWriter m_writer; // the recorder's thread only, while it runs
    QString m_path;
    EndHandler m_onEnd;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopRequested = false; // under m_mutex
    std::atomic<bool> m_accepting{false};
    std::atomic<qint64> m_written{0};
    std::atomic<quint64> m_dropped{0};
    std::atomic<quint64> m_reportedDrops{0};
};
