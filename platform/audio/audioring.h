// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMutex>

#include <memory>

// A bounded first-in first-out store of interleaved stereo float frames,
// shared by one or more writers and one reader on different threads. A write
// that does not fit is cut short: what is already queued is never overwritten,
// so latency stays bounded and a slow reader loses the newest audio rather
// than memory growing.
class AudioRing
{
public:
    explicit AudioRing(int capacityFrames);

    // Returns the number of frames taken; the rest did not fit.
    int write(const float* interleavedStereo, int frames);
    // Returns the number of frames copied into `out`, at most `frames`.
    int read(float* interleavedStereo, int frames);
    void clear();
    int queuedFrames() const;
    int capacityFrames() const { return m_capacity; }
    // Holds no more than `frames` (at most the capacity) from now on.
    void setLimit(int frames);

private:
    mutable QMutex m_mutex;
    // Left uninitialised: only what is written is ever read, and memory the
    // ring never fills (all of it while a generator plays) is never touched.
    std::unique_ptr<float[]> m_samples;
    int m_capacity;
    int m_limit;
    int m_readPos = 0; // in frames
    int m_queued = 0;
};
