// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <vector>

// The last frames a playback stream wrote to the sound server, as they were
// before the volume was applied, so that what the server holds and has not
// played yet can be written again with another volume (or faded out) instead
// of being waited for. Interleaved stereo float; one thread only.
class PlaybackHistory
{
public:
    // Keeps up to `frames` frames; empties it.
    void setCapacity(int frames);
    void clear();
    // Frames kept after what was written so far.
    void append(const float* interleavedStereo, int frames);
    // Forgets the frames from `from` on (oldest() or later): they are
    // appended anew.
    void rewindTo(qint64 from);
    // Frames appended since the last clear().
    qint64 written() const { return m_written; }
    // The oldest frame still kept, counted as written() is.
    qint64 oldest() const { return m_written - m_kept; }
    // Copies the frames from `from` (oldest() or later) up to written() into
    // `out`, which is resized to hold them.
    void copySince(qint64 from, std::vector<float>& out) const;

private:
    std::vector<float> m_frames; // a ring
    int m_capacity = 0;
    int m_kept = 0;
    qint64 m_written = 0;
};
