// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/common/stallwatch.h"

#include <chrono>

#include <pthread.h>
#include <sched.h>

namespace testsupport {

// Starts one watcher for each processor in this process's affinity mask. When the mask cannot be
// read, a single thread runs without being bound.
StallWatch::StallWatch()
{
    cpu_set_t cpus;
    CPU_ZERO(&cpus);
    if (sched_getaffinity(0, sizeof cpus, &cpus) != 0) {
        m_threads.emplace_back([this] { watch(-1); });
        return;
    }
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (CPU_ISSET(cpu, &cpus))
            m_threads.emplace_back([this, cpu] { watch(cpu); });
    }
}

StallWatch::~StallWatch()
{
    // Each thread checks m_stop only between naps, so every join can wait 5 ms plus any stall in
    // progress.
    m_stop.store(true);
    for (std::thread& t : m_threads)
        t.join();
}

void StallWatch::watch(int cpu)
{
    if (cpu >= 0) {
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(cpu, &one);
        pthread_setaffinity_np(pthread_self(), sizeof one, &one);
    }
    using Clock = std::chrono::steady_clock;
    constexpr auto Nap = std::chrono::milliseconds(5);
    while (!m_stop.load()) {
        const auto before = Clock::now();
        std::this_thread::sleep_for(Nap);
        // The oversleep, truncated to whole milliseconds. A sleep that took 37 ms gives 32.
        const qint64 over =
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - before - Nap).count();
        qint64 longest = m_longestMs.load();
        // Raises the shared maximum without a lock. When the exchange fails, `longest` reloads the
        // current value, and the loop retries only while `over` is still larger.
        while (over > longest && !m_longestMs.compare_exchange_weak(longest, over)) {
        }
    }
}

} // namespace testsupport
