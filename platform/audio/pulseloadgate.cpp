// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/pulseloadgate.h"

#include <condition_variable>
#include <mutex>

namespace {

struct Gate
{
    std::mutex mutex;
    std::condition_variable changed;
    bool held = false;
};

// Never destroyed: a loader may still wait on it while the process ends.
Gate& gate()
{
    static Gate* instance = new Gate;
    return *instance;
}

} // namespace

void PulseLoadGate::hold()
{
    std::lock_guard<std::mutex> guard(gate().mutex);
    gate().held = true;
}

void PulseLoadGate::release()
{
    {
        std::lock_guard<std::mutex> guard(gate().mutex);
        gate().held = false;
    }
    gate().changed.notify_all();
}

void PulseLoadGate::waitUntilOpen(const std::atomic<bool>& cancelled)
{
    std::unique_lock<std::mutex> lock(gate().mutex);
    gate().changed.wait(lock, [&] { return !gate().held || cancelled.load(); });
}

void PulseLoadGate::wake()
{
    // Taken and let go so that a waiter between its test and its sleep
    // cannot miss the call.
    {
        std::lock_guard<std::mutex> guard(gate().mutex);
    }
    gate().changed.notify_all();
}
