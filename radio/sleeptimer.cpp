// SPDX-License-Identifier: GPL-3.0-or-later
#include "radio/sleeptimer.h"

#include <algorithm>

namespace {
// Steps of the fade: often enough that each of the volume's levels comes in
// its turn, seldom enough to cost nothing.
constexpr std::chrono::milliseconds FadeStep{250};
} // namespace

SleepTimer::SleepTimer(QObject* parent, std::chrono::milliseconds fade) : QObject(parent), m_fade(fade)
{
    m_tick.setSingleShot(true);
    m_tick.setTimerType(Qt::PreciseTimer);
    connect(&m_tick, &QTimer::timeout, this, &SleepTimer::onTick);
}

void SleepTimer::start(std::chrono::milliseconds duration)
{
    stopFade();
    m_duration = duration;
    m_deadline.setRemainingTime(duration, Qt::PreciseTimer);
    scheduleTick();
    emit secondsLeftChanged(secondsLeft());
}

void SleepTimer::cancel()
{
    if (!m_tick.isActive())
        return;
    m_tick.stop();
    stopFade();
    emit secondsLeftChanged(0);
}

int SleepTimer::secondsLeft() const
{
    if (!m_tick.isActive())
        return 0;
    const qint64 ms = std::max<qint64>(0, m_deadline.remainingTime());
    return int((ms + 999) / 1000);
}

std::chrono::milliseconds SleepTimer::duration() const
{
    return m_tick.isActive() ? m_duration : std::chrono::milliseconds(0);
}

double SleepTimer::gain() const
{
    if (!m_fading || m_fade.count() <= 0)
        return 1.0;
    const double left = double(std::max<qint64>(0, m_deadline.remainingTime()));
    return std::clamp(left / double(m_fade.count()), 0.0, 1.0);
}

void SleepTimer::scheduleTick()
{
    const qint64 left = std::max<qint64>(0, m_deadline.remainingTime());
    // The next whole second of the count-down, or the next fade step.
    qint64 next = left % 1000;
    if (next == 0)
        next = std::min<qint64>(1000, left);
    if (left <= m_fade.count())
        next = std::min<qint64>(next, FadeStep.count());
    else
        next = std::min<qint64>(next, left - m_fade.count());
    m_tick.start(int(std::max<qint64>(next, left > 0 ? 1 : 0)));
}

void SleepTimer::onTick()
{
    const qint64 left = std::max<qint64>(0, m_deadline.remainingTime());
    if (left <= 0) {
        m_fading = false;
        emit gainChanged(0.0);
        emit secondsLeftChanged(0);
        emit expired();
        return;
    }
    // The timer runs again before anything is said, so a listener sees it active.
    scheduleTick();
    if (left <= m_fade.count()) {
        m_fading = true;
        emit gainChanged(gain());
    }
    emit secondsLeftChanged(secondsLeft());
}

void SleepTimer::stopFade()
{
    if (!m_fading)
        return;
    m_fading = false;
    emit gainChanged(1.0);
}
