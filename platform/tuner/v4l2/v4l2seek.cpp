// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tuner/v4l2/v4l2seek.h"

#include "platform/tuner/tunerlog.h"
#include "platform/tuner/v4l2/seekwalk.h"
#include "platform/tuner/v4l2/v4l2device.h"

#include <cerrno>
#include <chrono>

namespace {

// How long a receiver needs after a retune before its signal reading means
// something.
constexpr auto Settle = std::chrono::milliseconds(30);

} // namespace

V4l2Seek::~V4l2Seek()
{
    cancel();
    wait();
}

void V4l2Seek::start(const QString& path, std::pair<int, int> band, int startKHz, bool up, int spacingKHz,
                     std::function<void()> finished)
{
    cancel();
    wait();
    m_cancel = false;
    m_finished = std::move(finished);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_status = Status();
        m_status.running = true;
        m_status.kHz = startKHz;
    }
    m_thread = std::thread(&V4l2Seek::run, this, path, band, startKHz, up, spacingKHz);
}

void V4l2Seek::cancel()
{
    m_cancel = true;
}

void V4l2Seek::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}

V4l2Seek::Status V4l2Seek::status() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_status;
}

void V4l2Seek::publish(const std::function<void(Status&)>& change)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    change(m_status);
}

void V4l2Seek::run(QString path, std::pair<int, int> band, int startKHz, bool up, int spacingKHz)
{
    V4l2Device device;
    device.setWantedRange(band.first, band.second);
    QString why;
    bool ok = device.open(path, false, &why);
    if (!ok) {
        qCWarning(lcTuner).noquote() << "seek:" << path << why;
    } else {
        bool done = false;
        if (device.hasHardwareSeek() && m_hardwareMoves)
            ok = hardwareSeek(device, startKHz, up, spacingKHz, &done);
        if (ok && !done)
            ok = softwareSeek(device, startKHz, up, spacingKHz);
    }
    const bool gone = device.gone();
    publish([&](Status& s) {
        s.running = false;
        s.failed = !ok;
        s.gone = gone;
    });
    if (m_finished)
        m_finished();
}

bool V4l2Seek::hardwareSeek(V4l2Device& device, int startKHz, bool up, int spacingKHz, bool* done)
{
    // The hardware seek starts from the channel before the first one to
    // look at, so that a station there is found too.
    const int from = startKHz + (up ? -spacingKHz : spacingKHz);
    if (!device.inRange(from) || !device.setFrequency(from))
        return !device.gone();
    if (!device.hardwareSeek(up, spacingKHz)) {
        if (device.gone())
            return false;
        if (device.error() == ENODATA) {
            publish([&](Status& s) {
                s.end = true;
                s.kHz = up ? device.highKHz() : device.lowKHz();
            });
            *done = true;
        }
        return true; // any other refusal: the software seek takes over
    }
    int kHz = from;
    if (!device.frequency(&kHz))
        return !device.gone();
    if (kHz == from) {
        qCInfo(lcTuner) << "the hardware seek reports success without moving; seeking in software";
        m_hardwareMoves = false;
        return true;
    }
    int level = 0;
    device.signal(&level);
    publish([&](Status& s) {
        s.found = true;
        s.kHz = kHz;
        s.level = level;
    });
    *done = true;
    return true;
}

bool V4l2Seek::softwareSeek(V4l2Device& device, int startKHz, bool up, int spacingKHz)
{
    auto measure = [&](int at, int* out) {
        if (!device.setFrequency(at))
            return false;
        std::this_thread::sleep_for(Settle);
        return device.signal(out);
    };
    auto progress = [&](int kHz, int level) {
        publish([&](Status& s) {
            s.kHz = kHz;
            s.level = level;
        });
    };
    const SeekWalk::Result r = SeekWalk::run(startKHz, up, spacingKHz, {device.lowKHz(), device.highKHz()},
                                             measure, progress, [this] { return bool(m_cancel); });
    switch (r.outcome) {
    case SeekWalk::Outcome::Failed:
        return false;
    case SeekWalk::Outcome::Cancelled:
        return true;
    case SeekWalk::Outcome::End:
        publish([&](Status& s) {
            s.end = true;
            s.kHz = r.kHz;
        });
        return true;
    case SeekWalk::Outcome::Found:
        break;
    }
    if (m_cancel)
        return true; // cancelled on the last step: the tuner is no longer ours to move
    if (!device.setFrequency(r.kHz))
        return false;
    publish([&](Status& s) {
        s.found = true;
        s.kHz = r.kHz;
        s.level = r.level;
    });
    return true;
}
