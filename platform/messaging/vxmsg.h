// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QString>

// A message under construction: write the payload with <<, then send().
class VxMsg
{
public:
    VxMsg(const QString& channel, const QString& message, bool unused = false);
    VxMsg(const VxMsg&) = delete;
    VxMsg& operator=(const VxMsg&) = delete;

    template <typename T> VxMsg& operator<<(const T& value)
    {
        m_stream << value;
        return *this;
    }

    QByteArray data() const { return m_data; }
    bool send();

private:
    QString m_channel;
    QString m_message;
    QByteArray m_data;
    QDataStream m_stream;
};
