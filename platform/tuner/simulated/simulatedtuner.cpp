// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tuner/simulated/simulatedtuner.h"

#include "platform/audio/audiooutput.h"
#include "platform/messaging/payload.h"
#include "platform/messaging/qcopchannel.h"
#include "platform/tuner/simulated/simulatedtunerconfig.h"
#include "platform/tuner/tunerlog.h"
#include "rds/rdsstationgroups.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QIODevice>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

// Simulates the radio driver without hardware: every driver call is recorded by name and
// arguments, a table of station levels stands in for the band, and searches advance one window of
// the band per status poll. Whether the tuner plays depends on m_open and m_standby, and most
// state changes end in updateSound, which retunes both tone generators and re-evaluates RDS, the
// sample-sink feed and the level drive. The control channel, the RDS timer and the drive timer are
// parented to the application object, so they are only created while a QCoreApplication exists.
const QString ControlChannel = QStringLiteral("VESK/Simulator/Tuner");
const QString AudioPathChannel = QStringLiteral("/app/phone/sys/audio/path");
const QString AudioPathUpdate = QStringLiteral("AudioPathUpdateMsg");

// A search covers this much of the band per status poll: 5 channels at
// 100 kHz spacing, so the 87.5-108 MHz band takes about four seconds of
// 100 ms polls.
constexpr int SearchKHzPerPoll = 500;
// setVolume rejects any level outside 0 to MaxVolume and keeps the previous volume.
constexpr int MaxVolume = 7;

// Both bounds are inclusive; init fails and preset is ignored for a frequency outside them.
bool inRange(int kHz)
{
    return kHz >= SimulatedTuner::LowestKHz && kHz <= SimulatedTuner::HighestKHz;
}

} // namespace

// Called on every access, so a control channel appears as soon as an application exists, even if
// the tuner was first built before one.
SimulatedTuner& SimulatedTuner::instance()
{
    static SimulatedTuner tuner;
    tuner.ensureControlChannel();
    return tuner;
}

SimulatedTuner::SimulatedTuner()
{
    // The starting state is read from the configuration file through reset rather than fixed here.
    reset();
}

SimulatedTuner::~SimulatedTuner() = default;

AudioOutput& SimulatedTuner::output()
{
    // The output is created lazily; updateSound right after it applies the volume and mute stored
    // while no output existed.
    if (!m_output) {
        m_output = std::make_unique<AudioOutput>();
        m_output->setGenerator([this](float* samples, int frames) { m_sound.generate(samples, frames); },
                               StationSound::SampleRate);
        updateSound();
    }
    return *m_output;
}

void SimulatedTuner::updateSound()
{
    // Both generators get the same frequency and level, so the sample sink receives the same
    // station that is heard.
    m_sound.tune(m_frequency, levelAt(m_frequency));
    m_feedSound.tune(m_frequency, levelAt(m_frequency));
    updateRds();
    updateFeed();
    updateDrive();
    // Without an output, volume and mute are only stored; output() applies them when it creates
    // one.
    if (!m_output)
        return;
    m_output->setVolume(m_volume);
    m_output->setMuted(m_muted);
}

void SimulatedTuner::stopSound()
{
    if (m_output)
        m_output->stop();
    updateRds();
    updateFeed();
    updateDrive();
}

void SimulatedTuner::sampleSinkChanged(SampleSink* sink)
{
    Q_UNUSED(sink);
    // Stopping first makes updateFeed start afresh with the new sink; otherwise it would find the
    // feed running and leave it on the old one.
    m_feed.stop(); // a new sink starts a feed of its own
    updateFeed();
}

void SimulatedTuner::updateFeed()
{
    SampleSink* sink = sampleSink();
    // The feed depends only on playing, so a muted tuner still feeds the sink.
    const bool feed = sink && playing();
    if (feed && !m_feed.isRunning())
        m_feed.start(sink);
    else if (!feed && m_feed.isRunning())
        m_feed.stop();
}

bool SimulatedTuner::sendingRds() const
{
    return m_rdsTimer && m_rdsTimer->isActive();
}

void SimulatedTuner::setStationRds(int kHz, const QByteArray& ps, const QByteArray& rt, quint16 pi)
{
    if (ps.isEmpty())
        m_rds.remove(kHz);
    else
        m_rds.insert(kHz, SimulatedRds{ps, rt, pi, {}});
    // Clearing m_rdsKHz makes updateRds rebuild the group cycle even when the tuned station is the
    // same.
    m_rdsKHz = 0; // what is sent may have changed
    updateRds();
}

void SimulatedTuner::setStationAf(int kHz, const QList<int>& afKHz)
{
    // A station without RDS data gets no AF list; the call is ignored.
    if (!m_rds.contains(kHz))
        return;
    m_rds[kHz].af = afKHz;
    m_rdsKHz = 0;
    updateRds();
}

void SimulatedTuner::updateRds()
{
    const auto station = m_rds.constFind(m_frequency);
    // When any condition fails the timer stops and m_rdsKHz is cleared, so the next start rebuilds
    // the cycle from its first block.
    const bool send = playing() && !m_searching && levelAt(m_frequency) > 0 && station != m_rds.cend() &&
                      QCoreApplication::instance();
    if (!send) {
        if (m_rdsTimer)
            m_rdsTimer->stop();
        m_rdsKHz = 0;
        return;
    }
    // The cycle is only rebuilt when the tuned station changed. Worked number for a derived PI: at
    // 87500 kHz, 87500 / 100 = 875 = 0x36B, giving PI 0xD36B.
    if (m_rdsKHz != m_frequency) {
        // A programme identification of the station's own where none is
        // given; the other transmitters of its PI are its alternatives.
        const quint16 pi = station->pi ? station->pi : quint16(0xd000 | (m_frequency / 100) % 0x1000);
        QList<int> af = station->af;
        // Runs only while the station has no explicit AF list, and adds nothing unless the station
        // has a PI of its own set, since derived PIs are never compared.
        for (auto it = m_rds.cbegin(); it != m_rds.cend() && station->af.isEmpty(); ++it) {
            if (station->pi && it.value().pi == station->pi && it.key() != m_frequency)
                af << it.key();
        }
        m_rdsCycle = RdsStationGroups(pi, station->ps, station->rt, 0, af).cycle();
        m_rdsNext = 0;
        m_rdsKHz = m_frequency;
    }
    if (!m_rdsTimer) {
        // Belongs to the application object, as the control channel does.
        m_rdsTimer = new QTimer(QCoreApplication::instance());
        m_rdsTimer->setInterval(RdsGroupMs);
        // The timer is the connection's context object, so the lambda goes away when the
        // application deletes the timer.
        QObject::connect(m_rdsTimer, &QTimer::timeout, m_rdsTimer, [this] { sendRdsGroup(); });
    }
    if (!m_rdsTimer->isActive())
        m_rdsTimer->start();
}

void SimulatedTuner::sendRdsGroup()
{
    if (m_rdsCycle.isEmpty())
        return;
    // Four blocks per tick make one RDS group; the index wraps with the cycle's size, so the cycle
    // repeats endlessly.
    for (int i = 0; i < 4; ++i) {
        deliverRds(m_rdsCycle.at(m_rdsNext));
        m_rdsNext = (m_rdsNext + 1) % int(m_rdsCycle.size());
    }
}

void SimulatedTuner::reset()
{
    // setStations and setDrive below refresh sound with the old open state; the final stopSound
    // and updateSound bring sound, RDS, feed and drive in line with the closed state set here.
    const SimulatedTunerConfig config = SimulatedTunerConfig::load(SimulatedTunerConfig::defaultPath());
    m_headset = config.headset;
    m_audioHeld = config.audioHeld;
    m_initFailures = config.initFailures;
    m_initFailureCause = 0;
    m_lastInitFailure = 0;
    m_audioPathFailures = 0;
    m_rds = config.rds;
    m_rdsKHz = 0;
    setStations(config.stations);
    setDrive(config.drive);
    m_open = false;
    m_standby = false;
    m_frequency = 87500;
    m_volume = 0;
    m_muted = false;
    m_selectedPath = NoPath;
    m_spacing = 100;
    m_searching = false;
    m_calls.clear();
    stopSound();
    updateSound();
}

void SimulatedTuner::ensureControlChannel()
{
    // The channel belongs to the application object, so it goes before the
    // bus connection does; a later application gets a new one.
    if (m_control || !QCoreApplication::instance())
        return;
    m_control = new QCopChannel(ControlChannel, QCoreApplication::instance());
    QObject::connect(
        m_control, &QCopChannel::received, m_control,
        [this](const QByteArray& message, const QByteArray& data) { onControlMessage(message, data); });
}

void SimulatedTuner::onControlMessage(const QByteArray& message, const QByteArray& data)
{
    // Unknown messages are dropped before the payload is read; a payload that cannot be read as
    // one 32-bit integer is dropped too.
    const bool known = message == "headset(int)" || message == "audioHeld(int)" || message == "failInit(int)";
    if (!known)
        return;
    qint32 value = 0;
    if (!payload::read(data, ControlChannel, message, value))
        return;
    // failInit takes the default cause 0, so initFailure() reports no errno for these failures.
    if (message == "headset(int)")
        setHeadsetPresent(value != 0);
    else if (message == "audioHeld(int)")
        setAudioHeld(value != 0);
    else
        failNextInits(value);
}

void SimulatedTuner::record(const char* name, std::initializer_list<int> args)
{
    // Any recorded driver call also creates the control channel if an application now exists.
    ensureControlChannel();
    QStringList numbers;
    for (int a : args)
        numbers.append(QString::number(a));
    m_calls.append(QLatin1String(name) + QLatin1Char('(') + numbers.join(QLatin1Char(',')) +
                   QLatin1Char(')'));
}

void SimulatedTuner::setHeadsetPresent(bool present)
{
    // Only a real change of state announces an audio path update.
    if (present == m_headset)
        return;
    m_headset = present;
    QCopChannel::send(AudioPathChannel, AudioPathUpdate);
}

void SimulatedTuner::setAudioHeld(bool held)
{
    m_audioHeld = held;
}

void SimulatedTuner::failNextInits(int count, int cause)
{
    // Negative counts are treated as 0.
    m_initFailures = std::max(count, 0);
    m_initFailureCause = cause;
}

void SimulatedTuner::failNextAudioPathSwitches(int count)
{
    m_audioPathFailures = std::max(count, 0);
}

void SimulatedTuner::setStations(const QList<QPair<int, int>>& kHzAndLevel)
{
    // The table is replaced as a whole; entries with a level of 0 or less stay in it but stationIn
    // skips them.
    m_stations.clear();
    for (const auto& station : kHzAndLevel)
        m_stations.insert(station.first, station.second);
    updateSound();
    reportReception();
}

QList<QPair<int, int>> SimulatedTuner::stations() const
{
    QList<QPair<int, int>> list;
    for (auto it = m_stations.cbegin(); it != m_stations.cend(); ++it)
        list.append(qMakePair(it.key(), it.value()));
    return list;
}

void SimulatedTuner::setSpace(int spacingKHz)
{
    record("radio_set_space", {spacingKHz});
    // A rejected spacing is still recorded as a call.
    if (spacingKHz != 50 && spacingKHz != 100) {
        qCWarning(lcTuner) << "radio_set_space: spacing" << spacingKHz
                           << "kHz is neither 50 nor 100, ignored";
        return;
    }
    m_spacing = spacingKHz;
}

int SimulatedTuner::getAudioPath()
{
    record("radio_get_audio_path");
    // A held audio path is reported ahead of the headset state.
    if (m_audioHeld)
        return AudioHeld;
    return m_headset ? HeadsetPath : NoPath;
}

int SimulatedTuner::init(int freq, int deemphasis, int snc, int constant, int defaultInjection)
{
    record("radio_init", {freq, deemphasis, snc, constant, defaultInjection});
    m_searching = false;
    // Cleared on each call, so initFailure() reflects only the latest init.
    m_lastInitFailure = 0;
    // A forced failure uses up one count and leaves the tuner closed and its frequency unchanged.
    if (m_initFailures > 0) {
        --m_initFailures;
        m_lastInitFailure = m_initFailureCause;
        return InitFailed;
    }
    if (!inRange(freq)) {
        qCWarning(lcTuner) << "radio_init: frequency" << freq << "kHz is outside the tuner's range";
        return InitFailed;
    }
    m_open = true;
    m_standby = false;
    m_frequency = freq;
    m_muted = false;
    m_selectedPath = NoPath;
    updateSound();
    reportReception();
    return 0;
}

void SimulatedTuner::preset(int freq, int muted)
{
    record("radio_preset", {freq, muted});
    m_searching = false;
    // Any running search ends even when the frequency is rejected.
    if (!inRange(freq)) {
        qCWarning(lcTuner) << "radio_preset: frequency" << freq
                           << "kHz is outside the tuner's range, ignored";
        return;
    }
    m_frequency = freq;
    m_muted = muted != 0;
    updateSound();
    reportReception();
}

void SimulatedTuner::watchReception(bool on)
{
    // Reporting at once gives a new watcher the current level without waiting for a change.
    TunerBackend::watchReception(on);
    if (on)
        reportReception();
}

void SimulatedTuner::setDrive(const QList<SimulatedDrivePoint>& points)
{
    m_drive = points;
    // An invalid clock restarts drive time at the next moment the tuner plays with a drive.
    m_driveClock.invalidate();
    updateDrive();
}

void SimulatedTuner::updateDrive()
{
    const bool run = playing() && !m_drive.isEmpty() && QCoreApplication::instance();
    if (!run) {
        if (m_driveTimer)
            m_driveTimer->stop();
        return;
    }
    // The clock keeps counting through standby, since it is only started when invalid.
    if (!m_driveClock.isValid())
        m_driveClock.start();
    if (!m_driveTimer) {
        m_driveTimer = new QTimer(QCoreApplication::instance());
        m_driveTimer->setInterval(DriveStepMs);
        QObject::connect(m_driveTimer, &QTimer::timeout, m_driveTimer, [this] { driveStep(); });
    }
    // A timer that is already running keeps its rhythm; a fresh start also steps once so levels
    // apply at once.
    if (m_driveTimer->isActive())
        return;
    m_driveTimer->start();
    driveStep();
}

void SimulatedTuner::driveStep()
{
    // Points at 0 ms {98000: 10} and 1000 ms {98000: 50}, now 250: after = 1, t = 0.25, level 10 +
    // 40 * 0.25 = 20. Before the first point both a and b are the first; after the last, both are
    // the last.
    const qint64 now = m_driveClock.elapsed();
    // The two points around now; before the first and after the last, it.
    int after = 0;
    while (after < m_drive.size() && m_drive[after].ms <= now)
        ++after;
    const SimulatedDrivePoint& a = m_drive[std::max(after - 1, 0)];
    const SimulatedDrivePoint& b = m_drive[std::min(after, int(m_drive.size()) - 1)];
    const double t = b.ms > a.ms ? std::clamp(double(now - a.ms) / double(b.ms - a.ms), 0.0, 1.0) : 1.0;
    bool changed = false;
    // Only frequencies named in the earlier point change; one missing from the later point keeps
    // the earlier point's level.
    for (auto it = a.levels.cbegin(); it != a.levels.cend(); ++it) {
        const int level =
            int(std::lround(it.value() + (b.levels.value(it.key(), it.value()) - it.value()) * t));
        // The default of -1 makes a frequency absent from the table always get inserted.
        if (m_stations.value(it.key(), -1) != level) {
            m_stations.insert(it.key(), level);
            changed = true;
        }
    }
    if (!changed)
        return;
    updateSound();
    reportReception();
}

void SimulatedTuner::reportReception()
{
    // Nothing is reported while searching or while the tuner does not play.
    if (playing() && !m_searching)
        deliverReception({levelAt(m_frequency), stereoAt(m_frequency)});
}

void SimulatedTuner::mute(int mute)
{
    record("radio_mute", {mute});
    m_muted = mute != 0;
    updateSound();
}

void SimulatedTuner::setVolume(int level)
{
    record("radio_set_volume", {level});
    if (level < 0 || level > MaxVolume) {
        qCWarning(lcTuner) << "radio_set_volume: level" << level << "is outside 0 to 7, ignored";
        return;
    }
    m_volume = level;
    updateSound();
}

int SimulatedTuner::setAudioPath(int path)
{
    record("radio_set_audio_path", {path});
    // A forced failure is used up before the open and headset checks.
    if (m_audioPathFailures > 0) {
        --m_audioPathFailures;
        return NoPath;
    }
    // The headset is the antenna: without it there is no path to select.
    if (!m_open || !m_headset || path < 0)
        return NoPath;
    // Any non-negative path other than the loudspeaker selects the headset.
    m_selectedPath = path == LoudspeakerPath ? LoudspeakerPath : HeadsetPath;
    // In standby the path is stored but the sound is not started.
    if (!m_standby) {
        AudioOutput& out = output();
        out.setPath(m_selectedPath == LoudspeakerPath ? AudioPath::Loudspeaker : AudioPath::Headset);
        if (!out.isStarted())
            out.start();
    }
    return 0;
}

void SimulatedTuner::standby()
{
    record("radio_standby");
    m_searching = false;
    // Standby is only marked on an open tuner; close clears it.
    if (m_open)
        m_standby = true;
    stopSound();
}

void SimulatedTuner::close()
{
    record("radio_close");
    m_searching = false;
    m_open = false;
    m_standby = false;
    m_selectedPath = NoPath;
    stopSound();
}

void SimulatedTuner::initSearch(int startFreq, int direction, int constant)
{
    record("radio_init_search", {startFreq, direction, constant});
    m_searching = false;
    if (!playing()) {
        qCWarning(lcTuner) << "radio_init_search: the tuner is not on, no search started";
        return;
    }
    m_searchUp = direction != 0;
    // A start outside the band is clamped into it.
    m_searchNext = std::clamp(startFreq, LowestKHz, HighestKHz);
    m_searching = true;
    // With m_searching set, updateRds stops RDS for the search's duration.
    updateRds();
}

int SimulatedTuner::stationIn(int lo, int hi, bool fromLow) const
{
    int best = 0;
    // lowerBound starts at the first key not below lo; from the high end the last station seen up
    // to hi wins.
    for (auto it = m_stations.lowerBound(lo); it != m_stations.cend() && it.key() <= hi; ++it) {
        if (it.value() <= 0)
            continue;
        if (fromLow)
            return it.key();
        best = it.key();
    }
    return best;
}

int SimulatedTuner::getSearchStatus(unsigned char* found, int* freq, unsigned char* end)
{
    record("radio_get_search_status");
    if (!m_searching)
        return -1;

    // This poll looks at the next few channels' worth of the band, stations
    // between raster points included.
    const int span = std::max(SearchKHzPerPoll / m_spacing, 1) * m_spacing;
    int lo = m_searchUp ? m_searchNext : m_searchNext - span + 1;
    int hi = m_searchUp ? m_searchNext + span - 1 : m_searchNext;
    // Decided before clamping, so a window reaching past the band's edge ends the search if it
    // holds no station.
    const bool atEdge = m_searchUp ? hi >= HighestKHz : lo <= LowestKHz;
    lo = std::max(lo, LowestKHz);
    hi = std::min(hi, HighestKHz);

    const int station = stationIn(lo, hi, m_searchUp);
    bool isFound = false;
    bool isEnd = false;
    if (station) {
        // The found frequency is the station's own, which may lie off the spacing raster.
        m_frequency = station;
        isFound = true;
        m_searching = false;
    } else if (atEdge) {
        m_frequency = m_searchUp ? HighestKHz : LowestKHz;
        isEnd = true;
        m_searching = false;
    } else {
        // The tuner rests on the last channel looked at.
        m_frequency = m_searchUp ? m_searchNext + span - m_spacing : m_searchNext - span + m_spacing;
        m_searchNext += m_searchUp ? span : -span;
    }
    // Also restarts RDS and reception-driven state once the search has ended.
    updateSound();
    if (found)
        *found = isFound ? 1 : 0;
    if (freq)
        *freq = m_frequency;
    if (end)
        *end = isEnd ? 1 : 0;
    return 0;
}

int SimulatedTuner::levelADC()
{
    record("radio_get_levelADC");
    // A tuner that does not play reports level 0.
    return playing() ? levelAt(m_frequency) : 0;
}
