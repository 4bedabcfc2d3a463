// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/captureloop.h"

#include "platform/audio/audiooutput.h"
#include "platform/audio/samplesink.h"

CaptureLoop::CaptureLoop(AudioOutput& output)
    : m_output(output), m_stream(PulseStream::Direction::Record, "FM Radio receiver")
{
    // The chooser runs on the stream's thread and reads m_source and m_card, which are only set
    // while the stream is stopped.
    m_stream.setChooser([this](const QList<PulseDevice>& sources) { return choose(sources); });
    m_stream.setDeliver([this](const float* samples, int frames) {
        // The sink is loaded for each block, so setSampleSink() takes effect on the next block.
        if (SampleSink* sink = m_sink.load())
            sink->take(samples, frames, SampleRate);
        // The returned count is ignored: frames the output cannot take are dropped there.
        m_output.write(samples, frames, SampleRate);
    });
}

CaptureLoop::~CaptureLoop() = default;

void CaptureLoop::startSource(const QByteArray& sourceName)
{
    // Stopping first keeps the stream's thread from reading m_source while it changes.
    m_stream.stop();
    m_source = sourceName;
    // -1 makes choose() match by name instead of by card.
    m_card = -1;
    m_stream.start(SampleRate);
}

void CaptureLoop::startAlsaCard(int card)
{
    m_stream.stop();
    m_source.clear();
    m_card = card;
    m_stream.start(SampleRate);
}

void CaptureLoop::stop()
{
    m_stream.stop();
}

std::optional<OutputChoice> CaptureLoop::choose(const QList<PulseDevice>& sources) const
{
    for (const PulseDevice& source : sources) {
        // The first match in the server's list order wins.
        if (m_card < 0 && source.name == m_source)
            return OutputChoice{source.name, {}};
        // The card number is compared as decimal text; sources whose name ends in ".monitor" are
        // skipped.
        if (m_card >= 0 && source.alsaCard == QByteArray::number(m_card) && !source.name.endsWith(".monitor"))
            return OutputChoice{source.name, {}};
    }
    // No source matches the name or card.
    return std::nullopt;
}
