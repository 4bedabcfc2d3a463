// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tuner/v4l2/v4l2seek.h"

#include "platform/tuner/tunerlog.h"
#include "platform/tuner/v4l2/seekwalk.h"
#include "platform/tuner/v4l2/v4l2device.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <mutex>
#include <pthread.h>
#include <thread>
#include <unistd.h>

#include <linux/videodev2.h>

namespace {

// How long a receiver needs after a retune before its signal reading means
// something.
constexpr auto Settle = std::chrono::milliseconds(30);

// The signal that interrupts a search thread's device call. Its handler does
// nothing; installed without SA_RESTART, the call returns EINTR.
int interruptSignal()
{
    static const int signal = [] {
        const int s = SIGRTMIN + 1;
        struct sigaction action = {};
        action.sa_handler = [](int) {};
        sigemptyset(&action.sa_mask);
        action.sa_flags = 0;
        sigaction(s, &action, nullptr);
        return s;
    }();
    return signal;
}

} // namespace

struct V4l2Seek::Job
{
    std::mutex mutex;
    Status status;
    std::atomic<bool> cancel{false};
    std::function<void()> finished; // cleared when the search is let go of
    pthread_t thread{};
    bool done = false;    // the thread no longer calls the device
    int handedFd = -1;    // the owner's descriptor, closed at the end
    bool silence = false; // mute the receiver at the end

    void publish(const std::function<void(Status&)>& change)
    {
        std::lock_guard<std::mutex> lock(mutex);
        change(status);
    }
    void interrupt()
    {
        cancel = true;
        std::lock_guard<std::mutex> lock(mutex);
        if (!done)
            pthread_kill(thread, interruptSignal());
    }
};

namespace {

struct Search
{
    QString path;
    std::pair<int, int> band;
    int startKHz = 0;
    bool up = true;
    int spacingKHz = 100;
};

bool hardwareSeek(V4l2Seek::Job& job, std::atomic<bool>& moves, V4l2Device& device, const Search& s,
                  bool* done);
bool softwareSeek(V4l2Seek::Job& job, V4l2Device& device, const Search& s);

} // namespace

V4l2Seek::V4l2Seek() : m_hardwareMoves(std::make_shared<std::atomic<bool>>(true))
{}

V4l2Seek::~V4l2Seek()
{
    abandon(-1);
}

void V4l2Seek::start(const QString& path, std::pair<int, int> band, int startKHz, bool up, int spacingKHz,
                     std::function<void()> finished)
{
    abandon(-1);
    interruptSignal();
    auto job = std::make_shared<Job>();
    job->finished = std::move(finished);
    job->status.running = true;
    job->status.kHz = startKHz;
    m_job = job;
    const Search search{path, band, startKHz, up, spacingKHz};
    std::shared_ptr<std::atomic<bool>> moves = m_hardwareMoves;
    std::lock_guard<std::mutex> lock(job->mutex); // until the thread's id is stored
    std::thread thread([job, moves, search] {
        V4l2Device device;
        device.setCancelFlag(&job->cancel);
        device.setWantedRange(search.band.first, search.band.second);
        QString why;
        bool ok = device.open(search.path, false, &why);
        if (!ok) {
            if (!job->cancel)
                qCWarning(lcTuner).noquote() << "seek:" << search.path << why;
        } else {
            bool done = false;
            if (device.hasHardwareSeek() && *moves && !job->cancel)
                ok = hardwareSeek(*job, *moves, device, search, &done);
            if (ok && !done && !job->cancel)
                ok = softwareSeek(*job, device, search);
        }
        const bool gone = device.gone();
        const bool cancelled = job->cancel;
        {
            std::lock_guard<std::mutex> lock(job->mutex);
            job->status.running = false;
            job->status.failed = !ok && !cancelled;
            job->status.gone = gone;
            job->done = true;
        }
        // Let go of: the receiver falls silent, as the owner would have
        // made it, and the owner's descriptor is closed here.
        if (job->silence && device.isOpen()) {
            device.setCancelFlag(nullptr);
            if (device.control(V4L2_CID_AUDIO_MUTE).present)
                device.setControl(V4L2_CID_AUDIO_MUTE, 1);
        }
        device.close();
        std::lock_guard<std::mutex> lock(job->mutex);
        if (job->handedFd >= 0)
            ::close(job->handedFd);
        job->handedFd = -1;
        if (job->finished)
            job->finished();
    });
    job->thread = thread.native_handle();
    thread.detach();
}

void V4l2Seek::cancel()
{
    if (m_job)
        m_job->interrupt();
}

bool V4l2Seek::abandon(int fd)
{
    if (!m_job)
        return false;
    std::shared_ptr<Job> job = std::move(m_job);
    job->interrupt();
    std::lock_guard<std::mutex> lock(job->mutex);
    job->finished = nullptr;
    if (job->done)
        return false;
    job->handedFd = fd;
    job->silence = fd >= 0;
    return true;
}

V4l2Seek::Status V4l2Seek::status() const
{
    if (!m_job)
        return Status();
    std::lock_guard<std::mutex> lock(m_job->mutex);
    return m_job->status;
}

namespace {

bool hardwareSeek(V4l2Seek::Job& job, std::atomic<bool>& moves, V4l2Device& device, const Search& s,
                  bool* done)
{
    // The hardware seek starts from the channel before the first one to
    // look at, so that a station there is found too.
    const int from = s.startKHz + (s.up ? -s.spacingKHz : s.spacingKHz);
    if (!device.inRange(from) || !device.setFrequency(from))
        return !device.gone();
    int fromKHz = from; // where the device really is
    device.frequency(&fromKHz);
    if (!device.hardwareSeek(s.up, s.spacingKHz)) {
        if (job.cancel) {
            *done = true; // interrupted: the search is over
            return true;
        }
        if (device.gone())
            return false;
        if (device.error() == ENODATA) {
            job.publish([&](V4l2Seek::Status& st) {
                st.end = true;
                st.kHz = s.up ? device.highKHz() : device.lowKHz();
            });
            *done = true;
        }
        return true; // any other refusal: the software seek takes over
    }
    if (job.cancel) {
        *done = true;
        return true;
    }
    int kHz = fromKHz;
    if (!device.frequency(&kHz))
        return !device.gone();
    if (kHz == fromKHz) {
        qCInfo(lcTuner) << "the hardware seek reports success without moving; seeking in software";
        moves = false;
        return true;
    }
    int level = 0;
    device.signal(&level);
    job.publish([&](V4l2Seek::Status& st) {
        st.found = true;
        st.kHz = kHz;
        st.level = level;
    });
    *done = true;
    return true;
}

bool softwareSeek(V4l2Seek::Job& job, V4l2Device& device, const Search& s)
{
    auto measure = [&](int at, int* out) {
        if (!device.setFrequency(at))
            return false;
        std::this_thread::sleep_for(Settle);
        return device.signal(out);
    };
    auto progress = [&](int kHz, int level) {
        job.publish([&](V4l2Seek::Status& st) {
            st.kHz = kHz;
            st.level = level;
        });
    };
    const SeekWalk::Result r =
        SeekWalk::run(s.startKHz, s.up, s.spacingKHz, {device.lowKHz(), device.highKHz()}, measure, progress,
                      [&job] { return bool(job.cancel); });
    switch (r.outcome) {
    case SeekWalk::Outcome::Failed:
        return job.cancel; // an interrupted call is no failure
    case SeekWalk::Outcome::Cancelled:
        return true;
    case SeekWalk::Outcome::End:
        job.publish([&](V4l2Seek::Status& st) {
            st.end = true;
            st.kHz = r.kHz;
        });
        return true;
    case SeekWalk::Outcome::Found:
        break;
    }
    if (job.cancel)
        return true; // cancelled on the last step: the tuner is no longer ours to move
    if (!device.setFrequency(r.kHz))
        return false;
    job.publish([&](V4l2Seek::Status& st) {
        st.found = true;
        st.kHz = r.kHz;
        st.level = r.level;
    });
    return true;
}

} // namespace
