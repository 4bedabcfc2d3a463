// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/softwarevolume.h"

#include <algorithm>
#include <cmath>

// Turns the radio's 0 to 7 level into a linear gain and scales interleaved stereo by it, ramping
// towards each new target. gainForLevel drops 4 dB per step below 7: level 5 is 10^(-8/20), about
// 0.398, and level 0 is exactly 0. apply() reads the target set from other threads once per block,
// ramps sample by sample until it is reached, then scales the rest of the block at a fixed gain.
float SoftwareVolume::gainForLevel(int level)
{
    level = std::clamp(level, 0, MaxLevel);
    if (level == 0)
        return 0.0f;
    return float(std::pow(10.0, -DecibelsPerStep * (MaxLevel - level) / 20.0));
}

void SoftwareVolume::setLevel(int level)
{
    m_level.store(std::clamp(level, 0, MaxLevel));
}

void SoftwareVolume::setMuted(bool muted)
{
    m_muted.store(muted);
}

float SoftwareVolume::targetGain() const
{
    return m_muted.load() ? 0.0f : gainForLevel(m_level.load());
}

void SoftwareVolume::apply(float* interleavedStereo, int frames, int sampleRate)
{
    const float target = targetGain();
    // The first block starts at the target, with no ramp up from silence.
    if (m_gain < 0.0f) {
        m_gain = target;
        m_target = target;
    }
    if (target != m_target) {
        m_target = target;
        // A 5 ms ramp: at 48000 Hz that is 240 frames, each adding a 240th of the difference.
        const float rampFrames = std::max(1.0f, float(RampSeconds * sampleRate));
        m_step = (m_target - m_gain) / rampFrames;
    }
    int i = 0;
    // The ramp, sample by sample, until the gain reaches its target.
    for (; i < frames && m_gain != m_target; ++i) {
        m_gain += m_step;
        // Float steps can overshoot; snapping onto the target ends the ramp loop.
        if ((m_step > 0.0f && m_gain >= m_target) || (m_step < 0.0f && m_gain <= m_target) || m_step == 0.0f)
            m_gain = m_target;
        interleavedStereo[2 * i] *= m_gain;
        interleavedStereo[2 * i + 1] *= m_gain;
    }
    // Past the ramp at unity gain the rest of the block is left as it is.
    if (i == frames || m_gain == 1.0f)
        return;
    const float gain = m_gain;
    for (float* s = interleavedStereo + 2 * i; s != interleavedStereo + 2 * frames; ++s)
        *s *= gain;
}
