// SPDX-License-Identifier: GPL-3.0-or-later
#include "monitorear.h"

#include "processes.h"

#include <cmath>
#include <csignal>
#include <cstring>
#include <unistd.h>

// The child is killed before the join because listen() only returns when read() gets end-of-file
// or an error, which comes once parec is gone and the pipe's writing end closes; joining first
// would leave the thread blocked in read().
MonitorEar::~MonitorEar()
{
    processes::end(m_pid, SIGKILL);
    if (m_thread.joinable())
        m_thread.join();
    if (m_fd >= 0)
        ::close(m_fd);
}

bool MonitorEar::start()
{
    // The raw float samples reach m_fd through a pipe; the 5 ms latency keeps blocks short, so a
    // heard time lies close to when the sound reached the monitor.
    m_pid = processes::spawn({"parec", "-d", "bench.monitor", "--raw", "--format=float32le", "--rate=48000",
                              "--channels=2", "--latency-msec=5"},
                             true, &m_fd);
    if (m_pid < 0)
        return false;
    m_thread = std::thread([this] { listen(); });
    return true;
}

void MonitorEar::arm()
{
    // The default detector is true when any sample of either channel in the block exceeds 0.02 in
    // magnitude.
    arm([](const float* samples, int frames) {
        float peak = 0;
        for (int i = 0; i < 2 * frames; ++i)
            peak = std::max(peak, std::fabs(samples[i]));
        // Well above the faded-out tail; a station's sound is far louder.
        return peak > 0.02f;
    });
}

void MonitorEar::arm(Detector detector)
{
    // Taken under the mutex so listen() never runs a detector while it is being replaced; m_heard
    // is cleared before m_armed is set.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_detector = std::move(detector);
    m_heard = false;
    m_armed = true;
}

bool MonitorEar::waitHeard(int ms) const
{
    // Polls every 2 ms, so it may return up to one sleep late; the lag itself comes from
    // heardAt(), not from when this returns.
    for (int waited = 0; waited < ms && !m_heard; waited += 2)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return m_heard;
}

void MonitorEar::listen()
{
    constexpr ssize_t FrameBytes = 2 * sizeof(float);
    float block[256];
    ssize_t have = 0; // bytes in `block`, a partial frame kept for the next read
    for (;;) {
        // Reads into the bytes left after any partial frame from the last round, filling at most
        // the 1024-byte buffer; a frame is 8 bytes, two floats.
        const ssize_t got = ::read(m_fd, reinterpret_cast<char*>(block) + have, sizeof block - size_t(have));
        if (got <= 0)
            return;
        // Taken as soon as read returns and before the detector runs, so the detector's own cost
        // does not add to the lag.
        const Clock::time_point now = Clock::now();
        have += got;
        const int frames = int(have / FrameBytes);
        // Once a detector fires, m_armed goes false and later blocks are ignored until the next
        // arm(), so heardAt keeps the first match.
        if (m_armed) {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_detector && m_detector(block, frames)) {
                m_heardAt = now;
                m_armed = false;
                m_heard = true;
            }
        }
        // Example: 1020 bytes held gives 127 frames (1016 bytes) handed on, and 4 bytes are moved
        // to the front for the next read.
        const ssize_t used = frames * FrameBytes;
        std::memmove(block, reinterpret_cast<char*>(block) + used, size_t(have - used));
        have -= used;
    }
}
