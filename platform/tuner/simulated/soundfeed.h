// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

class SampleSink;
class StationSound;

// Hands a station's sound to a sample sink at the pace a real receiver makes
// it (by the steady clock, in 20 ms steps), on a thread of its own, whether
// or not the sound output plays: what a recording of the simulated tuner
// takes.
class SoundFeed
{
public:
    static constexpr int StepMilliseconds = 20;

    explicit SoundFeed(StationSound& sound);
    ~SoundFeed();
    SoundFeed(const SoundFeed&) = delete;
    SoundFeed& operator=(const SoundFeed&) = delete;

    // Starts feeding `sink` (stopping any feed before); stop() waits for
    // the thread to end, after which the sink is no longer called.
    void start(SampleSink* sink);
    void stop();
    bool isRunning() const { return m_thread.joinable(); }

private:
    void run(SampleSink* sink);

    StationSound& m_sound; // generated on the feed's thread only
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
};
