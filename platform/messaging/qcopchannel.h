// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// A named message channel shared by the processes of the phone.
//
// Every message sent on a channel reaches every QCopChannel object of that
// name, in this process and in every other process on the session bus,
// including the sender's own. Without a session bus, messages are delivered
// inside the process only.
class QCopChannel : public QObject
{
    Q_OBJECT
public:
    explicit QCopChannel(const QString& channel, QObject* parent = nullptr, const char* name = nullptr);
    ~QCopChannel() override;

    QString channel() const { return m_channel; }

    // Sends `message` with `data` as payload to every listener of `channel`.
    // Returns false when the message could not be handed to the transport.
    static bool send(const QString& channel, const QString& message, const QByteArray& data = QByteArray());

signals:
    void received(const QByteArray& message, const QByteArray& data);

private:
    friend class QCopHub;
    QString m_channel;
};
