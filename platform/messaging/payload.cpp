// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/messaging/payload.h"

#include "platform/messaging/messaginglog.h"

namespace payload {

void prepare(QDataStream& stream)
{
    // Writer and reader both call prepare(), so the byte order and version always match on each
    // side.
    stream.setByteOrder(QDataStream::BigEndian);
    stream.setVersion(StreamVersion);
}

bool complete(const QDataStream& stream, const QString& channel, const QByteArray& message)
{
    // A read past the end of the data sets a non-Ok status. Any non-Ok status drops the message.
    if (stream.status() == QDataStream::Ok)
        return true;
    qCWarning(lcMessaging).noquote() << "dropped" << QString::fromUtf8(message) << "on" << channel
                                     << ": payload shorter than its layout";
    return false;
}

} // namespace payload
