// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/messaging/vxmsg.h"

#include "platform/messaging/payload.h"
#include "platform/messaging/qcopchannel.h"

#include <QIODevice>

// Writes the payload into m_data through m_stream, which payload::prepare sets up before any <<
// runs. send hands the channel, message and bytes written so far to QCopChannel::send.
VxMsg::VxMsg(const QString& channel, const QString& message, bool)
    : m_channel(channel), m_message(message), m_stream(&m_data, QIODevice::WriteOnly)
{
    payload::prepare(m_stream);
}

bool VxMsg::send()
{
    return QCopChannel::send(m_channel, m_message, m_data);
}
