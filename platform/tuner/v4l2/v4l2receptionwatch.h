// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/tuner/tunerreception.h"

#include <QString>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// Reads a V4L2 receiver's signal and stereo reception (VIDIOC_G_TUNER's
// `signal` and `rxsubchans`) on a thread of its own, since the call may
// wait on the chip: at start, at every poke() and then every Interval. It
// opens the device once more for itself, as a search does. Runs only
// between start() and stop(); nothing wakes while it is stopped.
class V4l2ReceptionWatch
{
public:
    static constexpr std::chrono::milliseconds Interval{1000};

    V4l2ReceptionWatch() = default;
    ~V4l2ReceptionWatch();
    V4l2ReceptionWatch(const V4l2ReceptionWatch&) = delete;
    V4l2ReceptionWatch& operator=(const V4l2ReceptionWatch&) = delete;

    // `report` is called on the watch thread with every reading that
    // differs from the one before (the first always), with the count of
    // pokes it follows.
    void start(const QString& path, std::function<void(const TunerReception&, int pokes)> report);
    // Stops the thread and waits for it; returns at once when none runs.
    void stop();
    // Reads again at once (the receiver was retuned).
    void poke();
    bool running() const { return m_thread.joinable(); }

private:
    void run(QString path);

    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    int m_pokes = 0;
    std::function<void(const TunerReception&, int)> m_report;
};
