// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/audio/pulsestream.h"

#include <QByteArray>

#include <atomic>

class AudioOutput;
class SampleSink;

// Plays what a sound capture device records through the radio's output,
// with the output's volume and mute: the sound of a USB FM receiver, whose
// tuner hands its audio to the computer as a capture device of the same USB
// device (see findUsbCapture()). Records on a thread of its own; a device
// that goes away is retried like the output (PulseStream), so the owner
// stops the loop when the receiver itself is gone.
class CaptureLoop
{
public:
    static constexpr int SampleRate = 48000;

    explicit CaptureLoop(AudioOutput& output);
    ~CaptureLoop();

    // Records the sound server's source of that name.
    void startSource(const QByteArray& sourceName);
    // Records the sound server's source on ALSA card `card` (not a monitor).
    void startAlsaCard(int card);
    void stop();
    // Paused (the radio muted), the recording is corked: the device rests
    // and nothing wakes for it.
    void setPaused(bool paused) { m_stream.setPaused(paused); }
    // Where a copy of what is recorded goes, before the output; null for
    // nowhere.
    void setSampleSink(SampleSink* sink) { m_sink.store(sink); }

    bool isStarted() const { return m_stream.isStarted(); }
    // Recording from a device right now.
    bool isCapturing() const { return m_stream.isStreaming(); }
    QByteArray sourceName() const { return m_stream.deviceName(); }

private:
    std::optional<OutputChoice> choose(const QList<PulseDevice>& sources) const;

    AudioOutput& m_output;
    QByteArray m_source; // set before the stream starts, read on its thread
    int m_card = -1;
    std::atomic<SampleSink*> m_sink{nullptr};
    PulseStream m_stream; // last: its thread stops before the rest goes
};
