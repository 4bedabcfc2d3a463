// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/tuner/tunerreception.h"

#include <QObject>

#include <functional>

// What the player shows of the tuner besides the frequency: whether it is on
// a station, whether that is muted, and how the station comes in. The
// radio_* operations keep it; the player says whether it is on the screen.
// The tuner is asked to watch the reception only while the player is on the
// screen and plays a station unmuted. One per process, on the GUI thread.
class TunerStatus : public QObject
{
    Q_OBJECT
public:
    static TunerStatus& instance();

    // On a station: opened, not in standby, not searching.
    bool playing() const { return m_kHz > 0; }
    int frequency() const { return m_kHz; }
    bool muted() const { return m_muted; }
    // Whether the tuner has reported the reception of the station it is on.
    bool hasReception() const { return m_hasReception; }
    TunerReception reception() const { return m_reception; }

    // The player is on the screen: shown and not minimised.
    void setShown(bool shown);
    bool shown() const { return m_shown; }
    // The tuner is asked to watch the reception right now.
    bool watching() const { return m_watching; }

    // For the radio_* operations: the tuner leaves its station (a retune, a
    // search, standby), is on `kHz` (0: on none), is muted or not, reports
    // its reception; `watcher` is told when watching starts and stops.
    void leaving();
    void tuned(int kHz);
    void setMuted(bool muted);
    void received(const TunerReception& reception);
    void setWatcher(std::function<void(bool)> watcher);

signals:
    void changed();

private:
    TunerStatus() = default;
    void updateWatch();

    int m_kHz = 0;
    bool m_muted = false;
    bool m_shown = false;
    bool m_watching = false;
    bool m_hasReception = false;
    TunerReception m_reception;
    std::function<void(bool)> m_watcher;
};
