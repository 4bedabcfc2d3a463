// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDeadlineTimer>
#include <QObject>
#include <QTimer>

#include <chrono>

// Counts down to the radio's end. Once a second while it runs it tells the
// time left (whole seconds, rounded up); during the last `fade` it also tells
// the share of the user's volume to play (1 at the fade's start, 0 at the
// end), then `expired`. Nothing ticks while no timer is set.
class SleepTimer : public QObject
{
    Q_OBJECT
public:
    static constexpr std::chrono::seconds DefaultFade{30};

    explicit SleepTimer(QObject* parent = nullptr, std::chrono::milliseconds fade = DefaultFade);

    // (Re)starts the count-down; a running fade ends at once (gain 1).
    void start(std::chrono::milliseconds duration);
    // Stops it; a running fade ends at once (gain 1).
    void cancel();

    bool isActive() const { return m_tick.isActive(); }
    bool isFading() const { return m_fading; }
    // Whole seconds left, rounded up; 0 while no timer is set.
    int secondsLeft() const;
    // The time the running count-down was started with; 0 while none runs.
    std::chrono::milliseconds duration() const;
    // The share of the volume to play now: below 1 only while fading.
    double gain() const;

signals:
    void secondsLeftChanged(int seconds);
    void gainChanged(double gain);
    void expired();

private:
    void onTick();
    void scheduleTick();
    void stopFade();

    std::chrono::milliseconds m_fade;
    QDeadlineTimer m_deadline;
    std::chrono::milliseconds m_duration{0};
    QTimer m_tick;
    bool m_fading = false;
};
