// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "radio/autostorerun.h"

#include <QElapsedTimer>
#include <QMap>
#include <QObject>
#include <QString>

#include <memory>

class AltFrequencyFollower;
class FMRADIO_DataManager;
class SoundRecorder;
class FMRADIO_UI_MainFrame;
class QCopChannel;
class QTimer;
class SleepTimer;
class VxSlider;

// The radio controller: owns the tuner, the player screen, the message
// channels and the activity timers, and turns hard keys, channel messages and
// timer expiries into tuner calls and store changes. One per process.
class FMRADIO_UI_Manager : public QObject
{
    Q_OBJECT
public:
    static FMRADIO_UI_Manager* instance();
    ~FMRADIO_UI_Manager() override;

    bool startUp();
    void quitRadio();
    void closePlayerScreen();
    bool handleStandbyEvent(int state);
    void updateDisplay(bool seeking, bool scanning);

    // Seek and scan.
    void stepFrequency(bool up);
    void startSeek(bool up);
    void stopSearch();
    void startScan();
    void startScanPresets();

    // Auto-store: scans the whole band once and stores its nine strongest
    // stations, named by RDS where a name arrives within 3 s, in a new band
    // ("Auto", "Auto 2", ...). It shows as a scan does; stopSearch() ends
    // it keeping what was found, a quit drops it. False with a one-line
    // reason when it cannot start.
    bool startAutoStore(QString* why);
    bool autoStoreRunning() const { return m_AutoStore != nullptr; }
    // Every band's presets to a preset file, and a file's bands added as
    // new bands; false with a one-line reason.
    bool exportPresets(const QString& path, QString* why);
    bool importPresets(const QString& path, QString* why);

    // Following the programme to its alternative frequencies when the
    // signal fades (the player's option, kept in the settings).
    void setAltFrequencies(bool on);
    AltFrequencyFollower* altFrequencyFollower() const { return m_AltFollower; }

    void toggleMute();
    void stepVolume(bool up);
    void applyVolume(int level);
    bool openTuner();
    void enterStandby();

    // An orderly quit requested from outside the event handlers (SIGTERM).
    // During start-up it ends any open dialog and is carried out by the
    // program's start-up once startUp() returns (terminatePending()).
    void terminate();
    bool terminatePending() const { return m_TerminatePending; }

    // Recording what is received into the music folder (see
    // fmradio_ui_manager_record.cpp). False with a one-line reason: nothing
    // to record (the receiver plays in hardware, the radio is not playing),
    // already recording, not recording, the file cannot be made.
    bool startRecording(QString* why);
    bool stopRecording(QString* why);
    // Whether the receiver's sound can be recorded at all.
    bool canRecord() const;
    bool isRecording() const;
    // Seconds recorded so far, -1 while not recording.
    int recordingSeconds() const;
    // The file of the recording now, or of the last one.
    QString recordingPath() const { return m_RecordingPath; }
    // The sleep timer: the radio quits as Quit does (saving) after `minutes`,
    // the last 30 s fading the sound down; 0 cancels it. False with a
    // one-line reason for a value out of range or nothing to cancel.
    bool setSleepTimer(int minutes, QString* why);
    static constexpr int MaxSleepMinutes = 24 * 60;
    // Whole seconds until the sleep timer ends the radio; 0 when none is set.
    int sleepSecondsLeft() const;
    // The minutes the running sleep timer was set to; 0 when none is set.
    int sleepMinutes() const;
    SleepTimer* sleepTimer() const { return m_SleepTimer; }

    FMRADIO_UI_MainFrame* mainFrame() const { return m_MainFrame; }
    bool hasQuit() const { return m_Quit; }

    // Flags the windows read; the player's Hide writes m_QuitOnQuickQuit.
    bool m_SearchState = false;
    bool m_StatusScan = false;
    bool m_RadioActive = false;
    bool m_ZeroVolumeMute = false;
    bool m_QuitOnQuickQuit = false;
    QString m_FreqText;
    QString m_InfoText;

signals:
    void PathEnable(bool enabled);
    // A recording started or ended.
    void recordingChanged(bool recording);

private slots:
    void onCheckHeadSetTimeOut();
    void onChangeVolume(int value);
    void onSearchTimerDone();
    void onScan();
    void onScanTimerDone();
    void onScanPresetsTimerDone();
    void onSigRaise();
    void onHardkeyEvent(const QByteArray& message, const QByteArray& data);
    void onPhoneEvent(const QByteArray& message);
    void onIdleMessage(const QByteArray& message, const QByteArray& data);
    void onSystemEvent(const QByteArray& message);
    void keepAPAwake();
    void clearAPAwakeStatus();

private:
    // The audio path code that selects the loudspeaker.
    static constexpr int LoudSpeakerPath = 21;

    FMRADIO_UI_Manager();
    void startSeekFrom(quint32 kHz, bool up);
    void resumeFromStandby();
    // The end state of a pulled headset: tuner in standby, search stopped,
    // keep-awake lock released, controls off. Does nothing a second time.
    void headsetGone();
    void searchDone(int kHz);
    void showUnavailable(const char* textId, const char* english);
    void showUnavailableText(const QString& text);
    // Says once, at start, that "auto" passed over a receiver it could not use.
    void showReceiverNotUsed();
    void showReceiverGone(const QString& device);
    // The tuner's reopening after the headset came back (see onPhoneEvent).
    void reopenAfterHeadset();
    // Waits `ms` with the event loop running.
    static void waitServingEvents(int ms);
    // Says once, at start, that the station database could not be loaded.
    void showStationsNotLoaded();
    void handleKey(int code, int type);
    // Why a recording ended without being asked to.
    enum class RecordingEnd
    {
        Standby,
        DiskFull,
        Failed
    };
    // Ends a running recording (the file finished) and says why in a notice;
    // quitting says nothing. Does nothing while not recording.
    void endRecording(RecordingEnd why, const QString& detail = QString());
    void finishRecording();
    void showRecordingStopped(RecordingEnd why, const QString& detail);
    void createPlayerScreen();
    // The follower found the programme stronger on `kHz`: the radio goes
    // there, the preset it was on staying the current one.
    void followTo(int kHz);
    void onSleepFade(double gain);
    QTimer* startActivityTimer(int ms, bool singleShot, void (FMRADIO_UI_Manager::*slot)());
    static void dropTimer(QTimer*& timer);
    // Auto-store steps (fmradio_ui_manager_presets.cpp).
    void autoStoreSearchDone(int kHz);
    void autoStoreNameNext();
    void onAutoStoreDwellDone();
    void onAutoStoreRds();
    // Stores what was found and ends the run; `emitPath`: give the controls
    // back (not when stopSearch() ended it: its caller does that).
    void finishAutoStore(bool emitPath);

    FMRADIO_DataManager* store = nullptr;
    FMRADIO_UI_MainFrame* m_MainFrame = nullptr;
    bool m_TunerOn = false;
    QTimer* m_HeadsetTimer = nullptr;
    QCopChannel* m_KeyChannel = nullptr;
    QTimer* m_ScanPresetsTimer = nullptr;
    QTimer* m_SearchTimer = nullptr;
    QTimer* m_ScanTimer = nullptr;
    QTimer* m_ReopenTimer = nullptr;
    int m_ReopenTries = 0;
    bool m_IdleDisplay = false;
    int m_PMHandle = -1;
    int m_AwakeCount = 0;
    bool m_ScanStopped = false;
    QCopChannel* m_IdleChannel = nullptr;
    QCopChannel* m_AudioPathChannel = nullptr;
    QCopChannel* m_SystemChannel = nullptr;
    QMap<int, int> m_HoldCount;
    int m_HoldThreshold = 8;
    VxSlider* m_VolumeSlider = nullptr;
    bool m_Started = false;
    bool m_Quit = false;
    bool m_ReceiverGone = false; // its notice was shown; cleared when it is back
    bool m_TerminatePending = false;
    bool m_ScanWraps = false;
    std::unique_ptr<SoundRecorder> m_Recorder; // outlives the tuner's use of it
    QTimer* m_RecordingClock = nullptr;        // ticks the player's elapsed time
    QElapsedTimer m_RecordingSince;
    QString m_RecordingPath;
    std::unique_ptr<AutoStoreRun> m_AutoStore;
    SleepTimer* m_SleepTimer = nullptr;
    AltFrequencyFollower* m_AltFollower = nullptr;
};
