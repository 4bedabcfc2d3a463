// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/clockedbuffer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr int ChunkFrames = 64;
// The control. Real clocks differ by a hundred parts per million or so, and
// a listener hears the pitch move long before the buffer is in danger: so
// the ratio follows the clocks slowly and never far. It is the sum of an
// estimate of the clocks' ratio (the integral of the fill's error, Integral
// per second of error held for a second, at most MaxAdjust from 1) and a
// correction of the fill (Proportional per second of error, at most
// MaxCorrection), and it moves by at most SlewPerSecond each second. It
// settles within minutes; a block written late or a burst after a busy
// moment moves the pitch by less than a listener notices, the correction
// being that small.
constexpr double Proportional = 0.05;
constexpr double Integral = 3e-5;
constexpr double MaxCorrection = 60e-6;
constexpr double SlewPerSecond = 40e-6;
// The fill is smoothed over SmoothingSeconds, so writes in blocks do not
// make the pitch wobble.
constexpr double SmoothingSeconds = 0.5;
// After the buffer (re)fills, the fill is only watched this long: its mean
// then is what the control holds. Read just after the output took a
// request and before the source's next block, it sits below the target by
// about a block and the resampler's delay, however the clocks run.
constexpr double SettleSeconds = 1.0;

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
    m_newClock = true; // another source, perhaps: its clock is not known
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
        m_settling = SettleSeconds;
        m_settledSum = 0;
        m_settledFrames = 0;
        // A retune, a stall or a loop of the source leaves the clocks as
        // they were: the ratio goes on where it was.
        if (m_newClock.exchange(false)) {
            m_integral = 0;
            m_ratio = 1.0;
        }
        m_resampler->reset();
        m_resampler->setRatio(m_ratio.load());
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
    if (m_settling > 0) {
        m_settling -= seconds;
        m_settledSum += fill * frames;
        m_settledFrames += frames;
        m_fill = m_reference = m_settledSum / m_settledFrames;
        return; // the ratio stays as it was
    }
    m_fill += (fill - m_fill) * std::min(1.0, seconds / SmoothingSeconds);
    const double error = (m_fill - m_reference) / rate; // seconds of sound too many
    m_integral = std::clamp(m_integral + error * seconds, -MaxAdjust / Integral, MaxAdjust / Integral);
    // Too much waiting: fewer output frames per input frame, so it drains.
    const double correction = std::clamp(Proportional * error, -MaxCorrection, MaxCorrection);
    const double wanted = 1.0 - correction - Integral * m_integral;
    const double before = m_ratio.load();
    const double step = SlewPerSecond * seconds;
    const double ratio = std::clamp(std::clamp(wanted, before - step, before + step),
                                    1.0 - MaxAdjust - MaxCorrection, 1.0 + MaxAdjust + MaxCorrection);
    m_resampler->setRatio(ratio);
    m_ratio = ratio;
}
