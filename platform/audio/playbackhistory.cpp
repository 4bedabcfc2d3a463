// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/playbackhistory.h"

#include <algorithm>
#include <cstring>

// A negative count is treated as zero, which turns append() into a no-op; the ring holds two
// floats per frame (left, right) and is refilled with zeros.
void PlaybackHistory::setCapacity(int frames)
{
    m_capacity = std::max(frames, 0);
    m_frames.assign(std::size_t(m_capacity) * 2, 0.0f);
    clear();
}

void PlaybackHistory::clear()
{
    m_kept = 0;
    m_written = 0;
}

void PlaybackHistory::append(const float* interleavedStereo, int frames)
{
    if (m_capacity == 0 || frames <= 0)
        return;
    // Only the newest capacity's worth can be kept.
    if (frames > m_capacity) {
        // Only the newest frames are copied, but the skipped ones still count in m_written, so
        // positions stay absolute. Example: capacity 4 and 6 frames appended: 2 are skipped,
        // m_written rises by 2 here and by 4 below.
        interleavedStereo += std::size_t(frames - m_capacity) * 2;
        m_written += frames - m_capacity;
        frames = m_capacity;
    }
    // A frame's slot is its absolute position modulo the capacity. The loop copies in at most two
    // pieces: up to the ring's end, then from slot 0.
    int at = int(m_written % m_capacity);
    int left = frames;
    while (left > 0) {
        const int n = std::min(left, m_capacity - at);
        std::memcpy(m_frames.data() + std::size_t(at) * 2, interleavedStereo,
                    std::size_t(n) * 2 * sizeof(float));
        interleavedStereo += std::size_t(n) * 2;
        left -= n;
        at = 0;
    }
    m_written += frames;
    // m_kept stops growing at the capacity, so oldest() advances once the ring has wrapped.
    m_kept = std::min(m_capacity, m_kept + frames);
}

void PlaybackHistory::rewindTo(qint64 from)
{
    // Clamping keeps m_kept from going negative. Example: written 10, kept 4, rewindTo(8) leaves
    // kept 2 and written 8; rewindTo(3) is raised to oldest() 6.
    from = std::clamp(from, oldest(), m_written);
    m_kept -= int(m_written - from);
    m_written = from;
}

void PlaybackHistory::copySince(qint64 from, std::vector<float>& out) const
{
    from = std::clamp(from, oldest(), m_written);
    const int frames = int(m_written - from);
    out.resize(std::size_t(frames) * 2);
    // With zero capacity nothing is kept, so frames is 0 and the loop never runs; the guard only
    // avoids a modulo by zero.
    int at = m_capacity > 0 ? int(from % m_capacity) : 0;
    int done = 0;
    while (done < frames) {
        const int n = std::min(frames - done, m_capacity - at);
        std::memcpy(out.data() + std::size_t(done) * 2, m_frames.data() + std::size_t(at) * 2,
                    std::size_t(n) * 2 * sizeof(float));
        done += n;
        at = 0;
    }
}
