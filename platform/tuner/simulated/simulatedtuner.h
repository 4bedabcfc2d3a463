// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/tuner/simulated/simulatedtunerconfig.h"
#include "platform/tuner/simulated/soundfeed.h"
#include "platform/tuner/simulated/stationsound.h"
#include "platform/tuner/tunerbackend.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QPair>
#include <QPointer>
#include <QStringList>

#include <initializer_list>
#include <memory>

class AudioOutput;

class QCopChannel;
class QTimer;

// A software tuner that needs no hardware. It covers 76.0 to 108.0 MHz and
// holds a table of stations with signal levels; a search moves a few channels
// at every status poll and stops at the next station or at the edge of the
// range. Its state at start comes from simulated-tuner.cfg (see
// SimulatedTunerConfig); tests change it through the calls below, other
// processes through the channel "VESK/Simulator/Tuner" with the messages
// "headset(int)", "audioHeld(int)" and "failInit(int)".
//
// It plays through the computer's sound output: each station a tone pattern
// of its own, quiet hiss between stations (StationSound), with its volume and
// mute applied in software. Selecting an audio path starts the sound;
// standby and close stop it.
//
// The reception it reports is the station's level, stereo from StereoLevel.
//
// Stations with a name send it by RDS while the tuner plays on them (and
// not while it searches), a group every RdsGroupMs as a real station does,
// through the same decoder as a real receiver's blocks.
class SimulatedTuner : public TunerBackend
{
public:
    static constexpr int LowestKHz = 76000;
    static constexpr int HighestKHz = 108000;
    static constexpr int HeadsetPath = 0;
    static constexpr int LoudspeakerPath = 21;
    static constexpr int NoPath = -1;
    static constexpr int AudioHeld = -11;
    static constexpr int InitFailed = -2;
    static constexpr int RdsGroupMs = 88;
    // How often a drive moves the levels on.
    static constexpr int DriveStepMs = 250;
    // A station at this level or above comes in stereo; a weaker one in
    // mono, as a real receiver blends a weak station to mono.
    static constexpr int StereoLevel = 40;

    static SimulatedTuner& instance();

    void setSpace(int spacingKHz) override;
    int getAudioPath() override;
    int init(int freq, int deemphasis, int snc, int constant, int defaultInjection) override;
    int initFailure() const override { return m_lastInitFailure; }
    void preset(int freq, int muted) override;
    int tunedKHz() const override { return m_searching ? 0 : m_frequency; }
    void mute(int mute) override;
    void setVolume(int level) override;
    int setAudioPath(int path) override;
    void standby() override;
    void close() override;
    void initSearch(int startFreq, int direction, int constant) override;
    int getSearchStatus(unsigned char* found, int* freq, unsigned char* end) override;
    int levelADC() override;
    // Its sound is made here: it can always be recorded.
    bool deliversSamples() const override { return true; }
    void watchReception(bool on) override;

    // Testing interface. A change of the headset state announces
    // "AudioPathUpdateMsg" on "/app/phone/sys/audio/path".
    void setHeadsetPresent(bool present);
    void setAudioHeld(bool held);
    // The next `count` init() calls fail; initFailure() then gives `cause`
    // (an errno value, 0 for none given).
    void failNextInits(int count, int cause = 0);
    void failNextAudioPathSwitches(int count);
    // (kHz, level) pairs; a level above 0 is a station.
    void setStations(const QList<QPair<int, int>>& kHzAndLevel);
    QList<QPair<int, int>> stations() const;
    // What the station at `kHz` sends by RDS; an empty name sends nothing.
    // `pi` 0: one of its own; stations sharing a PI list each other as
    // alternative frequencies.
    void setStationRds(int kHz, const QByteArray& ps, const QByteArray& rt = QByteArray(), quint16 pi = 0);
    // The alternative frequencies the station at `kHz` sends instead of its
    // PI's other transmitters (a list that names another programme, say).
    void setStationAf(int kHz, const QList<int>& afKHz);
    // Levels that change over time, from now on while the tuner plays (see
    // SimulatedTunerConfig); an empty list stops it, the levels staying.
    void setDrive(const QList<SimulatedDrivePoint>& points);
    // RDS blocks go out right now.
    bool sendingRds() const;

    // Every driver call as "name(arg,arg)", integer arguments in decimal.
    QStringList calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }

    // Back to the state at start: the configuration file read again, tuner
    // closed, no search, no calls recorded.
    void reset();

    bool headsetPresent() const { return m_headset; }
    bool audioHeld() const { return m_audioHeld; }
    bool isOpen() const { return m_open; }
    bool isStandby() const { return m_standby; }
    int frequency() const { return m_frequency; }
    int volume() const { return m_volume; }
    bool isMuted() const { return m_muted; }
    // NoPath until radio_set_audio_path selects one after radio_init.
    int selectedAudioPath() const { return m_selectedPath; }
    int spacing() const { return m_spacing; }
    bool isSearching() const { return m_searching; }
    // The signal level at `kHz`: the station's level there, 0 elsewhere.
    int levelAt(int kHz) const { return m_stations.value(kHz, 0); }
    bool stereoAt(int kHz) const { return levelAt(kHz) >= StereoLevel; }
    // The sound output, made when the tuner first plays; null before.
    const AudioOutput* soundOutput() const { return m_output.get(); }

protected:
    void sampleSinkChanged(SampleSink* sink) override;

private:
    SimulatedTuner();
    ~SimulatedTuner() override;
    void record(const char* name, std::initializer_list<int> args = {});
    void ensureControlChannel();
    void onControlMessage(const QByteArray& message, const QByteArray& data);
    bool playing() const { return m_open && !m_standby; }
    // The first station with a level above 0 in [lo, hi], from the low
    // end when `fromLow`, else from the high end; 0 when there is none.
    int stationIn(int lo, int hi, bool fromLow) const;
    AudioOutput& output();
    // The sound follows the tuned frequency, the volume and the mute.
    void updateSound();
    void stopSound();
    // A sample sink is fed while the tuner plays, muted or not.
    void updateFeed();
    // RDS goes out while the tuner plays on a station that has a name.
    void updateRds();
    void sendRdsGroup();
    // Reports the reception of the station tuned while the tuner plays.
    void reportReception();
    // A drive runs while the tuner plays.
    void updateDrive();
    void driveStep();

    QMap<int, int> m_stations; // kHz -> level
    QStringList m_calls;
    QPointer<QCopChannel> m_control;

    bool m_headset = true;
    bool m_audioHeld = false;
    int m_initFailures = 0;
    int m_initFailureCause = 0;
    int m_lastInitFailure = 0;
    int m_audioPathFailures = 0;

    bool m_open = false;
    bool m_standby = false;
    int m_frequency = 87500;
    int m_volume = 0;
    bool m_muted = false;
    int m_selectedPath = NoPath;
    int m_spacing = 100;

    bool m_searching = false;
    bool m_searchUp = true;
    int m_searchNext = 0; // the first frequency not yet looked at

    QMap<int, SimulatedRds> m_rds;
    QPointer<QTimer> m_rdsTimer;
    QList<RdsBlock> m_rdsCycle; // what the station tuned sends
    int m_rdsKHz = 0;           // the station m_rdsCycle belongs to, 0 for none
    int m_rdsNext = 0;          // the next block of the cycle

    QList<SimulatedDrivePoint> m_drive;
    QElapsedTimer m_driveClock; // from the first time the tuner played with the drive
    QPointer<QTimer> m_driveTimer;

    StationSound m_sound;
    std::unique_ptr<AudioOutput> m_output; // after m_sound: it plays it
    StationSound m_feedSound;              // the same station, for the sample sink
    SoundFeed m_feed{m_feedSound};         // after m_feedSound: it generates it
};
