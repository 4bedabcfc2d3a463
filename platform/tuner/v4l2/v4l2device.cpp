// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tuner/v4l2/v4l2device.h"

#include "platform/tuner/tunertext.h"
#include "rds/rdsblock.h"

#include <cerrno>
#include <fcntl.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace {

// V4L2 reports a tuner's signal as 0 to 65535; signal() and reception() scale it to 0 to 100, so
// 32768 becomes 32768 * 100 / 65535 = 50.
constexpr int MaxSignal = 0xffff;
constexpr int MaxLevel = 100;

} // namespace

V4l2Device::~V4l2Device()
{
    // A descriptor handed away with release() is already -1 here and is not closed.
    close();
}

void V4l2Device::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    // Reset even when nothing was open, so isOpen() is false and ioctlOk() fails with EBADF
    // afterwards.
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
    // Retried on EINTR unless the cancel flag is set; then the call fails and error() holds EINTR.
    do {
        r = ::ioctl(m_fd, request, arg);
    } while (r < 0 && errno == EINTR && !(m_cancel && *m_cancel));
    if (r < 0) {
        m_errno = errno;
        return false;
    }
    return true;
}

bool V4l2Device::open(const QString& path, bool nonBlocking, QString* why)
{
    // Any earlier descriptor is closed first; every failure below also closes, so a failed open()
    // leaves the device closed.
    close();
    m_path = path;
    auto fail = [&](const QString& text) {
        if (why)
            *why = text;
        close();
        return false;
    };
    const QByteArray name = path.toLocal8Bit();
    do {
        m_fd = ::open(name.constData(), O_RDWR | O_CLOEXEC | (nonBlocking ? O_NONBLOCK : 0));
    } while (m_fd < 0 && errno == EINTR && !(m_cancel && *m_cancel));
    if (m_fd < 0) {
        m_errno = errno;
        return fail(QString::fromLocal8Bit(std::strerror(m_errno)).toLower());
    }
    v4l2_capability cap{};
    if (!ioctlOk(VIDIOC_QUERYCAP, &cap))
        return fail(tunerText("TXT_RID_TUNER_NOT_A_V4L2_DEVICE", "is not a V4L2 device"));
    // With V4L2_CAP_DEVICE_CAPS set, `capabilities` describes the whole physical device, and
    // `device_caps` describes this node.
    const quint32 caps = (cap.capabilities & V4L2_CAP_DEVICE_CAPS) ? cap.device_caps : cap.capabilities;
    if (!(caps & V4L2_CAP_RADIO))
        return fail(tunerText("TXT_RID_TUNER_NOT_A_RADIO_DEVICE", "is not a radio device"));
    if (!(caps & V4L2_CAP_TUNER))
        return fail(tunerText("TXT_RID_TUNER_HAS_NO_TUNER", "has no tuner"));
    m_card = QString::fromUtf8(reinterpret_cast<const char*>(cap.card));
    // Fails when choose() finds no FM band that overlaps the wanted range.
    if (!readRange())
        return fail(tunerText("TXT_RID_TUNER_HAS_NO_FM_RANGE", "has no FM range"));
    m_rds = (caps & V4L2_CAP_RDS_CAPTURE) != 0;
    return true;
}

void V4l2Device::setWantedRange(int lowKHz, int highKHz)
{
    m_wantLowKHz = lowKHz;
    m_wantHighKHz = highKHz;
    // Before open() the limits are only stored and take effect at open(); a failed re-read keeps
    // the band chosen before.
    if (isOpen())
        readRange();
}

bool V4l2Device::readRange()
{
    v4l2_tuner tuner{};
    tuner.index = 0;
    if (!ioctlOk(VIDIOC_G_TUNER, &tuner))
        return false;
    // Only tuner 0 is used; its flags apply to every band it lists.
    m_hwSeek = (tuner.capability & (V4L2_TUNER_CAP_HWSEEK_BOUNDED | V4L2_TUNER_CAP_HWSEEK_WRAP)) != 0;
    m_seekWraps = V4l2Band::seekWraps(tuner.capability);
    m_seekLimits = (tuner.capability & V4L2_TUNER_CAP_HWSEEK_PROG_LIM) != 0;
    m_unit = V4l2Band::unitOf(tuner.capability);

    // Where the driver lists its bands, the FM band that covers the user's
    // band limits is the one; else the tuner's whole range.
    QVector<V4l2Band> bands;
    // Enumeration ends at the first index the driver refuses, which is past its last band or at
    // any error.
    for (quint32 i = 0;; ++i) {
        v4l2_frequency_band band{};
        band.tuner = 0;
        band.type = V4L2_TUNER_RADIO;
        band.index = i;
        if (!ioctlOk(VIDIOC_ENUM_FREQ_BANDS, &band))
            break;
        bands.append(V4l2Band(band.capability, band.modulation, band.rangelow, band.rangehigh));
    }
    if (bands.isEmpty())
        bands.append(V4l2Band(tuner.capability, V4L2_BAND_MODULATION_FM, tuner.rangelow, tuner.rangehigh));
    const int chosen = V4l2Band::choose(bands, m_wantLowKHz, m_wantHighKHz);
    if (chosen < 0)
        return false;
    m_band = bands[chosen];
    m_lowKHz = m_band.lowKHz();
    m_highKHz = m_band.highKHz();
    return true;
}

unsigned V4l2Device::toUnits(int kHz) const
{
    // The unit comes from the tuner, and the result is kept inside the chosen band.
    return m_band.nearestUnits(m_unit, kHz);
}

int V4l2Device::toKHz(unsigned units) const
{
    return V4l2Band::toKHz(m_unit, units);
}

bool V4l2Device::setFrequency(int kHz)
{
    // Refused before any ioctl, with EINVAL, when outside the chosen band.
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

// Read-modify-write, so every other field of the tuner goes back to the driver as it was read.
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
    // A control that is disabled counts as absent, just like one the query fails on.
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
    seek.wrap_around = m_seekWraps ? 1 : 0;
    // V4L2 takes the seek spacing in Hz: 100 kHz becomes 100000.
    seek.spacing = unsigned(spacingKHz) * 1000;
    // Limits are sent only where the tuner accepts a programmed range; otherwise the driver seeks
    // over the band it has.
    if (m_seekLimits) {
        seek.rangelow = toUnits(m_lowKHz);
        seek.rangehigh = toUnits(m_highKHz);
    }
    return ioctlOk(VIDIOC_S_HW_FREQ_SEEK, &seek);
}

// Blocks are appended to `blocks`, which is never cleared here.
bool V4l2Device::readRds(QVector<RdsBlock>* blocks)
{
    v4l2_rds_data data[64];
    for (;;) {
        // On a blocking descriptor this waits for data; the non-blocking open is what makes EAGAIN
        // mean none left.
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
        // Integer division drops a trailing partial record.
        for (ssize_t i = 0; i < n / ssize_t(sizeof data[0]); ++i) {
            const v4l2_rds_data& d = data[i];
            RdsBlock b;
            // msb 0x12 and lsb 0x34 give 0x1234.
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
            // The two flags are taken independently of each other.
            b.uncorrectable = (d.block & V4L2_RDS_BLOCK_ERROR) != 0;
            blocks->append(b);
        }
        // A full buffer may mean more blocks wait, so reading goes on; a shorter read means the
        // queue is drained.
        if (size_t(n) < sizeof data)
            return true;
    }
}
