// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <thread>

// Listens to the null sink "bench"'s monitor (float stereo at 48 kHz, in
// blocks of a few milliseconds) and notes when, after being armed, a block
// first pleases the armed detector.
class MonitorEar
{
public:
    using Clock = std::chrono::steady_clock;
    // Takes each block heard, in order; true: the sound looked for is there.
    using Detector = std::function<bool(const float* interleavedStereo, int frames)>;

    MonitorEar() = default;
    MonitorEar(const MonitorEar&) = delete;
    MonitorEar& operator=(const MonitorEar&) = delete;
    ~MonitorEar();

    bool start();
    // Any sound well above a faded-out tail.
    void arm();
    void arm(Detector detector);
    bool heard() const { return m_heard; }
    Clock::time_point heardAt() const { return m_heardAt; }
    // Waits up to `ms` for it to be heard.
    bool waitHeard(int ms) const;

private:
    void listen();

    pid_t m_pid = -1;
    int m_fd = -1;
    std::thread m_thread;
    std::mutex m_mutex; // guards m_detector
    Detector m_detector;
    std::atomic<bool> m_armed{false};
    std::atomic<bool> m_heard{false};
    Clock::time_point m_heardAt;
};
