// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tuner/sdr/rtltcpsource.h"

#include "platform/tuner/sdr/sdrlog.h"
#include "platform/tuner/tunertext.h"

#include <QtEndian>

#include <algorithm>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

QString systemError()
{
    // This reads errno when it is called, so it must come right after the failing call, before
    // anything else changes errno.
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Connects without blocking longer than `timeoutMs`; -1 on failure.
int connectTo(const QString& host, quint16 port, int timeoutMs, QString* error)
{
    // AF_UNSPEC lets getaddrinfo return IPv4 and IPv6 addresses, and each one is tried in the
    // order given.
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const int rc =
        getaddrinfo(host.toUtf8().constData(), QByteArray::number(port).constData(), &hints, &found);
    if (rc != 0) {
        *error = tunerText("FMT_RID_TUNER_CANNOT_FIND_1_2", "cannot find %1: %2")
                     .arg(host, QString::fromLocal8Bit(gai_strerror(rc)));
        return -1;
    }
    int fd = -1;
    for (addrinfo* a = found; a; a = a->ai_next) {
        // A non-blocking socket makes connect() return EINPROGRESS, so poll() can bound the wait.
        // The socket stays non-blocking for the later recv and send calls.
        fd = socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, a->ai_protocol);
        if (fd < 0)
            continue;
        if (connect(fd, a->ai_addr, a->ai_addrlen) == 0)
            break;
        // Each address may wait up to timeoutMs, so several unreachable addresses add up.
        if (errno == EINPROGRESS) {
            pollfd p{fd, POLLOUT, 0};
            int soError = 0;
            socklen_t len = sizeof soError;
            // A writable socket only means the attempt finished; SO_ERROR tells whether it
            // succeeded.
            if (poll(&p, 1, timeoutMs) == 1 && getsockopt(fd, SOL_SOCKET, SO_ERROR, &soError, &len) == 0 &&
                soError == 0)
                break;
            // Setting errno here lets systemError() report the real reason, or a timeout.
            errno = soError ? soError : ETIMEDOUT;
        }
        *error = tunerText("FMT_RID_TUNER_CANNOT_CONNECT_TO_1_2_3", "cannot connect to %1:%2: %3")
                     .arg(host)
                     .arg(port)
                     .arg(systemError());
        ::close(fd);
        fd = -1;
    }
    freeaddrinfo(found);
    if (fd >= 0) {
        const int one = 1;
        // TCP_NODELAY sends each five-byte command at once instead of holding it back to join
        // later data.
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    }
    return fd;
}

} // namespace

RtlTcpSource::RtlTcpSource(const QString& host, quint16 port, double rate, std::optional<double> gainDb,
                           std::optional<int> ppm)
    : m_host(host), m_port(port), m_rate(rate), m_gainDb(gainDb), m_ppm(ppm)
{
    // The pipe is non-blocking, so interrupt() never blocks on a full pipe and draining never
    // waits. If creating it fails, both ends stay -1: read() polls only the socket and interrupt()
    // does nothing.
    if (pipe2(m_wake, O_CLOEXEC | O_NONBLOCK) != 0)
        m_wake[0] = m_wake[1] = -1;
}

RtlTcpSource::~RtlTcpSource()
{
    close();
    for (int fd : m_wake) {
        if (fd >= 0)
            ::close(fd);
    }
}

void RtlTcpSource::interrupt()
{
    if (m_wake[1] >= 0) {
        const char byte = 1;
        // The byte's value is never looked at; only the pipe becoming readable matters.
        [[maybe_unused]] const ssize_t n = ::write(m_wake[1], &byte, 1);
    }
}

void RtlTcpSource::close()
{
    if (m_socket >= 0)
        ::close(m_socket);
    m_socket = -1;
    // A pending byte belongs to the old stream, so a new connection starts on a pair boundary.
    m_pending.clear();
}

bool RtlTcpSource::receiveExactly(char* data, int size, int timeoutMs, QString* error)
{
    int got = 0;
    while (got < size) {
        pollfd p{m_socket, POLLIN, 0};
        // The timeout applies to each wait, not to the whole message, so a slow trickle can take
        // longer than timeoutMs.
        const int ready = poll(&p, 1, timeoutMs);
        if (ready == 0) {
            *error = tunerText("FMT_RID_TUNER_1_2_SENT_NOTHING_FOR_3_MS", "%1:%2 sent nothing for %3 ms")
                         .arg(m_host)
                         .arg(m_port)
                         .arg(timeoutMs);
            return false;
        }
        // A failed poll (-1) goes down the recv-failure path, with errno set by poll.
        const ssize_t n = ready < 0 ? -1 : recv(m_socket, data + got, size_t(size - got), 0);
        if (n == 0) {
            *error = tunerText("FMT_RID_TUNER_1_2_CLOSED_THE_CONNECTION", "%1:%2 closed the connection")
                         .arg(m_host)
                         .arg(m_port);
            return false;
        }
        if (n < 0) {
            // A non-blocking recv can still report EAGAIN after poll said ready; the loop simply
            // polls again.
            if (errno == EINTR || errno == EAGAIN)
                continue;
            *error = QStringLiteral("%1:%2: %3").arg(m_host).arg(m_port).arg(systemError());
            return false;
        }
        got += int(n);
    }
    return true;
}

bool RtlTcpSource::send(Command command, quint32 value, QString* error)
{
    char message[5];
    message[0] = char(command);
    // For example, SetFrequency at 100 MHz sends 0x01 and then 0x05 0xF5 0xE1 0x00.
    qToBigEndian<quint32>(value, message + 1);
    int sent = 0;
    while (sent < 5) {
        const ssize_t n = ::send(m_socket, message + sent, size_t(5 - sent), MSG_NOSIGNAL);
        // When the send buffer is full, the call waits up to ReadTimeoutMs for room before giving
        // up.
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) {
            pollfd p{m_socket, POLLOUT, 0};
            if (poll(&p, 1, ReadTimeoutMs) <= 0) {
                *error = tunerText("FMT_RID_TUNER_1_2_TAKES_NO_COMMANDS", "%1:%2 takes no commands")
                             .arg(m_host)
                             .arg(m_port);
                return false;
            }
            continue;
        }
        if (n <= 0) {
            *error = tunerText("FMT_RID_TUNER_CANNOT_SEND_TO_1_2_3", "cannot send to %1:%2: %3")
                         .arg(m_host)
                         .arg(m_port)
                         .arg(systemError());
            return false;
        }
        sent += int(n);
    }
    return true;
}

bool RtlTcpSource::open(QString* error)
{
    close();
    m_socket = connectTo(m_host, m_port, ConnectTimeoutMs, error);
    if (m_socket < 0)
        return false;
    char greeting[12];
    if (!receiveExactly(greeting, 12, ConnectTimeoutMs, error)) {
        close();
        return false;
    }
    if (std::memcmp(greeting, "RTL0", 4) != 0) {
        *error = tunerText("FMT_RID_TUNER_1_2_IS_NOT_AN_RTL_TCP_SERVER", "%1:%2 is not an rtl_tcp server")
                     .arg(m_host)
                     .arg(m_port);
        close();
        return false;
    }
    const quint32 tuner = qFromBigEndian<quint32>(greeting + 4);
    // The gain count is capped at 1000 whatever the server claims.
    m_gainCount = int(std::min<quint32>(qFromBigEndian<quint32>(greeting + 8), 1000));
    static const char* const tuners[] = {"unknown", "E4000", "FC0012", "FC0013", "FC2580", "R820T", "R828D"};
    // The tuner number indexes the name table: 5 gives "R820T", and 9 falls outside it and gives
    // "type 9".
    m_tunerName = tuner < sizeof tuners / sizeof *tuners ? QString::fromLatin1(tuners[tuner])
                                                         : QStringLiteral("type %1").arg(tuner);
    qCDebug(lcSdr).noquote() << QStringLiteral("%1:%2: tuner %3, %4 gains")
                                    .arg(m_host)
                                    .arg(m_port)
                                    .arg(m_tunerName)
                                    .arg(m_gainCount);
    // Drain wake-ups left from an earlier run.
    char drain[16];
    // Stale wake bytes are drained so an interrupt() from an earlier session does not make the
    // first read return 0.
    while (m_wake[0] >= 0 && ::read(m_wake[0], drain, sizeof drain) > 0) {
    }
    // With no gain given, nothing is sent. A negative gain sends mode 0 (automatic); 29.7 dB sends
    // mode 1 and then 297.
    const bool manual = m_gainDb && *m_gainDb >= 0;
    // The && chain stops at the first failed send, and that send's message stays in `error`.
    const bool ok = send(SetSampleRate, quint32(std::lround(m_rate)), error) &&
                    (!m_ppm || send(SetFrequencyCorrection, quint32(qint32(*m_ppm)), error)) &&
                    (!m_gainDb || send(SetGainMode, manual ? 1 : 0, error)) &&
                    (!manual || send(SetGain, quint32(std::lround(*m_gainDb * 10)), error)) &&
                    send(SetFrequency, quint32(m_centre), error);
    if (!ok)
        close();
    return ok;
}

bool RtlTcpSource::setCentre(qint64 hz, QString* error)
{
    m_centre = hz;
    if (m_socket < 0)
        return true;
    return send(SetFrequency, quint32(hz), error);
}

int RtlTcpSource::read(std::complex<float>* out, int max, QString* error)
{
    if (m_socket < 0) {
        *error = QStringLiteral("%1:%2 is not connected").arg(m_host).arg(m_port);
        return -1;
    }
    pollfd p[2] = {{m_socket, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
    // The pipe is polled only when it exists; otherwise only the socket is watched.
    const int ready = poll(p, m_wake[0] >= 0 ? 2 : 1, ReadTimeoutMs);
    if (ready == 0)
        return 0;
    // When woken by interrupt(), the pipe is drained. If the socket is also ready, the read
    // carries on; otherwise it returns 0.
    if (ready > 0 && (p[1].revents & POLLIN)) {
        char drain[16];
        while (::read(m_wake[0], drain, sizeof drain) > 0) {
        }
        // POLLHUP and POLLERR fall through, so recv() reports the closed connection or the error.
        if (!(p[0].revents & (POLLIN | POLLHUP | POLLERR)))
            return 0;
    }
    QByteArray bytes = m_pending;
    const int offset = int(bytes.size());
    // The buffer starts with any leftover byte and is sized to 2*max bytes in total, so the pairs
    // produced never exceed max.
    bytes.resize(2 * max);
    const ssize_t n =
        ready < 0 ? -1 : recv(m_socket, bytes.data() + offset, size_t(bytes.size() - offset), 0);
    if (n == 0) {
        *error = tunerText("FMT_RID_TUNER_1_2_CLOSED_THE_CONNECTION", "%1:%2 closed the connection")
                     .arg(m_host)
                     .arg(m_port);
        return -1;
    }
    if (n < 0) {
        if (errno == EINTR || errno == EAGAIN)
            return 0;
        *error = QStringLiteral("%1:%2: %3").arg(m_host).arg(m_port).arg(systemError());
        return -1;
    }
    const int total = offset + int(n);
    // One pending byte plus 7 received make 8 bytes, which is 4 pairs with nothing left over. One
    // plus 6 make 7, which is 3 pairs with the last byte kept.
    const int pairs = total / 2;
    for (int i = 0; i < pairs; ++i)
        out[i] = {(float(uchar(bytes[2 * i])) - 127.5f) / 127.5f,
                  (float(uchar(bytes[2 * i + 1])) - 127.5f) / 127.5f};
    m_pending = total % 2 ? bytes.mid(total - 1, 1) : QByteArray();
    return pairs;
}
