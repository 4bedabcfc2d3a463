// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDataStream>

// Channel payloads are QDataStream data, big-endian, with the stream version
// pinned so that the byte layouts never change with the Qt version.
namespace payload {

constexpr QDataStream::Version StreamVersion = QDataStream::Qt_5_15;

// Pins the byte order and version of a stream that writes or reads a payload.
void prepare(QDataStream& stream);

// True when every field read from `stream` was complete. Otherwise prints one
// warning naming the channel and message, and the caller drops the message.
bool complete(const QDataStream& stream, const QString& channel, const QByteArray& message);

// Reads `fields` in order from the payload `data` of `message` on `channel`.
// False, with the one warning of complete(), when the payload is shorter than
// the fields: none of them may then be used. Bytes after the fields are
// ignored.
template <typename... Fields>
bool read(const QByteArray& data, const QString& channel, const QByteArray& message, Fields&... fields)
{
    QDataStream stream(data);
    prepare(stream);
    (stream >> ... >> fields);
    return complete(stream, channel, message);
}

} // namespace payload
