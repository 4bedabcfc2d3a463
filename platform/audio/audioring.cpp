// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/audioring.h"

#include <algorithm>
#include <cstring>

AudioRing::AudioRing(int capacityFrames)
    : m_samples(new float[std::size_t(std::max(capacityFrames, 1)) * 2]),
      m_capacity(std::max(capacityFrames, 1)), m_limit(m_capacity)
{}

int AudioRing::write(const float* interleavedStereo, int frames)
{
    QMutexLocker lock(&m_mutex);
    // The room left under the limit, never negative: after setLimit() lowers the limit, m_queued
    // can exceed it. Negative `frames` takes nothing.
    const int taken = std::clamp(frames, 0, std::max(m_limit - m_queued, 0));
    // Writing starts just past the last queued frame, wrapping at the end of the array.
    int writePos = (m_readPos + m_queued) % m_capacity;
    int left = taken;
    const float* in = interleavedStereo;
    while (left > 0) {
        // At most two passes: one up to the array's end, then one from its start.
        const int chunk = std::min(left, m_capacity - writePos);
        std::memcpy(&m_samples[std::size_t(writePos) * 2], in, std::size_t(chunk) * 2 * sizeof(float));
        in += chunk * 2;
        left -= chunk;
        writePos = (writePos + chunk) % m_capacity;
    }
    m_queued += taken;
    return taken;
}

int AudioRing::read(float* interleavedStereo, int frames)
{
    QMutexLocker lock(&m_mutex);
    // Never more than is queued; the rest of `out` is left untouched.
    const int given = std::clamp(frames, 0, m_queued);
    int left = given;
    float* out = interleavedStereo;
    while (left > 0) {
        const int chunk = std::min(left, m_capacity - m_readPos);
        std::memcpy(out, &m_samples[std::size_t(m_readPos) * 2], std::size_t(chunk) * 2 * sizeof(float));
        out += chunk * 2;
        left -= chunk;
        m_readPos = (m_readPos + chunk) % m_capacity;
    }
    m_queued -= given;
    return given;
}

void AudioRing::clear()
{
    QMutexLocker lock(&m_mutex);
    // Only the positions are reset; the old samples stay in memory until they are overwritten.
    m_readPos = 0;
    m_queued = 0;
}

int AudioRing::queuedFrames() const
{
    QMutexLocker lock(&m_mutex);
    return m_queued;
}

void AudioRing::setLimit(int frames)
{
    QMutexLocker lock(&m_mutex);
    // Lowering the limit keeps frames already queued; writes are refused until the fill drops
    // below the new limit.
    m_limit = std::clamp(frames, 1, m_capacity);
}
