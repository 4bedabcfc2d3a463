// SPDX-License-Identifier: GPL-3.0-or-later
#include "radio/altfrequencyfollower.h"

#include "platform/tuner/radio.h"
#include "platform/tuner/tunerstatus.h"
#include "radio/radiolog.h"
#include "rds/rdsreception.h"

#include <QTimer>

#include <algorithm>

// Wires the follower to the tuner status and the RDS reception; the watch timer repeats every
// watchMs, while the single-shot wait timer bounds how long one frequency is listened to before
// the next is tried.
AltFrequencyFollower::AltFrequencyFollower(std::function<bool()> busy, std::function<void(int)> moveTo,
                                           QObject* parent)
    : QObject(parent), m_busy(std::move(busy)), m_moveTo(std::move(moveTo)), m_watch(new QTimer(this)),
      m_wait(new QTimer(this))
{
    m_watch->setInterval(m_timing.watchMs);
    m_wait->setSingleShot(true);
    connect(m_watch, &QTimer::timeout, this, &AltFrequencyFollower::watch);
    connect(m_wait, &QTimer::timeout, this, &AltFrequencyFollower::checkNext);
    connect(&TunerStatus::instance(), &TunerStatus::changed, this, &AltFrequencyFollower::update);
    RdsReception& rds = RdsReception::instance();
    connect(&rds, &RdsReception::changed, this, &AltFrequencyFollower::onStationChanged);
    connect(&rds, &RdsReception::checkChanged, this, &AltFrequencyFollower::onCheckRds);
    // A check ended from elsewhere drops any check of ours still running, and the watch is then
    // weighed again.
    connect(&rds, &RdsReception::checkEnded, this, [this] {
        if (m_checking)
            abortCheck();
        update();
    });
    update();
}

AltFrequencyFollower::~AltFrequencyFollower()
{
    // A check still running at destruction returns the tuner to the home frequency, keeping the
    // mute the status reports.
    if (m_checking && RdsReception::instance().checking())
        radio_check_end(m_home, TunerStatus::instance().muted() ? 1 : 0);
}

void AltFrequencyFollower::setEnabled(bool on)
{
    m_enabled = on;
    // The wait is stopped so checkNext never fires again, the muted time is counted, and the tuner
    // goes back home.
    if (!on && m_checking) {
        m_wait->stop();
        m_checking = false;
        countMuted();
        radio_check_end(m_home, TunerStatus::instance().muted() ? 1 : 0);
    }
    update();
}

void AltFrequencyFollower::setRegionalVariants(bool on)
{
    m_regional = on;
    onStationChanged(); // the list taken again as the setting says
}

bool AltFrequencyFollower::sameProgramme(int pi, int homePi, bool regionalVariants)
{
    if (pi == homePi)
        return true;
    // Country and programme reference alike, both areas regional (4 to F).
    const auto area = [](int p) { return (p >> 8) & 0xF; };
    // The area is bits 8 to 11. For example 0xD4A2 and 0xD7A2 mask alike to 0xD0A2 with areas 4
    // and 7, so they match when regional variants count; 0xD3A2 never does, its area being 3.
    return regionalVariants && (pi & 0xF0FF) == (homePi & 0xF0FF) && area(pi) >= 4 && area(homePi) >= 4;
}

void AltFrequencyFollower::setTiming(const Timing& timing)
{
    m_timing = timing;
    // Only the watch interval is held by a timer; the wait lengths are read at each checkNext, so
    // they apply from the next frequency on.
    m_watch->setInterval(m_timing.watchMs);
}

void AltFrequencyFollower::update()
{
    const TunerStatus& status = TunerStatus::instance();
    if (m_checking) {
        // While checking, the tuner is elsewhere on purpose: only a stop or a frequency other than
        // home ends the check.
        if (!status.playing() || status.frequency() != m_home)
            abortCheck();
        else
            return;
    }
    // A new home starts from nothing, so the old station's back-off does not delay checks here.
    if (status.frequency() != m_home) {
        // The user went elsewhere: another programme, perhaps.
        m_home = status.frequency();
        m_pi = -1;
        m_af.clear();
        m_weakMs = 0;
        m_pauseMs = 0;
        m_sinceCheck.invalidate();
        onStationChanged();
    }
    // Watching needs a known PI and at least one alternative; a running timer is not restarted, so
    // its interval is not reset by each update.
    const bool watch = m_enabled && status.playing() && m_pi >= 0 && !m_af.isEmpty();
    if (watch && !m_watch->isActive())
        m_watch->start();
    else if (!watch)
        m_watch->stop();
}

void AltFrequencyFollower::onStationChanged()
{
    const RdsReception& rds = RdsReception::instance();
    const RdsStation& s = rds.station();
    // RDS heard on another frequency, as during a check, or without a PI is ignored.
    if (m_home <= 0 || rds.frequency() != m_home || !s.piValid)
        return;
    // A new PI means the alternatives held belonged to another programme.
    if (s.pi != m_pi) {
        m_pi = s.pi;
        m_af.clear();
    }
    if (s.afValid) {
        // Regional variants carry another programme part of the day: they
        // are followed only where the listener lets them count.
        m_af.clear();
        for (const RdsAltFrequency& f : s.af) {
            if ((!f.regional || m_regional) && f.kHz != m_home && !m_af.contains(f.kHz))
                m_af << f.kHz;
        }
    }
    if (!m_checking)
        update();
}

void AltFrequencyFollower::watch()
{
    const TunerStatus& status = TunerStatus::instance();
    // Checking, a stopped radio or the user's search restart the weak spell from zero.
    if (m_checking || !status.playing() || m_busy()) {
        m_weakMs = 0;
        return;
    }
    const int level = radio_get_levelADC();
    if (level >= WeakLevel) {
        m_weakMs = 0;
        m_pauseMs = 0; // good again: a new weak spell is checked at once
        return;
    }
    // With the default timing, the third weak reading in a row reaches weakMs of 3000 and may
    // start a check.
    m_weakMs += m_timing.watchMs;
    if (m_weakMs < m_timing.weakMs)
        return;
    // After a check or move, the next waits until m_pauseMs has passed.
    if (m_sinceCheck.isValid() && m_sinceCheck.elapsed() < m_pauseMs)
        return;
    startCheck(level);
}

void AltFrequencyFollower::startCheck(int level)
{
    m_checking = true;
    m_homeLevel = level;
    m_toCheck = m_af;
    m_results.clear();
    m_muteClock.invalidate();
    qCDebug(lcRadio) << "weak signal at" << m_home << "kHz, checking" << m_toCheck;
    checkNext();
}

void AltFrequencyFollower::checkNext()
{
    if (!m_checking)
        return;
    // The wait is stopped because onCheckRds calls this early, once a PI arrives.
    m_wait->stop();
    if (m_toCheck.isEmpty()) {
        finishCheck();
        return;
    }
    m_checked = m_toCheck.takeFirst();
    m_checkedAside = radio_check(m_checked);
    ++m_checks;
    // The sound stops from the first check that retunes to the check's end.
    if (!m_checkedAside && !m_muteClock.isValid())
        m_muteClock.start();
    // Heard aside, a check costs the listener nothing: a weak signal's PI
    // is given longer to come.
    m_wait->start(m_checkedAside ? m_timing.asideCheckMs : m_timing.checkMs);
}

void AltFrequencyFollower::onCheckRds()
{
    const RdsReception& rds = RdsReception::instance();
    // Only a PI from the frequency being checked counts. Any PI ends its wait early, even a
    // foreign one.
    if (!m_checking || rds.checking() != m_checked || !rds.checkedStation().piValid)
        return;
    // The programme's PI confirmed there (a different one is another
    // programme, never followed): its level counts.
    if (sameProgramme(rds.checkedStation().pi, m_pi, m_regional))
        m_results.append({m_checked, radio_get_check_level()});
    checkNext();
}

void AltFrequencyFollower::finishCheck()
{
    m_checking = false;
    m_sinceCheck.start();
    const auto best = std::max_element(m_results.cbegin(), m_results.cend(),
                                       [](const Result& a, const Result& b) { return a.level < b.level; });
    // Example: a home level of 15 needs at least 25, the margin, and 30, the weak level, so 30. A
    // home level of 25 needs 35.
    if (best != m_results.cend() && best->level >= m_homeLevel + Margin && best->level >= WeakLevel) {
        // The last frequency heard aside is still on the tuner; a different best is listened to
        // once more alone, so the move starts from its channel.
        if (m_checkedAside && best->kHz != m_checked) {
            // Heard aside: listened to once more, the tuner can go on from
            // its channel without a break.
            m_checking = true;
            m_toCheck = {best->kHz};
            m_results.clear();
            checkNext();
            return;
        }
        const int from = m_home;
        const int to = best->kHz;
        // The old home becomes the first alternative so the programme can be followed back.
        m_af.removeAll(to);
        m_af.prepend(from);
        // m_home is set before m_moveTo so the tuner change it causes is not taken by update for a
        // user retune that clears the PI and alternatives.
        m_home = to;
        m_weakMs = 0;
        m_pauseMs = m_timing.firstPauseMs;
        ++m_moves;
        qCInfo(lcRadio) << "following the programme from" << from << "kHz to" << to << "kHz";
        m_moveTo(to);
        countMuted();
        emit moved(from, to);
        update();
        return;
    }
    radio_check_end(m_home, TunerStatus::instance().muted() ? 1 : 0);
    countMuted();
    // The back-off doubles after each fruitless check (10000, 20000, 40000 ms and so on) up to
    // longestPauseMs.
    m_pauseMs = m_pauseMs ? std::min(m_pauseMs * 2, m_timing.longestPauseMs) : m_timing.firstPauseMs;
    emit stayed(m_home);
}

// Unlike finishCheck, no radio_check_end: the tuner stays where the user put it.
void AltFrequencyFollower::abortCheck()
{
    m_wait->stop();
    m_checking = false;
    countMuted();
    m_weakMs = 0;
    m_sinceCheck.start();
    if (RdsReception::instance().checking())
        RdsReception::instance().check(0);
}

// Adds the time since the first retuning check, once; invalidating prevents double counting.
void AltFrequencyFollower::countMuted()
{
    if (m_muteClock.isValid())
        m_mutedMs += m_muteClock.elapsed();
    m_muteClock.invalidate();
}
