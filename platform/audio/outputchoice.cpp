// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/outputchoice.h"

#include <QStringList>

namespace {

bool says(const PulseDevice& device, const QStringList& words)
{
    // Name, description, active port and its description are joined into one string, so a word in
    // any of them matches.
    const QString texts = QString::fromUtf8(device.name) + QLatin1Char(' ') + device.description +
                          QLatin1Char(' ') + QString::fromUtf8(device.activePort) + QLatin1Char(' ') +
                          device.activePortDescription;
    for (const QString& word : words) {
        // Substring match ignoring case: "speaker" is found in "Built-in Speakers".
        if (texts.contains(word, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

PulsePort::Kind kindOf(AudioPath path)
{
    return path == AudioPath::Loudspeaker ? PulsePort::Kind::Speaker : PulsePort::Kind::Headphones;
}

} // namespace

OutputChoice chooseOutput(const QList<PulseDevice>& sinks, AudioPath path)
{
    const PulsePort::Kind kind = kindOf(path);
    for (const PulseDevice& sink : sinks) {
        for (const PulsePort& port : sink.ports) {
            // Only ports marked unavailable are skipped, so a port of unknown availability still
            // counts; sinks are tried in list order, then ports in each sink's order.
            if (port.kind == kind && port.available != PulsePort::Availability::No)
                return OutputChoice{sink.name, port.name};
        }
    }
    const QStringList words = path == AudioPath::Loudspeaker
                                  ? QStringList{QStringLiteral("speaker")}
                                  : QStringList{QStringLiteral("headphone"), QStringLiteral("headset")};
    for (const PulseDevice& sink : sinks) {
        if (says(sink, words))
            return OutputChoice{sink.name, {}};
    }
    // An empty sink and an empty port select the server's default sink with its port left as it
    // is.
    return {};
}

std::optional<AudioPath> pathOfPort(const PulseDevice& sink)
{
    for (const PulsePort& port : sink.ports) {
        // Only the sink's active port is examined.
        if (port.name != sink.activePort)
            continue;
        if (port.kind == PulsePort::Kind::Speaker)
            return AudioPath::Loudspeaker;
        if (port.kind == PulsePort::Kind::Headphones)
            return AudioPath::Headset;
    }
    // The active port is missing from the list or is neither a speaker nor a headphone port.
    return std::nullopt;
}
