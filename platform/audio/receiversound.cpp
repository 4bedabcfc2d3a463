// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/receiversound.h"

#include "platform/audio/audiooutput.h"
#include "platform/audio/captureloop.h"
#include "platform/audio/samplesink.h"
#include "platform/audio/softwarevolume.h"

// Routes a receiver's samples to an optional sample sink and to an AudioOutput made on first use,
// and, where an ALSA capture card is set, runs a CaptureLoop that records that card into the same
// output. Volume and mute go through applyLevels, which hands the output the software level (full
// level where the receiver has its own volume) and the mute, and pauses the loop when muted with
// no sink. write() and flush() reach the output and sink only through atomics, so other threads
// see the output only once it is set up.
ReceiverSound::ReceiverSound() = default;

ReceiverSound::~ReceiverSound()
{
    // The loop writes into the output: it goes first.
    m_loop.reset();
}

void ReceiverSound::setHardwareControls(bool volume, bool mute)
{
    m_hardwareVolume = volume;
    m_hardwareMute = mute;
    applyLevels();
}

void ReceiverSound::setVolume(int level)
{
    m_volume = level;
    applyLevels();
}

void ReceiverSound::setMuted(bool muted)
{
    m_muted = muted;
    applyLevels();
}

void ReceiverSound::setSampleSink(SampleSink* sink)
{
    m_sink.store(sink);
    if (m_loop)
        m_loop->setSampleSink(sink);
    applyLevels();
}

void ReceiverSound::applyLevels()
{
    // Muted, the output is corked and the capture rests, also where the
    // receiver mutes itself: silence need not be recorded and played. A
    // recording keeps the capture going.
    if (m_loop)
        m_loop->setPaused(m_muted && !m_sink.load());
    if (!m_output)
        return;
    // With a volume of its own the receiver has already scaled its sound, so the output plays at
    // unity; the mute is applied here either way.
    m_output->setVolume(m_hardwareVolume ? SoftwareVolume::MaxLevel : m_volume);
    m_output->setMuted(m_muted);
}

void ReceiverSound::setCaptureCard(int card)
{
    // Any negative card becomes -1, the one value play() treats as no capture.
    m_card = card < 0 ? -1 : card;
}

AudioOutput& ReceiverSound::ensureOutput()
{
    if (!m_output) {
        m_output = std::make_unique<AudioOutput>();
        if (m_lowLatency) {
            m_output->setTargetMilliseconds(LowLatencyTargetMs);
            m_output->setStreamBuffer(LowLatencyStreamMs, LowLatencyRequestMs);
        }
        applyLevels();
        // Published last, after the buffer sizes and levels are set, so a write() on another
        // thread never reaches a half-set output.
        m_writeTo = m_output.get();
    }
    return *m_output;
}

void ReceiverSound::play(AudioPath path)
{
    AudioOutput& out = ensureOutput();
    out.setPath(path);
    if (!out.isStarted())
        out.start();
    if (m_card >= 0) {
        if (!m_loop) {
            m_loop = std::make_unique<CaptureLoop>(out);
            m_loop->setSampleSink(m_sink.load());
            m_loop->setPaused(m_muted && !m_sink.load());
        }
        // Restarts the capture when it is not running or the card changed; the same card already
        // recording is left alone.
        if (!m_loop->isStarted() || m_loopCard != m_card)
            m_loop->startAlsaCard(m_card);
        m_loopCard = m_card;
    } else if (m_loop) {
        m_loop->stop();
    }
    m_playing = true;
}

void ReceiverSound::stop()
{
    if (m_loop)
        m_loop->stop();
    if (m_output)
        m_output->stop();
    m_playing = false;
}

void ReceiverSound::write(const float* interleavedStereo, int frames, int sampleRate)
{
    // The sink gets every block, muted or not and even before the output exists.
    if (SampleSink* sink = m_sink.load())
        sink->take(interleavedStereo, frames, sampleRate);
    if (AudioOutput* out = m_writeTo.load())
        out->write(interleavedStereo, frames, sampleRate);
}

void ReceiverSound::setLowLatency(bool low)
{
    m_lowLatency = low;
}

void ReceiverSound::flush()
{
    if (AudioOutput* out = m_writeTo.load())
        out->flush();
}
