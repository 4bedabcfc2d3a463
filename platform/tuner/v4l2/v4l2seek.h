// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

// A station search on a V4L2 receiver, run on a thread of its own so that
// the GUI thread only ever reads its progress. It opens the device once
// more for itself. The hardware seek is used where the device has one and
// it really moves; otherwise, and once a hardware seek was seen to report
// success without moving, it steps through the band by the channel spacing
// and reads the signal at every step.
class V4l2Seek
{
public:
    struct Status
    {
        bool running = false;
        bool found = false;
        bool end = false; // the edge of the band reached without a station
        bool failed = false;
        bool gone = false; // the device vanished (ENODEV)
        int kHz = 0;       // where the search is, or what it found
        int level = 0;     // the signal there, 0 to 100
    };

    V4l2Seek() = default;
    ~V4l2Seek();
    V4l2Seek(const V4l2Seek&) = delete;
    V4l2Seek& operator=(const V4l2Seek&) = delete;

    // Starts a search at `startKHz` (included). `finished` is called on the
    // search thread when it ends, cancelled or not.
    // `band` is the user's band limits, which choose the device's band.
    void start(const QString& path, std::pair<int, int> band, int startKHz, bool up, int spacingKHz,
               std::function<void()> finished);
    // Asks a running search to stop and returns at once.
    void cancel();
    // Waits for the search thread to end.
    void wait();

    Status status() const;
    // False once a hardware seek was seen to succeed without moving.
    bool hardwareSeekMoves() const { return m_hardwareMoves; }

private:
    void run(QString path, std::pair<int, int> band, int startKHz, bool up, int spacingKHz);
    bool softwareSeek(class V4l2Device& device, int startKHz, bool up, int spacingKHz);
    bool hardwareSeek(class V4l2Device& device, int startKHz, bool up, int spacingKHz, bool* done);
    void publish(const std::function<void(Status&)>& change);

    std::thread m_thread;
    mutable std::mutex m_mutex;
    Status m_status;
    std::atomic<bool> m_cancel{false};
    std::atomic<bool> m_hardwareMoves{true};
    std::function<void()> m_finished;
};
