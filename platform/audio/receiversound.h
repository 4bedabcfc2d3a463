// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/audio/outputchoice.h"

#include <atomic>
#include <memory>

class AudioOutput;
class CaptureLoop;
class SampleSink;

// The sound of a receiver whose audio reaches the computer as samples: PCM
// it makes itself (a software receiver, through write()) or what the sound
// capture device of a USB FM receiver records (looped to the output while
// playing). A receiver's own volume and mute controls, where it has them,
// act before the samples arrive; whatever it lacks is applied here, in
// software. The output is made when the receiver first plays or writes.
class ReceiverSound
{
public:
    ReceiverSound();
    ~ReceiverSound();
    ReceiverSound(const ReceiverSound&) = delete;
    ReceiverSound& operator=(const ReceiverSound&) = delete;

    // Which controls the receiver has itself (by default none).
    void setHardwareControls(bool volume, bool mute);
    // 0 to 7, as the radio sets it; applied in software only where the
    // receiver has no volume control of its own.
    void setVolume(int level);
    // Muted, the output is corked and the capture rests (whether or not
    // the receiver mutes itself too), unless a sample sink takes the sound.
    void setMuted(bool muted);
    // Where a copy of the receiver's sound goes, muted or not, before the
    // output: what write() is given and what the capture records. Null for
    // nowhere.
    void setSampleSink(SampleSink* sink);

    // The ALSA card whose capture device carries the receiver's sound, -1
    // for none. Takes effect at the next play().
    void setCaptureCard(int card);
    int captureCard() const { return m_card; }

    // Starts the output on the path's device, and the capture loop where
    // there is a capture card; stop() ends both (standby, a receiver gone,
    // closing).
    void play(AudioPath path);
    void stop();
    bool isPlaying() const { return m_playing; }

    // Any thread: the receiver's own samples. Dropped while stopped.
    void write(const float* interleavedStereo, int frames, int sampleRate);
    // A receiver that writes a block every few milliseconds: the output
    // holds little ahead of it (LowLatencyTargetMs in its buffer, the server
    // LowLatencyStreamMs, asked for LowLatencyRequestMs at a time), so a
    // retune is heard soon after it. Set before the first play().
    static constexpr int LowLatencyTargetMs = 25;
    static constexpr int LowLatencyStreamMs = 40;
    static constexpr int LowLatencyRequestMs = 10;
    void setLowLatency(bool low);
    // Any thread: what was written and not yet played is not played (the
    // receiver tuned elsewhere).
    void flush();

    // Null until the receiver first played or wrote.
    const AudioOutput* output() const { return m_output.get(); }
    const CaptureLoop* captureLoop() const { return m_loop.get(); }

private:
    AudioOutput& ensureOutput();
    void applyLevels();

    bool m_hardwareVolume = false;
    bool m_hardwareMute = false;
    int m_volume = 7;
    bool m_muted = false;
    int m_card = -1;
    int m_loopCard = -1; // the card the loop records
    bool m_lowLatency = false;
    bool m_playing = false;
    std::unique_ptr<AudioOutput> m_output;
    std::atomic<AudioOutput*> m_writeTo{nullptr}; // the output, once made
    std::atomic<SampleSink*> m_sink{nullptr};
    std::unique_ptr<CaptureLoop> m_loop; // after the output: it writes there
};
