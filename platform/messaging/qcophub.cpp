// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/messaging/qcophub.h"

#include "platform/messaging/messaginglog.h"
#include "platform/messaging/qcopchannel.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QPointer>

namespace {
// Routes channel messages to the QCopChannel objects of the process. attach and detach keep a list
// of channels per name, and they hold one session-bus signal match for each name that has a list.
// send either emits a D-Bus signal on /QCop or, with no bus, queues delivery inside the process.
// Both routes end in deliver, which emits received on every channel of that name. Whether there is
// a bus is checked once and cached in m_busState.
const QString kPath = QStringLiteral("/QCop");
const QString kInterface = QStringLiteral("org.vesk.QCop");
const QString kMember = QStringLiteral("message");
// The signal carries three arguments: the channel string, the message string and the payload
// bytes.
const QString kSignature = QStringLiteral("ssay");
} // namespace

QCopHub& QCopHub::instance()
{
    static QCopHub* hub = new QCopHub; // lives as long as the process
    return *hub;
}

QCopHub::QCopHub() = default;

bool QCopHub::busAvailable()
{
    if (m_busState < 0) {
        // The session bus is asked only on the first call; later calls reuse the answer even if a
        // bus appears afterwards.
        m_busState = QDBusConnection::sessionBus().isConnected() ? 1 : 0;
        if (!m_busState)
            qCWarning(lcMessaging) << "no D-Bus session bus: channel messages stay inside this process";
    }
    return m_busState == 1;
}

void QCopHub::attach(QCopChannel* channel)
{
    QList<QCopChannel*>& list = m_channels[channel->m_channel];
    list.append(channel);
    // Only the first channel of a name subscribes, and later ones share that match; with no bus
    // nothing is subscribed, and sends are looped back instead.
    if (list.size() > 1 || !busAvailable())
        return;
    // The one-entry argument list matches only signals whose first argument is this channel name,
    // so each name gets its own match.
    const bool ok = QDBusConnection::sessionBus().connect(QString(), kPath, kInterface, kMember,
                                                          QStringList{channel->m_channel}, kSignature, this,
                                                          SLOT(onBusMessage(QString, QString, QByteArray)));
    if (!ok)
        qCWarning(lcMessaging) << "cannot listen on channel" << channel->m_channel;
}

void QCopHub::detach(QCopChannel* channel)
{
    auto it = m_channels.find(channel->m_channel);
    if (it == m_channels.end())
        return;
    it->removeAll(channel);
    if (!it->isEmpty())
        return;
    // The key is copied before erase, because the iterator and its key are gone afterwards.
    const QString name = it.key();
    m_channels.erase(it);
    // A match can only exist when the bus was found, so only then is there one to remove.
    if (m_busState == 1)
        QDBusConnection::sessionBus().disconnect(QString(), kPath, kInterface, kMember, QStringList{name},
                                                 kSignature, this,
                                                 SLOT(onBusMessage(QString, QString, QByteArray)));
}

bool QCopHub::send(const QString& channel, const QString& message, const QByteArray& data)
{
    if (busAvailable()) {
        QDBusMessage signal = QDBusMessage::createSignal(kPath, kInterface, kMember);
        signal << channel << message << data;
        return QDBusConnection::sessionBus().send(signal);
    }
    // The queued call means receivers run on a later pass of the event loop, after send has
    // returned, never inside it; this path always reports success.
    const QByteArray name = message.toUtf8();
    QMetaObject::invokeMethod(
        this, [this, channel, name, data] { deliver(channel, name, data); }, Qt::QueuedConnection);
    return true;
}

void QCopHub::onBusMessage(const QString& channel, const QString& message, const QByteArray& data)
{
    deliver(channel, message.toUtf8(), data);
}

void QCopHub::deliver(const QString& channel, const QByteArray& message, const QByteArray& data)
{
    // A receiver may delete channels (its own included) while we deliver.
    QList<QPointer<QCopChannel>> receivers;
    // value() returns a copy of the list, so attach or detach calls made by receivers during the
    // loop do not disturb it.
    for (QCopChannel* c : m_channels.value(channel))
        receivers.append(c);
    for (const QPointer<QCopChannel>& c : receivers) {
        if (c)
            emit c->received(message, data);
    }
}
