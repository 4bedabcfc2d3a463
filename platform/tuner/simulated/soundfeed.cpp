// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tuner/simulated/soundfeed.h"

#include "platform/audio/samplesink.h"
#include "platform/tuner/simulated/stationsound.h"

#include <algorithm>
#include <chrono>
#include <vector>

SoundFeed::SoundFeed(StationSound& sound) : m_sound(sound)
{}

SoundFeed::~SoundFeed()
{
    stop();
}

void SoundFeed::start(SampleSink* sink)
{
    // Stopping first joins any earlier thread before m_thread is reassigned. Assigning to a
    // still-joinable std::thread would call std::terminate.
    stop();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = false;
    }
    m_thread = std::thread([this, sink] { run(sink); });
}

void SoundFeed::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    // Waking the wait lets the thread see m_stop without waiting out the rest of the 20 ms step.
    m_wake.notify_one();
    if (m_thread.joinable())
        m_thread.join();
}

void SoundFeed::run(SampleSink* sink)
{
    using Clock = std::chrono::steady_clock;
    constexpr int Rate = StationSound::SampleRate;
    // 48000 × 20 / 1000 × 4 = 3840 frames per block, which is 7680 floats for stereo.
    constexpr int MaxBlock = Rate * StepMilliseconds / 1000 * 4;
    std::vector<float> block(std::size_t(MaxBlock) * 2);
    const Clock::time_point begin = Clock::now();
    long long fed = 0;
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_wake.wait_for(lock, std::chrono::milliseconds(StepMilliseconds), [this] { return m_stop; })) {
        const auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - begin);
        // The amount due comes from elapsed time, not from the number of wakes, so a late wake
        // catches up. At 45 ms, 2160 frames are due in total, minus those already fed.
        long long due = elapsed.count() * Rate / 1000000 - fed;
        // The mutex stays held while generating and delivering, so stop() waits for the batch in
        // progress.
        while (due > 0) {
            const int frames = int(std::min<long long>(due, MaxBlock));
            m_sound.generate(block.data(), frames);
            sink->take(block.data(), frames, Rate);
            fed += frames;
            due -= frames;
        }
    }
}
