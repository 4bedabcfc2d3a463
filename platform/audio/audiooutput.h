// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/audio/clockedbuffer.h"
#include "platform/audio/outputchoice.h"
#include "platform/audio/pulsestream.h"
#include "platform/audio/softwarevolume.h"

#include <QByteArray>
#include <QtGlobal>

#include <atomic>
#include <functional>
#include <mutex>

// The radio's sound output. Takes interleaved stereo PCM at any rate from any
// thread and plays it on the sound server, on the loudspeaker's or the
// headset's output device, with the radio's volume and mute applied in
// software. Samples wait in a buffer of BufferMilliseconds that the output
// thread pulls from by its own clock, resampling them so the buffer stays at
// its target (TargetMilliseconds unless set) whatever the source's clock
// (ClockedBuffer); when it is full all the same, new samples are dropped. Without a
// sound server the radio stays silent and the output connects by itself once
// one is there (see PulseStream).
//
// Muted or at level 0 the output fades out and its stream is corked: nothing
// wakes for it until it plays again, and the server may suspend the device.
// Samples written meanwhile are dropped without a word. The server's pause
// requests and the ports it switches to by itself go to SoundRequests.
class AudioOutput
{
public:
    static constexpr int BufferMilliseconds = 200;
    // The fill the output holds; after the buffer ran dry, playing waits
    // until this much is queued.
    static constexpr int TargetMilliseconds = 100;
    // The least target: a source writing in blocks of a few milliseconds.
    static constexpr int MinTargetMilliseconds = 20;
    static constexpr int DefaultRate = 48000;
    static constexpr int MaxRate = 192000;

    // Makes samples on the output thread, in place of the buffer.
    using Generator = std::function<void(float* interleavedStereo, int frames)>;

    AudioOutput();
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // Any thread. Returns the frames queued: fewer than given when the buffer
    // is full, 0 while the output is stopped or has no device. Samples at a
    // new rate reopen the output at that rate.
    int write(const float* interleavedStereo, int frames, int sampleRate);
    int write(const qint16* interleavedStereo, int frames, int sampleRate);

    // A generator plays instead of written samples; an empty one ends that.
    void setGenerator(Generator generator, int sampleRate);

    void start();
    void stop();
    // Any thread: the fill to hold, from MinTargetMilliseconds to
    // BufferMilliseconds; a source that writes often and evenly needs less
    // than TargetMilliseconds and is heard that much sooner. Drops what waits.
    void setTargetMilliseconds(int ms);
    int targetMilliseconds() const { return m_targetMs.load(); }
    // Any thread: drops the samples waiting to be played (the stream's own
    // buffer on the server plays out); playing starts again once the target
    // is queued anew.
    void flush();
    // For a source that writes often and evenly: the server holds less and
    // asks in smaller steps (see PulseStream::setPlaybackBuffer); from the
    // next start().
    void setStreamBuffer(int latencyMs, int requestMs) { m_stream.setPlaybackBuffer(latencyMs, requestMs); }
    bool isStarted() const { return m_stream.isStarted(); }
    // Playing on a device of a sound server right now.
    bool isPlaying() const { return m_stream.isStreaming(); }
    QByteArray deviceName() const { return m_stream.deviceName(); }

    // 0 to 7, see SoftwareVolume.
    void setVolume(int level);
    int volume() const { return m_volume.level(); }
    void setMuted(bool muted);
    bool isMuted() const { return m_volume.isMuted(); }
    // Silent (muted or at level 0), the stream corked once the fade is heard.
    bool isPaused() const { return m_stream.isPaused(); }
    bool isCorked() const { return m_stream.isCorked(); }

    void setPath(AudioPath path);
    AudioPath path() const { return m_path.load(); }

    quint64 underruns() const { return m_underruns.load(); }
    // Output frames per frame written, as the clock control has it now.
    double ratio() const { return m_buffer.ratio(); }
    int queuedFrames() const { return m_buffer.queuedFrames(); }
    quint64 droppedFrames() const { return m_dropped.load(); }

private:
    void fill(float* interleavedStereo, int frames);
    void reportDrops(int frames);
    void updatePause();
    void portChanged(const PulseDevice& sink);

    ClockedBuffer m_buffer;
    SoftwareVolume m_volume;
    std::atomic<AudioPath> m_path{AudioPath::Headset};
    std::atomic<int> m_rate{DefaultRate};
    std::atomic<int> m_targetMs{TargetMilliseconds};
    std::mutex m_rateMutex; // one writer at a time changes the rate

    // Output thread only (set while the stream is stopped).
    Generator m_generator;
    std::atomic<bool> m_hasGenerator{false};

    std::atomic<quint64> m_underruns{0};
    std::atomic<quint64> m_dropped{0};
    std::atomic<qint64> m_lastUnderrunReport{0};
    std::atomic<qint64> m_lastDropReport{0};
    std::atomic<quint64> m_reportedUnderruns{0};
    std::atomic<quint64> m_reportedDrops{0};

    PulseStream m_stream; // last: its thread stops before the rest goes
};
