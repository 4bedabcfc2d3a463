// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tuner/v4l2/v4l2device.h"

#include "rds/rdsblock.h"

#include <cerrno>
#include <fcntl.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace {

// The FM broadcast bands lie between 65 MHz (the eastern band) and 108 MHz;
// a tuner whose range misses them all is no FM receiver.
constexpr int FmLowestKHz = 65000;
constexpr int FmHighestKHz = 108000;
constexpr int MaxSignal = 0xffff;
constexpr int MaxLevel = 100;

} // namespace

V4l2Device::~V4l2Device()
{
    close();
}

void V4l2Device::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

bool V4l2Device::gone() const
{
    return m_errno == ENODEV;
}

bool V4l2Device::ioctlOk(unsigned long request, void* arg)
{
    if (m_fd < 0) {
        m_errno = EBADF;
        return false;
    }
    int r;
    do {
        r = ::ioctl(m_fd, request, arg);
    } while (r < 0 && errno == EINTR);
    if (r < 0) {
        m_errno = errno;
        return false;
    }
    return true;
}

bool V4l2Device::open(const QString& path, bool nonBlocking, QString* why)
{
    close();
    m_path = path;
    auto fail = [&](const QString& text) {
        if (why)
            *why = text;
        close();
        return false;
    };
    m_fd = ::open(path.toLocal8Bit().constData(), O_RDWR | O_CLOEXEC | (nonBlocking ? O_NONBLOCK : 0));
    if (m_fd < 0) {
        m_errno = errno;
        return fail(QString::fromLocal8Bit(std::strerror(m_errno)).toLower());
    }
    v4l2_capability cap{};
    if (!ioctlOk(VIDIOC_QUERYCAP, &cap))
        return fail(QStringLiteral("is not a V4L2 device"));
    const quint32 caps = (cap.capabilities & V4L2_CAP_DEVICE_CAPS) ? cap.device_caps : cap.capabilities;
    if (!(caps & V4L2_CAP_RADIO))
        return fail(QStringLiteral("is not a radio device"));
    if (!(caps & V4L2_CAP_TUNER))
        return fail(QStringLiteral("has no tuner"));
    m_card = QString::fromUtf8(reinterpret_cast<const char*>(cap.card));
    if (!readRange())
        return fail(QStringLiteral("has no FM range"));
    m_rds = (caps & V4L2_CAP_RDS_CAPTURE) != 0;
    return true;
}

bool V4l2Device::readRange()
{
    v4l2_tuner tuner{};
    tuner.index = 0;
    if (!ioctlOk(VIDIOC_G_TUNER, &tuner))
        return false;
    m_hwSeek = (tuner.capability & (V4L2_TUNER_CAP_HWSEEK_BOUNDED | V4L2_TUNER_CAP_HWSEEK_WRAP)) != 0;
    m_seekLimits = (tuner.capability & V4L2_TUNER_CAP_HWSEEK_PROG_LIM) != 0;
    m_lowUnits = (tuner.capability & V4L2_TUNER_CAP_LOW) != 0;
    int low = toKHz(tuner.rangelow);
    int high = toKHz(tuner.rangehigh);

    // Where the driver lists its bands, the FM band that covers most of
    // the broadcast range is the one.
    int bestCover = 0;
    bool listed = false;
    for (quint32 i = 0;; ++i) {
        v4l2_frequency_band band{};
        band.tuner = 0;
        band.type = V4L2_TUNER_RADIO;
        band.index = i;
        if (!ioctlOk(VIDIOC_ENUM_FREQ_BANDS, &band))
            break;
        listed = true;
        if (!(band.modulation & V4L2_BAND_MODULATION_FM))
            continue;
        const bool lowUnits = (band.capability & V4L2_TUNER_CAP_LOW) != 0;
        auto kHz = [lowUnits](quint32 units) {
            return int(lowUnits ? (units + 8) / 16 : (quint64(units) * 125 + 1) / 2);
        };
        const int bandLow = kHz(band.rangelow);
        const int bandHigh = kHz(band.rangehigh);
        const int cover = std::min(bandHigh, FmHighestKHz) - std::max(bandLow, FmLowestKHz);
        if (cover > bestCover) {
            bestCover = cover;
            m_lowUnits = lowUnits;
            low = bandLow;
            high = bandHigh;
        }
    }
    if (listed && bestCover <= 0)
        return false;
    if (std::min(high, FmHighestKHz) - std::max(low, FmLowestKHz) <= 0)
        return false;
    m_lowKHz = low;
    m_highKHz = high;
    return true;
}

unsigned V4l2Device::toUnits(int kHz) const
{
    // 62.5 Hz units: 16 a kHz; 62.5 kHz units: 2 for every 125 kHz.
    return m_lowUnits ? unsigned(kHz) * 16 : unsigned((quint64(kHz) * 2 + 62) / 125);
}

int V4l2Device::toKHz(unsigned units) const
{
    return m_lowUnits ? int((units + 8) / 16) : int((quint64(units) * 125 + 1) / 2);
}

bool V4l2Device::setFrequency(int kHz)
{
    if (!inRange(kHz)) {
        m_errno = EINVAL;
        return false;
    }
    v4l2_frequency f{};
    f.tuner = 0;
    f.type = V4L2_TUNER_RADIO;
    f.frequency = toUnits(kHz);
    return ioctlOk(VIDIOC_S_FREQUENCY, &f);
}

bool V4l2Device::frequency(int* kHz)
{
    v4l2_frequency f{};
    f.tuner = 0;
    if (!ioctlOk(VIDIOC_G_FREQUENCY, &f))
        return false;
    *kHz = toKHz(f.frequency);
    return true;
}

bool V4l2Device::signal(int* level)
{
    v4l2_tuner tuner{};
    tuner.index = 0;
    if (!ioctlOk(VIDIOC_G_TUNER, &tuner))
        return false;
    *level = int(qint64(std::clamp(tuner.signal, 0, MaxSignal)) * MaxLevel / MaxSignal);
    return true;
}

bool V4l2Device::reception(int* level, bool* stereo)
{
    v4l2_tuner tuner{};
    tuner.index = 0;
    if (!ioctlOk(VIDIOC_G_TUNER, &tuner))
        return false;
    *level = int(qint64(std::clamp(tuner.signal, 0, MaxSignal)) * MaxLevel / MaxSignal);
    *stereo = (tuner.rxsubchans & V4L2_TUNER_SUB_STEREO) != 0;
    return true;
}

bool V4l2Device::setStereo()
{
    v4l2_tuner tuner{};
    tuner.index = 0;
    if (!ioctlOk(VIDIOC_G_TUNER, &tuner))
        return false;
    tuner.audmode = V4L2_TUNER_MODE_STEREO;
    return ioctlOk(VIDIOC_S_TUNER, &tuner);
}

V4l2Device::Control V4l2Device::control(unsigned id)
{
    Control c;
    v4l2_queryctrl q{};
    q.id = id;
    if (!ioctlOk(VIDIOC_QUERYCTRL, &q) || (q.flags & V4L2_CTRL_FLAG_DISABLED))
        return c;
    c.present = true;
    c.minimum = q.minimum;
    c.maximum = q.maximum;
    return c;
}

bool V4l2Device::setControl(unsigned id, int value)
{
    v4l2_control c{};
    c.id = id;
    c.value = value;
    return ioctlOk(VIDIOC_S_CTRL, &c);
}

bool V4l2Device::hardwareSeek(bool up, int spacingKHz)
{
    v4l2_hw_freq_seek seek{};
    seek.tuner = 0;
    seek.type = V4L2_TUNER_RADIO;
    seek.seek_upward = up ? 1 : 0;
    seek.wrap_around = 0;
    seek.spacing = unsigned(spacingKHz) * 1000;
    if (m_seekLimits) {
        seek.rangelow = toUnits(m_lowKHz);
        seek.rangehigh = toUnits(m_highKHz);
    }
    return ioctlOk(VIDIOC_S_HW_FREQ_SEEK, &seek);
}

bool V4l2Device::readRds(QVector<RdsBlock>* blocks)
{
    v4l2_rds_data data[64];
    for (;;) {
        const ssize_t n = ::read(m_fd, data, sizeof data);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EAGAIN)
                return true;
            m_errno = errno;
            return false;
        }
        if (n == 0)
            return true;
        for (ssize_t i = 0; i < n / ssize_t(sizeof data[0]); ++i) {
            const v4l2_rds_data& d = data[i];
            RdsBlock b;
            b.data = quint16((d.msb << 8) | d.lsb);
            // V4L2 numbers the blocks A, B, C, D, C'.
            switch (d.block & V4L2_RDS_BLOCK_MSK) {
            case V4L2_RDS_BLOCK_A:
                b.offset = 0;
                break;
            case V4L2_RDS_BLOCK_B:
                b.offset = 1;
                break;
            case V4L2_RDS_BLOCK_C:
                b.offset = 2;
                break;
            case V4L2_RDS_BLOCK_C_ALT:
                b.offset = 3;
                break;
            case V4L2_RDS_BLOCK_D:
                b.offset = 4;
                break;
            default:
                b.offset = 0xff; // an invalid block: the decoder drops it
                break;
            }
            b.corrected = (d.block & V4L2_RDS_BLOCK_CORRECTED) != 0;
            b.uncorrectable = (d.block & V4L2_RDS_BLOCK_ERROR) != 0;
            blocks->append(b);
        }
        if (size_t(n) < sizeof data)
            return true;
    }
}
