// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/audio/receiversound.h"
#include "platform/tuner/tunerbackend.h"
#include "platform/tuner/v4l2/v4l2device.h"
#include "platform/tuner/v4l2/v4l2receptionwatch.h"
#include "platform/tuner/v4l2/v4l2seek.h"

#include <QObject>
#include <QString>

class HeadphoneJack;
class QFileSystemWatcher;
class QSocketNotifier;
class QTimer;

// An FM receiver through the kernel's V4L2 radio interface (/dev/radioN):
// a phone's own tuner chip or a USB FM stick. Searches run on a thread of
// their own (V4l2Seek); RDS blocks are read without blocking whenever the
// device has some. The audio path follows the machine's headphone jack
// where it has one and is always there elsewhere; while the device has
// vanished (a stick pulled out) there is no path, and goneDevice() names it
// so that this is not taken for a pulled headset.
//
// A USB receiver hands its sound to the computer through a capture device
// of the same USB device: while the radio plays, that is recorded and played
// on the sound output, with the volume and mute applied in software where
// the receiver has no such control.
//
// Its signal level and stereo reception are read on a thread of their own
// (V4l2ReceptionWatch), only while they are watched.
class V4l2Tuner : public TunerBackend
{
public:
    static constexpr int HeadsetPath = 0;
    static constexpr int LoudspeakerPath = 21;
    static constexpr int NoPath = -1;
    static constexpr int AudioHeld = -11;
    static constexpr int InitFailed = -2;

    explicit V4l2Tuner(const QString& devicePath);
    ~V4l2Tuner() override;

    void setSpace(int spacingKHz) override;
    void setBandLimits(int lowKHz, int highKHz) override;
    int getAudioPath() override;
    int init(int freq, int deemphasis, int snc, int constant, int defaultInjection) override;
    void preset(int freq, int muted) override;
    int tunedKHz() const override { return m_tunedKHz; }
    void mute(int mute) override;
    void setVolume(int level) override;
    int setAudioPath(int path) override;
    void standby() override;
    void close() override;
    void initSearch(int startFreq, int direction, int constant) override;
    int getSearchStatus(unsigned char* found, int* freq, unsigned char* end) override;
    int levelADC() override;
    void watchReception(bool on) override;
    bool hasVolumeControl() const override { return m_volumeControl.present; }
    bool hasMuteControl() const override { return m_muteControl.present; }
    int initFailure() const override { return m_initFailure; }
    QString goneDevice() const override { return m_gone ? m_path : QString(); }
    // A USB stick's sound comes through its capture device; a tuner chip
    // plays in hardware.
    bool deliversSamples() const override { return m_sound.captureCard() >= 0; }

    QString devicePath() const { return m_path; }
    int frequency() const { return m_frequency; }
    int volume() const { return m_volume; }
    bool isMuted() const { return m_muted; }
    bool deviceGone() const { return m_gone; }
    bool hardwareSeekMoves() const { return m_seek.hardwareSeekMoves(); }
    bool readingReception() const { return m_watch.running(); }
    // The receiver's sound where it reaches the computer as samples.
    const ReceiverSound& sound() const { return m_sound; }

protected:
    void sampleSinkChanged(SampleSink* sink) override { m_sound.setSampleSink(sink); }

private:
    enum class Open
    {
        Ok,
        Busy,
        Failed
    };
    Open ensureOpen();
    bool playing() const { return m_open && !m_standby && !m_gone; }
    void tune(int kHz);
    void applyMute();
    // Mutes the receiver itself (its volume to the lowest where it has no
    // mute), whatever the user's mute: before it is let go, so a receiver
    // with an output of its own falls silent.
    void silence();
    void startRds();
    void stopRds();
    void onRdsReadable();
    void onSeekFinished();
    // The device failed with ENODEV: no path until it is back.
    void checkGone(const V4l2Device& device);
    void markGone();
    void onDevicesChanged();
    void announcePathChange();
    // The sound output follows the volume and mute; it plays while a path is
    // selected and the radio is on.
    void updateSound();
    // The reception is read while it is watched and the receiver plays on a
    // station; a retune reads it again at once.
    void updateWatch(bool retuned = false);

    QString m_path;
    V4l2Device m_device;
    V4l2Seek m_seek;
    V4l2ReceptionWatch m_watch;
    int m_watchPokes = 0; // the retunes the watch was told of
    QObject m_context;    // receives calls queued from the search thread
    HeadphoneJack* m_jack = nullptr;
    QSocketNotifier* m_rdsNotifier = nullptr;
    QFileSystemWatcher* m_devWatch = nullptr;
    QTimer* m_rdsRetry = nullptr;
    bool m_rdsFailing = false; // an RDS read failed and none has read since
    int m_rdsRetryMs = 1000;

    V4l2Device::Control m_muteControl;
    V4l2Device::Control m_volumeControl;
    ReceiverSound m_sound;

    bool m_open = false;
    bool m_standby = false;
    bool m_gone = false;
    int m_initFailure = 0;
    bool m_searching = false; // a search was started and not yet reported
    bool m_retuneAfterSeek = false;
    int m_spacing = 100;
    std::pair<int, int> m_bandLimits{0, 0};
    int m_frequency = 87500;
    int m_tunedKHz = 0; // what the device really took
    int m_volume = 0;
    bool m_muted = false;
    int m_selectedPath = NoPath;
};
