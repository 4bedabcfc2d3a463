// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/messaging/qcopchannel.h"

#include "platform/messaging/qcophub.h"

// Registering in the constructor means the channel receives messages from the moment it exists.
// `name` only sets the objectName.
QCopChannel::QCopChannel(const QString& channel, QObject* parent, const char* name)
    : QObject(parent), m_channel(channel)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    QCopHub::instance().attach(this);
}

QCopChannel::~QCopChannel()
{
    // The channel leaves the hub when it is destroyed.
    QCopHub::instance().detach(this);
}

bool QCopChannel::send(const QString& channel, const QString& message, const QByteArray& data)
{
    // Sending goes through the same hub, so no channel object is needed to send.
    return QCopHub::instance().send(channel, message, data);
}
