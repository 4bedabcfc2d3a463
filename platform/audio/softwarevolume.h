// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>

// The radio's volume applied to samples: levels 0 to 7 on a curve of 4 dB per
// step (7 plays at unity gain, 0 is silent) and a mute. The level and the
// mute may be set from any thread; apply() runs on the audio thread and moves
// the gain to a new target over a few milliseconds, so a change never clicks.
class SoftwareVolume
{
public:
    static constexpr int MaxLevel = 7;
    static constexpr double DecibelsPerStep = 4.0;
    static constexpr double RampSeconds = 0.005;

    // The gain of a level: 0 for level 0, 1.0 for level 7, 4 dB less per step
    // down. Levels outside 0 to 7 are clamped.
    static float gainForLevel(int level);

    void setLevel(int level);
    int level() const { return m_level.load(); }
    void setMuted(bool muted);
    bool isMuted() const { return m_muted.load(); }

    // Scales `frames` interleaved stereo frames in place.
    void apply(float* interleavedStereo, int frames, int sampleRate);

private:
    float targetGain() const;

    std::atomic<int> m_level{MaxLevel};
    std::atomic<bool> m_muted{false};
    // Audio thread only.
    float m_gain = -1.0f; // below 0: not started, jump to the target
    float m_target = 0.0f;
    float m_step = 0.0f;
};
