// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/platform/tuner/sdr/fakertltcpserver.h"

#include <QElapsedTimer>
#include <QtEndian>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// Bounds the accept loop, so a server thread left running ends within a minute.
constexpr int LifetimeMs = 60000;
}

FakeRtlTcpServer::FakeRtlTcpServer(const QByteArray& samples, int bytesPerSecond)
    : m_samples(samples), m_bytesPerSecond(bytesPerSecond)
{}

FakeRtlTcpServer::~FakeRtlTcpServer()
{
    // Set before the join; run and serve check it between polls of at most 50 ms and 5 ms, so the
    // join does not wait long.
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    // Closed only after the thread has ended, so run never polls a closed descriptor.
    if (m_listener >= 0)
        ::close(m_listener);
}

bool FakeRtlTcpServer::start()
{
    // Port 0 is left in the address, so bind picks a free port and getsockname reads it back; a
    // listener that fails later is closed by the destructor.
    m_listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (m_listener < 0 || bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(m_listener, 4) != 0 ||
        getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return false;
    m_port = ntohs(address.sin_port);
    // The thread starts only once the port is known, so port() is valid as soon as start returns
    // true.
    m_thread = std::thread([this] { run(); });
    return true;
}

QList<QPair<int, quint32>> FakeRtlTcpServer::commands() const
{
    // The server thread appends commands under the same mutex.
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_commands;
}

void FakeRtlTcpServer::run()
{
    QElapsedTimer life;
    life.start();
    while (!m_stop && life.elapsed() < LifetimeMs) {
        pollfd p{m_listener, POLLIN, 0};
        if (poll(&p, 1, 50) != 1)
            continue;
        // Clients are served one at a time on this thread; a second connection waits in the
        // backlog of 4 until the first ends.
        const int client = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            continue;
        ++m_connections;
        serve(client);
        ::close(client);
    }
}

void FakeRtlTcpServer::serve(int client)
{
    // The whole greeting must go out in one send; MSG_NOSIGNAL keeps a closed peer from raising
    // SIGPIPE.
    if (send(client, greeting.constData(), size_t(greeting.size()), MSG_NOSIGNAL) != greeting.size())
        return;
    QElapsedTimer clock;
    clock.start();
    qint64 sent = 0;
    QByteArray pending;
    while (!m_stop) {
        // Commands, five bytes each.
        pollfd p{client, POLLIN, 0};
        if (poll(&p, 1, 5) == 1) {
            char buffer[256];
            const ssize_t n = recv(client, buffer, sizeof buffer, 0);
            if (n <= 0)
                return; // the client went away
            // Bytes of an incomplete command stay pending until the rest arrives.
            pending.append(buffer, int(n));
            std::lock_guard<std::mutex> lock(m_mutex);
            while (pending.size() >= 5) {
                // One command byte, then a big-endian 32-bit value: 01 05 D7 5C 80 becomes (1,
                // 98000000).
                m_commands.append({uchar(pending[0]), qFromBigEndian<quint32>(pending.constData() + 1)});
                pending.remove(0, 5);
            }
        }
        // Checked only after a sending round, so somewhat more than closeAfterBytes may go out.
        if (closeAfterBytes > 0 && sent >= closeAfterBytes)
            return;
        // Samples, paced.
        qint64 due = clock.elapsed() * m_bytesPerSecond / 1000;
        // The cap freezes the stream while the connection stays open and commands are still
        // recorded.
        if (stallAfterBytes > 0)
            due = std::min(due, stallAfterBytes);
        // With no samples, nothing is streamed.
        while (sent < due && !m_samples.isEmpty()) {
            // The position wraps, so the samples repeat; each send stops at the buffer's end and
            // the next one starts again at 0.
            const qint64 at = sent % m_samples.size();
            const qint64 n = std::min<qint64>(due - sent, m_samples.size() - at);
            // MSG_DONTWAIT keeps a full socket buffer from blocking; on a refusal the loop breaks
            // and tries again on the next round.
            const ssize_t w =
                send(client, m_samples.constData() + at, size_t(n), MSG_NOSIGNAL | MSG_DONTWAIT);
            if (w <= 0)
                break;
            sent += w;
        }
    }
}
