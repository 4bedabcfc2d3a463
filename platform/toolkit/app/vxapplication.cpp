// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/toolkit/app/vxapplication.h"

#include "platform/messaging/keychannel.h"
#include "platform/messaging/payload.h"
#include "platform/messaging/qcopchannel.h"
#include "platform/messaging/vxmsg.h"
#include "platform/power/systembus.h"
#include "platform/toolkit/accessibility/vxaccessibility.h"
#include "platform/toolkit/app/frameworklog.h"
#include "platform/toolkit/app/vxcustomevent.h"
#include "platform/toolkit/input/x11autorepeat.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDataStream>
#include <QKeyEvent>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Named connection used by watchSystemSleep, which closes any earlier one under this name before
// connecting again.
const QString kSleepConnection = QStringLiteral("fmradio-framework-sleep");

// Values sent as the second integer of keyMsg(int,int).
enum KeyEventType
{
    KeyPressed = 1,
    KeyReleased = 2,
    KeyRepeated = 3
};

// Socket pair of the SIGTERM handler: the handler writes to [0], the event
// loop reads [1]. Both ends are non-blocking, so the handler never waits.
int terminationFds[2] = {-1, -1};

// Only write is called here, which a signal handler may call. errno is restored so the interrupted
// code sees its own value. A failed write is ignored, because a full socket already holds a
// pending wake-up.
void onSigterm(int)
{
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(terminationFds[0], &byte, 1);
    errno = savedErrno;
}

} // namespace

VxApplication::VxApplication(int& argc, char** argv, int type) : QApplication(argc, argv), m_type(type)
{
    // The channel delivers the raise(), quickQuit() and standby(int) messages to
    // onFrameworkMessage.
    m_channel = new QCopChannel(frameworkChannel(), this);
    connect(m_channel, &QCopChannel::received, this, &VxApplication::onFrameworkMessage);
    // An event filter on the application sees events for every object, which lets hard keys be
    // taken before any widget gets them.
    installEventFilter(this);
    VxAccessibility::install();
    // handleHardKey copes with repeats both with and without detectable auto-repeat.
    vxEnableDetectableAutoRepeat();
    // The system bus can wait until the program is up and running.
    QTimer::singleShot(0, this, [this] { watchSystemSleep(); });
}

VxApplication::~VxApplication()
{
    // The channel leaves the bus while the application object still exists.
    delete m_channel;
    m_channel = nullptr;
    // Restores default SIGTERM handling and closes the socket pair.
    releaseTerminationHandler();
    if (!m_sleepConnection.isEmpty())
        QDBusConnection::disconnectFromBus(m_sleepConnection);
}

QString VxApplication::frameworkChannel()
{
    return QStringLiteral("VESK/Framework/FMRADIO");
}

QString VxApplication::instanceServiceName()
{
    return QStringLiteral("org.vesk.FMRADIO");
}

void VxApplication::slotQuickQuit()
{
    quit();
}

void VxApplication::slotTerminate()
{
    quit();
}

void VxApplication::onFrameworkMessage(const QByteArray& message, const QByteArray& data)
{
    // Any other message is ignored.
    if (message == "raise()") {
        emit signalRaise();
    } else if (message == "quickQuit()") {
        slotQuickQuit();
    } else if (message == "standby(int)") {
        qint32 state = 0;
        // A payload that cannot be read drops the message.
        if (!payload::read(data, frameworkChannel(), message, state))
            return;
        // Posted, so it is handled later from the event loop rather than inside the channel
        // callback.
        postEvent(this, new VxCustomEvent(state));
    }
}

VxApplication::InstanceClaim VxApplication::claimInstanceName()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        qCWarning(lcFramework) << "no D-Bus session bus: cannot tell whether the program runs already";
        return InstanceClaim::Unknown;
    }
    // With DontQueueService and DontAllowReplacement the call neither waits in line nor takes the
    // name from its holder. Any reply other than ServiceRegistered counts as held by another
    // process.
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
        bus.interface()->registerService(instanceServiceName(), QDBusConnectionInterface::DontQueueService,
                                         QDBusConnectionInterface::DontAllowReplacement);
    if (!reply.isValid()) {
        qCWarning(lcFramework).noquote()
            << "cannot claim" << instanceServiceName() << ":" << reply.error().message();
        return InstanceClaim::Unknown;
    }
    return reply.value() == QDBusConnectionInterface::ServiceRegistered ? InstanceClaim::Claimed
                                                                        : InstanceClaim::HeldByOther;
}

bool VxApplication::claimSingleInstance()
{
    // Unknown counts as free, so without a usable bus the program starts anyway.
    if (claimInstanceName() != InstanceClaim::HeldByOther)
        return true;
    qCInfo(lcFramework) << "the program runs already: raising it";
    // The running instance gets raise() through the framework channel and emits signalRaise.
    QCopChannel::send(frameworkChannel(), QStringLiteral("raise()"));
    // One round trip on the same connection: the raise request has reached
    // the bus before this process goes.
    QDBusConnection::sessionBus().interface()->isServiceRegistered(instanceServiceName());
    return false;
}

bool VxApplication::installTerminationHandler()
{
    // A second call does nothing once the notifier exists.
    if (m_terminationNotifier)
        return true;
    // CLOEXEC keeps the descriptors out of programs this process runs.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, terminationFds) != 0) {
        qCWarning(lcFramework) << "cannot catch SIGTERM: socketpair failed:" << qt_error_string(errno);
        return false;
    }
    // The event loop watches the read end [1].
    m_terminationNotifier = new QSocketNotifier(terminationFds[1], QSocketNotifier::Read, this);
    connect(m_terminationNotifier, &QSocketNotifier::activated, this, &VxApplication::onTerminationSignal);

    struct sigaction action = {};
    action.sa_handler = onSigterm;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART, so a system call interrupted by SIGTERM fails with EINTR instead of
    // restarting.
    action.sa_flags = 0;
    if (::sigaction(SIGTERM, &action, nullptr) != 0) {
        qCWarning(lcFramework) << "cannot catch SIGTERM:" << qt_error_string(errno);
        // Deletes the notifier and closes both socket ends again.
        releaseTerminationHandler();
        return false;
    }
    return true;
}

void VxApplication::releaseTerminationHandler()
{
    // Does nothing if nothing was installed, so the destructor can call it unconditionally.
    if (!m_terminationNotifier)
        return;
    // The default action is restored before the descriptors close, so the handler never writes to
    // a closed or reused descriptor.
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGTERM, &action, nullptr);
    delete m_terminationNotifier;
    m_terminationNotifier = nullptr;
    for (int& fd : terminationFds) {
        ::close(fd);
        fd = -1;
    }
}

void VxApplication::onTerminationSignal()
{
    char buffer[64];
    // Reads until the non-blocking socket is empty, so the notifier does not fire again for bytes
    // already seen.
    while (::read(terminationFds[1], buffer, sizeof buffer) > 0) {
    }
    // Several signals before this point make one call.
    slotTerminate();
}

bool VxApplication::watchSystemSleep()
{
    if (!m_sleepConnection.isEmpty())
        QDBusConnection::disconnectFromBus(m_sleepConnection);
    // The same connection name is used on every call.
    m_sleepConnection = kSleepConnection;
    QDBusConnection bus = systembus::connect(m_sleepConnection);
    if (!bus.isConnected()) {
        qCDebug(lcFramework) << "no system bus: sleep notices are not watched";
        // The named connection is dropped even when unconnected, so no half-open name is left
        // behind.
        QDBusConnection::disconnectFromBus(m_sleepConnection);
        m_sleepConnection.clear();
        return false;
    }
    // QDBusConnection::connect takes only the string form of a slot.
    const bool ok =
        bus.connect(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                    QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"), this,
                    SLOT(onPrepareForSleep(bool)));
    if (!ok)
        qCWarning(lcFramework) << "cannot listen for sleep notices:" << bus.lastError().message();
    return ok;
}

void VxApplication::onPrepareForSleep(bool sleeping)
{
    // Posts the same event that standby(int) posts: 0 when sleep begins, 1 on waking.
    postEvent(this, new VxCustomEvent(sleeping ? 0 : 1));
}

// Maps Qt keys to the codes sent in keyMsg, with two keys sharing each code: PageUp and VolumeUp
// both give 4118. Zero means the key is not a hard key.
int VxApplication::hardKeyCode(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_PageUp:
    case Qt::Key_VolumeUp:
        return 4118;
    case Qt::Key_PageDown:
    case Qt::Key_VolumeDown:
        return 4119;
    case Qt::Key_VolumeMute:
    case Qt::Key_F9:
        return 4169;
    case Qt::Key_MediaPrevious:
    case Qt::Key_F11:
        return 4171;
    case Qt::Key_MediaNext:
    case Qt::Key_F12:
        return 4172;
    default:
        return 0;
    }
}

bool VxApplication::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // Releases after deactivation go to another program, so keys thought to be down would
    // otherwise stay down and turn the next press into a repeat.
    if (type == QEvent::ApplicationDeactivate)
        m_hardKeysDown.clear(); // their releases go to another program
    // Key events come only from widgets and windows. handleHardKey returns true for hard keys,
    // which consumes them.
    if ((type == QEvent::KeyPress || type == QEvent::KeyRelease) &&
        (watched->isWidgetType() || watched->isWindowType()))
        return handleHardKey(static_cast<QKeyEvent*>(event));
    return QApplication::eventFilter(watched, event);
}

bool VxApplication::handleHardKey(QKeyEvent* key)
{
    const int code = hardKeyCode(key->key());
    // Non-hard keys go on to their receivers.
    if (!code)
        return false;
    const bool press = key->type() == QEvent::KeyPress;
    // The window system repeats a held key as release+press pairs marked as
    // auto-repeat (each pair is one repeat), or, with detectable auto-repeat,
    // as further presses of a key that is down.
    if (key->isAutoRepeat() && !press)
        return true;
    int eventType = KeyReleased;
    if (press) {
        // For example, a first VolumeUp press (4118 not in the set) sends KeyPressed. A further
        // press while held sends KeyRepeated, as does a press marked auto-repeat. The release
        // removes 4118 and sends KeyReleased.
        const bool repeat = key->isAutoRepeat() || m_hardKeysDown.contains(code);
        m_hardKeysDown.insert(code);
        eventType = repeat ? KeyRepeated : KeyPressed;
    } else {
        m_hardKeysDown.remove(code);
    }
    // Each hard key event goes out on the key event channel as keyMsg(code, type).
    VxMsg msg(UTIL_GetKeyEventChannel(), QStringLiteral("keyMsg(int,int)"));
    msg << qint32(code) << qint32(eventType);
    msg.send();
    return true;
}
