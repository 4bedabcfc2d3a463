// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tuner/sdr/rtlsdrsource.h"

#include <QFileInfo>
#include <QStringList>

#include <rtl-sdr.h>

#include <cmath>

namespace {

// A machine without a USB bus (neither sysfs nor usbfs shows one) has no
// dongle; librtlsdr would set up libusb and its device monitor to find none.
bool hasUsbBus()
{
    return QFileInfo::exists(QStringLiteral("/sys/bus/usb")) ||
           QFileInfo::exists(QStringLiteral("/dev/bus/usb"));
}

} // namespace

RtlSdrSource::RtlSdrSource(int index, double rate, double gainDb, int ppm)
    : m_index(index), m_rate(rate), m_gainDb(gainDb), m_ppm(ppm)
{}

RtlSdrSource::~RtlSdrSource()
{
    close();
}

QStringList RtlSdrSource::list()
{
    QStringList found;
    if (!hasUsbBus())
        return found;
    const uint32_t count = rtlsdr_get_device_count();
    for (uint32_t i = 0; i < count; ++i)
        found << QStringLiteral("%1: %2").arg(i).arg(QString::fromUtf8(rtlsdr_get_device_name(i)));
    return found;
}

int RtlSdrSource::count()
{
    return hasUsbBus() ? int(rtlsdr_get_device_count()) : 0;
}

bool RtlSdrSource::open(QString* error)
{
    close();
    const uint32_t count = rtlsdr_get_device_count();
    if (uint32_t(m_index) >= count) {
        *error = count ? QStringLiteral("there is no RTL-SDR dongle %1 (%2 found)").arg(m_index).arg(count)
                       : QStringLiteral("no RTL-SDR dongle found");
        return false;
    }
    if (rtlsdr_open(&m_device, uint32_t(m_index)) < 0) {
        m_device = nullptr;
        *error = QStringLiteral("cannot open RTL-SDR dongle %1 (in use, or no access to it)").arg(m_index);
        return false;
    }
    QString reason;
    if (rtlsdr_set_sample_rate(m_device, uint32_t(std::lround(m_rate))) < 0)
        reason = QStringLiteral("refuses a sample rate of %1 Hz").arg(m_rate, 0, 'f', 0);
    else if (m_ppm && rtlsdr_set_freq_correction(m_device, m_ppm) < 0)
        reason = QStringLiteral("refuses a correction of %1 ppm").arg(m_ppm);
    else if (rtlsdr_set_tuner_gain_mode(m_device, m_gainDb >= 0 ? 1 : 0) < 0 ||
             (m_gainDb >= 0 && rtlsdr_set_tuner_gain(m_device, int(std::lround(m_gainDb * 10))) < 0))
        reason = QStringLiteral("refuses the gain setting");
    else if (rtlsdr_set_center_freq(m_device, uint32_t(m_centre)) < 0)
        reason = QStringLiteral("refuses the frequency %1 Hz").arg(m_centre);
    else if (rtlsdr_reset_buffer(m_device) < 0)
        reason = QStringLiteral("cannot start streaming");
    if (!reason.isEmpty()) {
        *error = QStringLiteral("RTL-SDR dongle %1 %2").arg(m_index).arg(reason);
        close();
        return false;
    }
    return true;
}

void RtlSdrSource::close()
{
    if (m_device)
        rtlsdr_close(m_device);
    m_device = nullptr;
}

bool RtlSdrSource::setCentre(qint64 hz, QString* error)
{
    m_centre = hz;
    if (m_device && rtlsdr_set_center_freq(m_device, uint32_t(hz)) < 0) {
        *error = QStringLiteral("RTL-SDR dongle %1 refuses the frequency %2 Hz").arg(m_index).arg(hz);
        return false;
    }
    return true;
}

int RtlSdrSource::read(std::complex<float>* out, int max, QString* error)
{
    if (!m_device) {
        *error = QStringLiteral("RTL-SDR dongle %1 is not open").arg(m_index);
        return -1;
    }
    // librtlsdr reads in multiples of 512 bytes.
    const int bytes = (2 * max) / 512 * 512;
    m_buffer.resize(size_t(bytes));
    int got = 0;
    if (rtlsdr_read_sync(m_device, m_buffer.data(), bytes, &got) < 0 || got <= 0) {
        *error = QStringLiteral("RTL-SDR dongle %1 stopped delivering samples (unplugged?)").arg(m_index);
        return -1;
    }
    const int pairs = got / 2;
    for (int i = 0; i < pairs; ++i)
        out[i] = {(float(m_buffer[size_t(2 * i)]) - 127.5f) / 127.5f,
                  (float(m_buffer[size_t(2 * i + 1)]) - 127.5f) / 127.5f};
    return pairs;
}
