// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/clockedbuffer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr int ChunkFrames = 64;
// The control: the ratio moves by Proportional per second of fill error and
// by Integral per second of that error held for a second; critically damped,
// it settles within a minute and leaves no lasting error. The fill is
// smoothed over SmoothingSeconds, so writes in blocks do not make the pitch
// wobble.
constexpr double Proportional = 0.5;
constexpr double Integral = 0.05;
constexpr double SmoothingSeconds = 0.5;
// Within this much of its target the fill is left alone: a source that
// writes in blocks, a little early or late, does not move the pitch at all;
// only a drift that adds up goes beyond it. A third of a low target at most,
// so a drift is met well before the buffer runs dry.
constexpr double DeadBandSeconds = 0.02;
constexpr double DeadBandShare = 0.3;

} // namespace

ClockedBuffer::ClockedBuffer(int capacityFrames) : m_ring(capacityFrames)
{
    m_chunk.resize(std::size_t(ChunkFrames) * 2);
}

void ClockedBuffer::configure(int rate, int limitFrames, int targetFrames)
{
    m_rate = std::max(rate, 1);
    m_ring.setLimit(limitFrames);
    m_target = std::clamp(targetFrames, 1, limitFrames);
    clear();
}

int ClockedBuffer::write(const float* interleavedStereo, int frames)
{
    return m_ring.write(interleavedStereo, frames);
}

void ClockedBuffer::clear()
{
    m_ring.clear();
    m_restart = true;
}

void ClockedBuffer::prepare()
{
    if (!m_resampler)
        m_resampler = std::make_unique<DriftResampler>();
}

bool ClockedBuffer::read(float* interleavedStereo, int frames)
{
    prepare();
    if (m_restart.exchange(false)) {
        m_priming = true;
        m_pending.clear();
    }
    const int target = m_target.load();
    if (m_priming) {
        if (m_ring.queuedFrames() < target) {
            std::memset(interleavedStereo, 0, std::size_t(frames) * 2 * sizeof(float));
            return true;
        }
        // A source that wrote ahead before the output ran: what is more
        // than the target is dropped now, before anything is heard, rather
        // than played off later a little too high.
        std::vector<float> excess(std::size_t(ChunkFrames) * 2);
        while (m_ring.queuedFrames() > target &&
               m_ring.read(excess.data(), std::min(ChunkFrames, m_ring.queuedFrames() - target)) > 0) {
        }
        m_priming = false;
        m_fill = target;
        m_integral = 0;
        m_resampler->reset();
        m_resampler->setRatio(1.0);
        m_ratio = 1.0;
    }
    const std::size_t wanted = std::size_t(frames) * 2;
    while (m_pending.size() < wanted) {
        const int got = m_ring.read(m_chunk.data(), ChunkFrames);
        if (got == 0)
            break;
        m_resampler->process(m_chunk.data(), got, m_pending);
    }
    const std::size_t given = std::min(wanted, m_pending.size());
    std::memcpy(interleavedStereo, m_pending.data(), given * sizeof(float));
    m_pending.erase(m_pending.begin(), m_pending.begin() + std::ptrdiff_t(given));
    if (given < wanted) {
        std::memset(interleavedStereo + given, 0, (wanted - given) * sizeof(float));
        m_priming = true;
        return false;
    }
    control(frames);
    return true;
}

void ClockedBuffer::control(int frames)
{
    const double rate = m_rate.load();
    const double seconds = frames / rate;
    const double fill = m_ring.queuedFrames() + double(m_pending.size() / 2);
    m_fill += (fill - m_fill) * std::min(1.0, seconds / SmoothingSeconds);
    const double target = m_target.load();
    const double off = (m_fill - target) / rate; // seconds of sound too many
    const double deadBand = std::min(DeadBandSeconds, DeadBandShare * target / rate);
    const double error = off > 0 ? std::max(off - deadBand, 0.0) : std::min(off + deadBand, 0.0);
    m_integral = std::clamp(m_integral + error * seconds, -MaxAdjust / Integral, MaxAdjust / Integral);
    // Too much waiting: fewer output frames per input frame, so it drains.
    const double ratio =
        std::clamp(1.0 - Proportional * error - Integral * m_integral, 1.0 - MaxAdjust, 1.0 + MaxAdjust);
    m_resampler->setRatio(ratio);
    m_ratio = ratio;
}
