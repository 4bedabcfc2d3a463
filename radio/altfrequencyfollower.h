// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>

#include <functional>

class QTimer;

// Keeps the programme as the listener travels: while the radio plays and
// the station's signal stays weak for a few seconds, it checks the
// alternative frequencies the station sends by RDS, each muted for as short
// as the tuner allows (not at all where it listens aside while the station
// plays on), takes only those that send the same PI (or a regional variant
// of it, where the listener lets those count), and moves to the strongest
// when it is clearly better than the station now. With no
// better one it stays and looks again later, each time waiting longer, until
// the signal is good again. Whatever the user does wins: a retune, a search
// or a scan ends a check at once and leaves the tuner where the user put it.
// On the GUI thread; the radio_* operations do the tuning.
class AltFrequencyFollower : public QObject
{
    Q_OBJECT
public:
    struct Timing
    {
        int watchMs = 1000;       // how often the level is read while weak checks may come
        int weakMs = 3000;        // weak this long before a check
        int checkMs = 600;        // longest wait at one frequency for its PI
        int asideCheckMs = 1500;  // the same where the tuner listens aside (nothing is muted)
        int firstPauseMs = 10000; // after a check found nothing better, or a move
        int longestPauseMs = 300000;
    };
    // Below this level (0 to 100) the station counts as weak.
    static constexpr int WeakLevel = 30;
    // A frequency is better when its level is this much above the station's.
    static constexpr int Margin = 10;

    // `busy`: the user's search, scan or auto-store runs (no checks then);
    // `moveTo`: tunes the radio to the frequency found, as the player shows.
    AltFrequencyFollower(std::function<bool()> busy, std::function<void(int)> moveTo,
                         QObject* parent = nullptr);
    ~AltFrequencyFollower() override;

    void setEnabled(bool on);
    bool enabled() const { return m_enabled; }
    // Whether the programme's regional variants count as the programme: a
    // PI that differs from the station's only in its regional area code
    // (both regional), and the alternatives the station lists as such.
    // Off, only the same PI is taken.
    void setRegionalVariants(bool on);
    // Whether `pi` is the programme `homePi` for the follower.
    static bool sameProgramme(int pi, int homePi, bool regionalVariants);
    void setTiming(const Timing& timing);

    bool checking() const { return m_checking; }
    // Milliseconds the radio was muted for checks so far (a check heard
    // aside, while the station plays on, mutes nothing).
    qint64 mutedMs() const { return m_mutedMs; }
    int moves() const { return m_moves; }
    // Frequencies checked so far.
    int checks() const { return m_checks; }

signals:
    // The radio moved to a better frequency of the programme.
    void moved(int fromKHz, int toKHz);
    // A check ended without a move.
    void stayed(int kHz);

private:
    struct Result
    {
        int kHz = 0;
        int level = 0;
    };
    void update();
    void onStationChanged();
    void watch();
    void startCheck(int level);
    void checkNext();
    void onCheckRds();
    void takeResult();
    void finishCheck();
    void abortCheck();
    void countMuted();

    std::function<bool()> m_busy;
    std::function<void(int)> m_moveTo;
    Timing m_timing;
    bool m_enabled = true;
    bool m_regional = false;

    QTimer* m_watch = nullptr;
    QTimer* m_wait = nullptr;
    int m_weakMs = 0;
    QElapsedTimer m_sinceCheck; // since the last check or move
    int m_pauseMs = 0;          // before the next check may come

    // The programme: its PI and its alternatives as last heard.
    int m_home = 0;
    int m_pi = -1;
    QList<int> m_af;

    bool m_checking = false;
    int m_homeLevel = 0;
    QList<int> m_toCheck;
    int m_checked = 0; // the frequency listened to now
    QList<Result> m_results;
    bool m_checkedAside = false; // the last check listens aside
    QElapsedTimer m_muteClock;   // since a check first retuned
    qint64 m_mutedMs = 0;
    int m_moves = 0;
    int m_checks = 0;
};
