// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/outputchoice.h"

#include <QStringList>

namespace {

bool says(const PulseDevice& device, const QStringList& words)
{
    const QString texts = QString::fromUtf8(device.name) + QLatin1Char(' ') + device.description +
                          QLatin1Char(' ') + QString::fromUtf8(device.activePort) + QLatin1Char(' ') +
                          device.activePortDescription;
    for (const QString& word : words) {
        if (texts.contains(word, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace

QByteArray chooseOutput(const QList<PulseDevice>& sinks, AudioPath path)
{
    const QStringList words = path == AudioPath::Loudspeaker
                                  ? QStringList{QStringLiteral("speaker")}
                                  : QStringList{QStringLiteral("headphone"), QStringLiteral("headset")};
    for (const PulseDevice& sink : sinks) {
        if (says(sink, words))
            return sink.name;
    }
    return {};
}
