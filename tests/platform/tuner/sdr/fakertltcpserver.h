// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>

#include <atomic>
#include <mutex>
#include <thread>

// An rtl_tcp server on the loopback interface for the tests: it greets each
// client with `greeting`, streams `samples` (unsigned 8-bit I/Q) in a loop at
// `bytesPerSecond`, and records the five-byte commands it receives. It
// closes a connection after `closeAfterBytes` streamed bytes (0: never),
// falls silent on it after `stallAfterBytes` (0: never), keeping it open, and
// stops by itself after a minute at most.
class FakeRtlTcpServer
{
public:
    FakeRtlTcpServer(const QByteArray& samples, int bytesPerSecond);
    ~FakeRtlTcpServer();

    bool start();
    quint16 port() const { return m_port; }

    QByteArray greeting = QByteArray("RTL0\0\0\0\x05\0\0\0\x1d", 12);
    qint64 closeAfterBytes = 0;
    qint64 stallAfterBytes = 0;

    // Every command received so far, as (command, value).
    QList<QPair<int, quint32>> commands() const;
    int connections() const { return m_connections; }

private:
    void run();
    void serve(int client);

    QByteArray m_samples;
    int m_bytesPerSecond;
    int m_listener = -1;
    quint16 m_port = 0;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_connections{0};
    mutable std::mutex m_mutex;
    QList<QPair<int, quint32>> m_commands;
};
