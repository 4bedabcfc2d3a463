// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <utility>

// A station search on a V4L2 receiver, run on a thread of its own so that
// the GUI thread only ever reads its progress. It opens the device once
// more for itself. The hardware seek is used where the device has one and
// it really moves; otherwise, and once a hardware seek was seen to report
// success without moving, it steps through the band by the channel spacing
// and reads the signal at every step.
//
// A hardware seek may keep the device for seconds: nothing here waits for
// the thread. Cancelling interrupts the device call it waits in (a signal
// of its own to that thread); a search let go of ends by itself.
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

    V4l2Seek();
    ~V4l2Seek();
    V4l2Seek(const V4l2Seek&) = delete;
    V4l2Seek& operator=(const V4l2Seek&) = delete;

    // Starts a search at `startKHz` (included), letting go of any search
    // before it. `band` is the user's band limits, which choose the
    // device's band. `finished` is called on the search thread when it
    // ends, cancelled or not, unless the search was let go of.
    void start(const QString& path, std::pair<int, int> band, int startKHz, bool up, int spacingKHz,
               std::function<void()> finished);
    // Asks a running search to stop and returns at once.
    void cancel();
    // Cancels the search and no longer hears of it. Where it still runs,
    // it takes `fd` (the owner's descriptor of the device, or -1), mutes
    // the receiver and closes `fd` when it ends; true then. False where no
    // search runs: `fd` stays the caller's.
    bool abandon(int fd);

    Status status() const;
    // False once a hardware seek was seen to succeed without moving.
    bool hardwareSeekMoves() const { return *m_hardwareMoves; }

    // One search's state, shared with its thread (defined with the code).
    struct Job;

private:
    std::shared_ptr<Job> m_job;
    std::shared_ptr<std::atomic<bool>> m_hardwareMoves;
};
