// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <atomic>
#include <thread>
#include <vector>

namespace testsupport {

// Watches for the machine stopping its programs: a virtual machine's host
// that holds one of its processors stops whatever runs there, the sound
// server too, for tens of milliseconds, and a machine too loaded to run a
// program stops it the same way. One thread a processor, bound to it, sleeps
// 5 ms at a time and notes how far it overslept. A real-time check that
// fails while that happened has learnt nothing of the code under test.
class StallWatch
{
public:
    StallWatch();
    ~StallWatch();
    StallWatch(const StallWatch&) = delete;
    StallWatch& operator=(const StallWatch&) = delete;

    // The longest time, in milliseconds, any processor's sleep overslept so far.
    qint64 longestMs() const { return m_longestMs.load(); }

private:
    void watch(int cpu);

    std::atomic<qint64> m_longestMs{0};
    std::atomic<bool> m_stop{false};
    std::vector<std::thread> m_threads;
};

} // namespace testsupport
