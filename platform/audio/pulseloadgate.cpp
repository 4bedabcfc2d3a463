// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/pulseloadgate.h"

#include <condition_variable>
#include <mutex>

namespace {

std::mutex gateMutex;
std::condition_variable gateChanged;
bool held = false;

} // namespace

void PulseLoadGate::hold()
{
    std::lock_guard<std::mutex> guard(gateMutex);
    held = true;
}

void PulseLoadGate::release()
{
    {
        std::lock_guard<std::mutex> guard(gateMutex);
        held = false;
    }
    gateChanged.notify_all();
}

void PulseLoadGate::waitUntilOpen(const std::atomic<bool>& cancelled)
{
    std::unique_lock<std::mutex> lock(gateMutex);
    gateChanged.wait(lock, [&] { return !held || cancelled.load(); });
}

void PulseLoadGate::wake()
{
    // Taken and let go so that a waiter between its test and its sleep
    // cannot miss the call.
    {
        std::lock_guard<std::mutex> guard(gateMutex);
    }
    gateChanged.notify_all();
}
