// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

class QCopChannel;

// The one transport behind every QCopChannel of the process. Each channel
// name gets one subscription on the session bus, shared by every
// QCopChannel object of that name; without a bus, sent messages are
// delivered inside the process.
class QCopHub : public QObject
{
    Q_OBJECT
public:
    static QCopHub& instance();

    void attach(QCopChannel* channel);
    void detach(QCopChannel* channel);
    bool send(const QString& channel, const QString& message, const QByteArray& data);

private slots:
    void onBusMessage(const QString& channel, const QString& message, const QByteArray& data);

private:
    QCopHub();
    bool busAvailable();
    void deliver(const QString& channel, const QByteArray& message, const QByteArray& data);

    QHash<QString, QList<QCopChannel*>> m_channels;
    int m_busState = -1; // -1 not asked yet, 0 no bus, 1 connected
};
