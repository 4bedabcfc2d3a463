// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tuner/sdr/rtlsdrsource.h"

#include "platform/tuner/sdr/rtlsdrlibrary.h"
#include "platform/tuner/sdr/sdrlog.h"
#include "platform/tuner/tunertext.h"

#include <QFileInfo>
#include <QStringList>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace {
// Transfers of 16384 samples (7 ms at 2.4 MS/s); the queue holds half a
// second of signal.
constexpr uint32_t TransferBytes = 32768;
// Sixteen buffers of 32768 bytes are 524,288 bytes in flight, about 109 ms of signal at 2.4 MS/s.
constexpr uint32_t Transfers = 16;
constexpr double QueueSeconds = 0.5;

// Filled by RtlSdrLibrary::load(), which every way in below calls first.
const RtlSdrLibrary& rtl = RtlSdrLibrary::functions();

// A machine without a USB bus (neither sysfs nor usbfs shows one) has no
// dongle; librtlsdr would set up libusb and its device monitor to find none.
bool hasUsbBus()
{
    return QFileInfo::exists(QStringLiteral("/sys/bus/usb")) ||
           QFileInfo::exists(QStringLiteral("/dev/bus/usb"));
}

} // namespace

// The dongle's transfers, filled by librtlsdr's thread and emptied by read().
struct RtlSdrSource::Stream
{
    // This is a copy of the handle, so the transfer thread and close() can still reach it after
    // the source has set m_device to null.
    rtlsdr_dev* device = nullptr;
    std::atomic<qint64>* dropped = nullptr; // the source's, while it exists
    size_t capacity = 0;

    std::mutex mutex; // guards the fields below
    std::condition_variable changed;
    std::deque<std::vector<unsigned char>> queue;
    size_t readPos = 0; // into the front transfer
    bool ended = false; // the transfer loop returned: the dongle is closed
    bool interrupted = false;
    bool detached = false; // the source gave up waiting and is gone

    static void onTransfer(unsigned char* data, uint32_t bytes, void* context)
    {
        auto* stream = static_cast<Stream*>(context);
        std::lock_guard<std::mutex> lock(stream->mutex);
        // After close() has given up on the thread, transfers are thrown away here rather than
        // counted into a source that may be gone.
        if (stream->detached)
            return;
        stream->queue.emplace_back(data, data + bytes);
        size_t queued = 0;
        for (const auto& t : stream->queue)
            queued += t.size();
        // A reader that fell behind loses the oldest signal.
        while (queued > stream->capacity && stream->queue.size() > 1) {
            // Only the part of the front transfer that read() has not taken counts as lost, two
            // bytes per sample.
            const size_t lost = stream->queue.front().size() - stream->readPos;
            queued -= stream->queue.front().size();
            stream->queue.pop_front();
            stream->readPos = 0;
            *stream->dropped += qint64(lost / 2);
        }
        stream->changed.notify_all();
    }
};

RtlSdrSource::RtlSdrSource(int index, double rate, double gainDb, std::optional<int> ppm)
    : m_index(index), m_rate(rate), m_gainDb(gainDb), m_ppm(ppm), m_guard(rate)
{}

RtlSdrSource::~RtlSdrSource()
{
    close();
}

QStringList RtlSdrSource::list()
{
    QStringList found;
    // Checking for a USB bus first means a machine without one never loads librtlsdr at all.
    if (!hasUsbBus() || !RtlSdrLibrary::load())
        return found;
    const uint32_t count = rtl.get_device_count();
    for (uint32_t i = 0; i < count; ++i)
        found << QStringLiteral("%1: %2").arg(i).arg(QString::fromUtf8(rtl.get_device_name(i)));
    return found;
}

int RtlSdrSource::count()
{
    return hasUsbBus() && RtlSdrLibrary::load() ? int(rtl.get_device_count()) : 0;
}

bool RtlSdrSource::open(QString* error)
{
    // Reopening starts from scratch: close() stops any earlier transfer thread before the dongle
    // is opened again.
    close();
    if (!RtlSdrLibrary::load()) {
        *error = tunerText("TXT_RID_TUNER_LIBRTLSDR_CANNOT_BE_LOADED", "librtlsdr cannot be loaded");
        return false;
    }
    const uint32_t count = rtl.get_device_count();
    // The unsigned cast also rejects a negative index: -1 becomes 4294967295, which is above any
    // count.
    if (uint32_t(m_index) >= count) {
        *error =
            count ? tunerText("FMT_RID_TUNER_NO_DONGLE_1_2_FOUND", "there is no RTL-SDR dongle %1 (%2 found)")
                        .arg(m_index)
                        .arg(count)
                  : tunerText("TXT_RID_TUNER_NO_DONGLE_FOUND", "no RTL-SDR dongle found");
        return false;
    }
    if (rtl.open(&m_device, uint32_t(m_index)) < 0) {
        m_device = nullptr;
        *error = tunerText("FMT_RID_TUNER_CANNOT_OPEN_DONGLE_1",
                           "cannot open RTL-SDR dongle %1 (in use, or no access to it)")
                     .arg(m_index);
        return false;
    }
    QString reason;
    // Settings are applied in order, and the first refusal skips the rest; its message is the one
    // reported.
    if (rtl.set_sample_rate(m_device, uint32_t(std::lround(m_rate))) < 0)
        reason = tunerText("FMT_RID_TUNER_DONGLE_1_REFUSES_RATE_2",
                           "RTL-SDR dongle %1 refuses a sample rate of %2 Hz")
                     .arg(m_index)
                     .arg(m_rate, 0, 'f', 0);
    else if (m_ppm && *m_ppm && rtl.set_freq_correction(m_device, *m_ppm) < 0)
        reason = tunerText("FMT_RID_TUNER_DONGLE_1_REFUSES_CORRECTION_2",
                           "RTL-SDR dongle %1 refuses a correction of %2 ppm")
                     .arg(m_index)
                     .arg(*m_ppm);
    else if (rtl.set_tuner_gain_mode(m_device, m_gainDb >= 0 ? 1 : 0) < 0 ||
             (m_gainDb >= 0 && rtl.set_tuner_gain(m_device, int(std::lround(m_gainDb * 10))) < 0))
        reason =
            tunerText("FMT_RID_TUNER_DONGLE_1_REFUSES_GAIN", "RTL-SDR dongle %1 refuses the gain setting")
                .arg(m_index);
    else if (rtl.set_center_freq(m_device, uint32_t(m_centre)) < 0)
        reason = tunerText("FMT_RID_TUNER_DONGLE_1_REFUSES_FREQUENCY_2",
                           "RTL-SDR dongle %1 refuses the frequency %2 Hz")
                     .arg(m_index)
                     .arg(m_centre);
    else if (rtl.reset_buffer(m_device) < 0)
        reason = tunerText("FMT_RID_TUNER_DONGLE_1_CANNOT_STREAM", "RTL-SDR dongle %1 cannot start streaming")
                     .arg(m_index);
    if (!reason.isEmpty()) {
        *error = reason;
        // No thread owns the device yet, so a failed setup must close it here.
        rtl.close(m_device);
        m_device = nullptr;
        return false;
    }
    // Gains are fetched only in automatic mode, because read() feeds the guard only then; an empty
    // list means the guard never asks for a lower gain.
    if (m_gainDb < 0) {
        // The first call, with null, only counts the gains; the second fills the vector, and a
        // different count discards the list.
        const int count = rtl.get_tuner_gains(m_device, nullptr);
        std::vector<int> gains(size_t(std::max(count, 0)));
        if (count > 0 && rtl.get_tuner_gains(m_device, gains.data()) == count)
            m_guard.setGains(gains);
        else
            m_guard.setGains({});
    }
    // Each open gets a fresh Stream, so a thread left behind by an earlier close() keeps its own
    // and never touches this one.
    m_stream = std::make_shared<Stream>();
    m_stream->device = m_device;
    m_stream->dropped = &m_dropped;
    // The capacity is in bytes: 2.4 MS/s times 0.5 s times 2 gives 2,400,000.
    m_stream->capacity = size_t(m_rate * QueueSeconds) * 2;
    // The thread owns the device from here on: it closes it when the
    // transfers end, however they end.
    std::thread([stream = m_stream] {
        // This blocks until cancel_async() ends the transfers or the device fails.
        rtl.read_async(stream->device, &Stream::onTransfer, stream.get(), Transfers, TransferBytes);
        // The device is closed under the mutex, so close() sees `ended` only once the dongle is
        // really closed.
        std::lock_guard<std::mutex> lock(stream->mutex);
        rtl.close(stream->device);
        stream->ended = true;
        stream->changed.notify_all();
    }).detach();
    return true;
}

void RtlSdrSource::close()
{
    if (!m_stream)
        return;
    // Moving m_stream out first makes later read(), setCentre() and interrupt() treat the source
    // as closed; a second close() returns at once.
    const std::shared_ptr<Stream> stream = std::move(m_stream);
    m_device = nullptr;
    std::unique_lock<std::mutex> lock(stream->mutex);
    // The wait lasts at most CloseTimeoutMs (1000 ms) in 50 ms steps, so about 20 cancels are
    // sent.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(CloseTimeoutMs);
    // A cancel before the transfers started is lost: repeat it until they end.
    while (!stream->ended && std::chrono::steady_clock::now() < deadline) {
        rtl.cancel_async(stream->device);
        stream->changed.wait_for(lock, std::chrono::milliseconds(50));
    }
    if (!stream->ended)
        qCWarning(lcSdr) << "RTL-SDR dongle" << m_index << "does not stop; left behind";
    // The thread may outlive us: it must no longer count into this object.
    stream->detached = true;
    // The queued signal is freed now, even if the thread lingers.
    stream->queue.clear();
}

bool RtlSdrSource::setCentre(qint64 hz, QString* error)
{
    // The centre is stored even while closed, so the next open() tunes to it.
    m_centre = hz;
    if (m_device && rtl.set_center_freq(m_device, uint32_t(hz)) < 0) {
        *error = QStringLiteral("RTL-SDR dongle %1 refuses the frequency %2 Hz").arg(m_index).arg(hz);
        return false;
    }
    // What is queued is of the old frequency.
    if (m_stream) {
        std::lock_guard<std::mutex> lock(m_stream->mutex);
        m_stream->queue.clear();
        m_stream->readPos = 0;
    }
    return true;
}

void RtlSdrSource::interrupt()
{
    if (const std::shared_ptr<Stream> stream = m_stream) {
        std::lock_guard<std::mutex> lock(stream->mutex);
        // The flag stays set until the next read() consumes it, so an interrupt that comes before
        // a read still makes that read return at once.
        stream->interrupted = true;
        stream->changed.notify_all();
    }
}

int RtlSdrSource::read(std::complex<float>* out, int max, QString* error)
{
    if (!m_stream) {
        *error = QStringLiteral("RTL-SDR dongle %1 is not open").arg(m_index);
        return -1;
    }
    Stream& stream = *m_stream;
    std::unique_lock<std::mutex> lock(stream.mutex);
    // The wait ends on data, the end of the transfers, an interrupt, or after ReadTimeoutMs (500
    // ms).
    stream.changed.wait_for(lock, std::chrono::milliseconds(ReadTimeoutMs),
                            [&] { return !stream.queue.empty() || stream.ended || stream.interrupted; });
    // Clearing the flag here means one interrupt wakes only one read, whether or not it was what
    // woke this one.
    stream.interrupted = false;
    // Queued data comes before `ended`: transfers left over after the thread stops are still read
    // out before the -1.
    if (stream.queue.empty()) {
        if (!stream.ended)
            return 0;
        *error = QStringLiteral("RTL-SDR dongle %1 stopped delivering samples (unplugged?)").arg(m_index);
        return -1;
    }
    int pairs = 0;
    bool lower = false;
    while (pairs < max && !stream.queue.empty()) {
        const std::vector<unsigned char>& t = stream.queue.front();
        const size_t from = stream.readPos;
        // The readPos + 1 test reads only whole pairs; a trailing odd byte is dropped when its
        // transfer is popped.
        while (pairs < max && stream.readPos + 1 < t.size()) {
            // The conversion maps 0 to -1.0, 255 to +1.0 and 127 to about -0.0039.
            out[pairs++] = {(float(t[stream.readPos]) - 127.5f) / 127.5f,
                            (float(t[stream.readPos + 1]) - 127.5f) / 127.5f};
            stream.readPos += 2;
        }
        if (m_gainDb < 0)
            lower = m_guard.push(t.data() + from, stream.readPos - from) || lower;
        if (stream.readPos + 1 >= t.size()) {
            stream.queue.pop_front();
            stream.readPos = 0;
        }
    }
    // The lock is released before the USB calls, so the transfer thread is not held up by them.
    lock.unlock();
    if (lower && m_device) {
        const int gain = m_guard.gainTenthsDb();
        // Manual mode is set before the gain, and the warning is logged only when both calls
        // succeed.
        if (rtl.set_tuner_gain_mode(m_device, 1) == 0 && rtl.set_tuner_gain(m_device, gain) == 0)
            qCWarning(lcSdr).noquote() << QStringLiteral("RTL-SDR dongle %1 overloads: gain lowered to %2 dB")
                                              .arg(m_index)
                                              .arg(gain / 10.0);
    }
    return pairs;
}
