// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMap>
#include <QObject>
#include <QString>

class FMRADIO_DataManager;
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

    // The sleep timer: the radio quits as Quit does (saving) after `minutes`,
    // the last 30 s fading the sound down; 0 cancels it. False with a
    // one-line reason for a value out of range or nothing to cancel.
    bool setSleepTimer(int minutes, QString* why);
    static constexpr int MaxSleepMinutes = 24 * 60;
    // Whole seconds until the sleep timer ends the radio; 0 when none is set.
    int sleepSecondsLeft() const;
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
    // The tuner's reopening after the headset came back (see onPhoneEvent).
    void reopenAfterHeadset();
    // Waits `ms` with the event loop running.
    static void waitServingEvents(int ms);
    // Says once, at start, that the station database could not be loaded.
    void showStationsNotLoaded();
    void handleKey(int code, int type);
    void createPlayerScreen();
    void onSleepFade(double gain);
    QTimer* startActivityTimer(int ms, bool singleShot, void (FMRADIO_UI_Manager::*slot)());
    static void dropTimer(QTimer*& timer);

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
    bool m_TerminatePending = false;
    bool m_ScanWraps = false;
    SleepTimer* m_SleepTimer = nullptr;
};
