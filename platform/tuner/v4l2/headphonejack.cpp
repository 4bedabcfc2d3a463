// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tuner/v4l2/headphonejack.h"

#include "platform/tuner/tunerlog.h"

#include <QDir>
#include <QSocketNotifier>

#include <cerrno>
#include <fcntl.h>
#include <linux/input.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

bool testBit(const unsigned char* bits, int bit)
{
    // Bit n lives in byte n/8 at position n%8; for example, bit 13 is bit 5 of byte 1.
    return (bits[bit / 8] >> (bit % 8)) & 1;
}

} // namespace

HeadphoneJack::HeadphoneJack(const QString& inputFolder, QObject* parent) : QObject(parent)
{
    const QStringList names =
        QDir(inputFolder).entryList({QStringLiteral("event*")}, QDir::System | QDir::Files, QDir::Name);
    for (const QString& name : names) {
        const QString path = inputFolder + QLatin1Char('/') + name;
        // Opened non-blocking so that onReadable() can drain every pending event without waiting;
        // nodes that cannot be opened are skipped.
        const int fd = ::open(path.toLocal8Bit().constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        unsigned char types[EV_MAX / 8 + 1] = {};
        unsigned char switches[SW_MAX / 8 + 1] = {};
        // First asks which event types the device has and needs switches (EV_SW), then asks which
        // switches it has, and only then keeps it.
        if (::ioctl(fd, EVIOCGBIT(0, sizeof types), types) >= 0 && testBit(types, EV_SW) &&
            ::ioctl(fd, EVIOCGBIT(EV_SW, sizeof switches), switches) >= 0 &&
            testBit(switches, SW_HEADPHONE_INSERT)) {
            // The matching descriptor stays open for the notifier; every other device is closed.
            m_fd = fd;
            m_path = path;
            break;
        }
        ::close(fd);
    }
    // With no switch found, there is no notifier, and inserted() keeps its default of true.
    if (m_fd < 0)
        return;
    // The switch state is read once at start, so inserted() is correct before any event arrives.
    readState();
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &HeadphoneJack::onReadable);
}

HeadphoneJack::~HeadphoneJack()
{
    // The notifier is removed before the descriptor it watches is closed.
    delete m_notifier;
    if (m_fd >= 0)
        ::close(m_fd);
}

bool HeadphoneJack::readState()
{
    unsigned char state[SW_MAX / 8 + 1] = {};
    // On failure, m_inserted keeps its last value.
    if (::ioctl(m_fd, EVIOCGSW(sizeof state), state) < 0)
        return false;
    m_inserted = testBit(state, SW_HEADPHONE_INSERT);
    return true;
}

void HeadphoneJack::onReadable()
{
    // Reads up to 16 events at a time and repeats until a short read shows the queue is drained.
    input_event events[16];
    bool seen = false;
    for (;;) {
        const ssize_t n = ::read(m_fd, events, sizeof events);
        if (n <= 0) {
            // EAGAIN means nothing is left to read, and EINTR is not taken as a fault; any other
            // error treats the device as gone, and the jack is then reported as inserted, the same
            // as with no switch.
            if (n < 0 && errno != EAGAIN && errno != EINTR) {
                // The input device went away: from now on there is no jack.
                qCWarning(lcTuner).noquote() << m_path << "stopped reporting the headphone jack";
                m_notifier->setEnabled(false);
                ::close(m_fd);
                m_fd = -1;
                const bool was = m_inserted;
                m_inserted = true;
                if (!was)
                    emit changed(true);
            }
            break;
        }
        // Only whole events are looked at; the count is the bytes read divided by the size of one
        // event.
        for (ssize_t i = 0; i < n / ssize_t(sizeof events[0]); ++i) {
            if (events[i].type == EV_SW && events[i].code == SW_HEADPHONE_INSERT)
                seen = true;
        }
        if (n < ssize_t(sizeof events))
            break;
    }
    const bool was = m_inserted;
    // The state is read back from the device rather than taken from the event values, and changed
    // is emitted only when it actually differs from before.
    if (seen && m_fd >= 0 && readState() && m_inserted != was)
        emit changed(m_inserted);
}
