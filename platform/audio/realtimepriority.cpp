// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/realtimepriority.h"

#include "platform/audio/audiolog.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariant>

#include <algorithm>
#include <atomic>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Raises the calling thread to round-robin real-time scheduling, first by itself and, where the
// caller accepts a run-time limit, by asking RealtimeKit over the system bus. The RealtimeKit path
// reads the service's MaxRealtimePriority and RTTimeUSecMax properties, caps the priority and the
// process's RLIMIT_RTTIME to them, then names this thread by its kernel thread id. A refusal from
// both ways is logged once per process, by whichever thread meets it first.
const QString Service = QStringLiteral("org.freedesktop.RealtimeKit1");
const QString Path = QStringLiteral("/org/freedesktop/RealtimeKit1");
// Each blocking bus call waits at most this long, and askRealtimeKit makes up to three in a row on
// the thread being raised.
constexpr int CallTimeoutMs = 1000;

// Shared by all threads: exchange() lets only the first refusal reach the log.
std::atomic<bool> refusalReported{false};

bool setDirectly(int priority)
{
    // Fails without RLIMIT_RTPRIO or the right to change priorities; pid 0 is the calling thread,
    // which Linux schedules on its own.
    sched_param param{};
    param.sched_priority = priority;
    // Children (a helper started from this thread) run normally.
    return sched_setscheduler(0, SCHED_RR | SCHED_RESET_ON_FORK, &param) == 0;
}

// Reads one property through org.freedesktop.DBus.Properties.Get; an error, a timeout or an empty
// reply gives an invalid QVariant, which askRealtimeKit takes as no service.
QVariant property(QDBusConnection& bus, const char* name)
{
    QDBusMessage get = QDBusMessage::createMethodCall(
        Service, Path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << Service << QString::fromLatin1(name);
    const QDBusMessage reply = bus.call(get, QDBus::Block, CallTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    // Get wraps the value in a D-Bus variant; this unwraps it to the plain number.
    return reply.arguments().constFirst().value<QDBusVariant>().variant();
}

bool askRealtimeKit(int priority)
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return false;
    const QVariant maxPriority = property(bus, "MaxRealtimePriority");
    const QVariant maxRunTime = property(bus, "RTTimeUSecMax");
    if (!maxPriority.isValid() || !maxRunTime.isValid())
        return false;
    // Capped to what the service allows: asking 6 with a maximum of 5 asks 5, and a maximum of 0
    // gives up below.
    priority = std::min(priority, maxPriority.toInt());
    if (priority < 1)
        return false;
    // The service grants nothing to a process that could hold a processor
    // for ever.
    rlimit limit{};
    // RTTimeUSecMax is in microseconds, the unit RLIMIT_RTTIME uses too.
    const rlim_t most = rlim_t(maxRunTime.toLongLong());
    if (getrlimit(RLIMIT_RTTIME, &limit) != 0)
        return false;
    // Only an unbounded hard limit or one above the service's ceiling is lowered, the soft limit
    // with it; a lower limit already set is kept, for the whole process.
    if (limit.rlim_max == RLIM_INFINITY || limit.rlim_max > most) {
        limit.rlim_cur = limit.rlim_max = most;
        if (setrlimit(RLIMIT_RTTIME, &limit) != 0)
            return false;
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall(Service, Path, Service, QStringLiteral("MakeThreadRealtime"));
    // The kernel thread id, not a pthread handle, names the one thread to raise.
    call << quint64(syscall(SYS_gettid)) << quint32(priority);
    return bus.call(call, QDBus::Block, CallTimeoutMs).type() == QDBusMessage::ReplyMessage;
}

} // namespace

namespace realtimepriority {

bool raiseThisThread(int priority, const char* what, bool limitedRunTime)
{
    // RealtimeKit is tried only after the direct way failed and only where the run-time limit is
    // accepted, as it sets RLIMIT_RTTIME for the whole process.
    if (setDirectly(priority) || (limitedRunTime && askRealtimeKit(priority))) {
        qCDebug(lcAudio, "%s runs at real-time priority %d", what, priority);
        return true;
    }
    if (!refusalReported.exchange(true))
        qCInfo(lcAudio, "real-time priority is not granted (RLIMIT_RTPRIO is 0 and RealtimeKit refused or "
                        "is not there): the sound runs at normal priority");
    return false;
}

} // namespace realtimepriority
