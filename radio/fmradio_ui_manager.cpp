// SPDX-License-Identifier: GPL-3.0-or-later
#include "radio/fmradio_ui_manager.h"

#include "platform/audio/soundrecorder.h"
#include "platform/db/database.h"
#include "platform/messaging/keychannel.h"
#include "platform/messaging/payload.h"
#include "platform/messaging/qcopchannel.h"
#include "platform/messaging/vxmsg.h"
#include "platform/toolkit/app/vxapplication.h"
#include "platform/toolkit/dialogs/vxmessagedlg.h"
#include "platform/toolkit/dialogs/vxnoticedlg.h"
#include "platform/toolkit/dialogs/vxslidernotice.h"
#include "platform/toolkit/skin/res_icon_reader.h"
#include "platform/toolkit/text/vxtext.h"
#include "platform/toolkit/widgets/vxslider.h"
#include "platform/tuner/radio.h"
#include "platform/tuner/tunerchooser.h"
#include "radio/altfrequencyfollower.h"
#include "radio/channels.h"
#include "radio/displaylines.h"
#include "radio/radiolog.h"
#include "radio/sleeptimer.h"
#include "radio/tunerproblem.h"
#include "store/fmradio_band.h"
#include "store/fmradio_datamanager.h"
#include "ui/player/fmradio_ui_mainframe.h"

#include <QApplication>
#include <QDataStream>
#include <QEventLoop>
#include <QIODevice>
#include <QTimer>

namespace {
// The single controller, made by the first instance() call with no parent. It lives until deleted
// explicitly, and the destructor resets this pointer.
FMRADIO_UI_Manager* s_manager = nullptr;

// Key codes compared with the code read from a key message in handleKey(). Any other code falls to
// the default case and is ignored.
constexpr int KeyVolumeUp = 4118;
constexpr int KeyVolumeDown = 4119;
constexpr int KeyMute = 4169;
constexpr int KeySeekDown = 4171;
constexpr int KeySeekUp = 4172;
// What radio_get_audio_path() returns in startUp() when another application holds the audio.
// startUp() then shows the notice and returns false before the store is loaded or the tuner
// touched.
constexpr int AudioHeldByOther = -11;
constexpr char AudioBusyId[] =
    "TXT_RID_INSTRUCTIONALTXT_WHILE_ANOTHER_AUDIO_APPLICATION_IS_RUNNING_RADIO_CANNOT_BE_ACCESSED";
constexpr char AudioBusyText[] = "While another audio application is running, radio cannot be accessed.";
} // namespace

// Any caller gets the same object until it is deleted; after that the next call builds a fresh
// one.
FMRADIO_UI_Manager* FMRADIO_UI_Manager::instance()
{
    if (!s_manager)
        s_manager = new FMRADIO_UI_Manager;
    return s_manager;
}

FMRADIO_UI_Manager::FMRADIO_UI_Manager() : QObject(nullptr)
{}

FMRADIO_UI_Manager::~FMRADIO_UI_Manager()
{
    // A quit already done deleted and nulled the store, so the destructor quits only a radio still
    // running. quitRadio() also returns at once once m_Quit is set.
    if (store)
        quitRadio();
    delete m_MainFrame;
    // Clears the shared pointer only when it points at the object going away.
    if (s_manager == this)
        s_manager = nullptr;
}

void FMRADIO_UI_Manager::showUnavailable(const char* textId, const char* english)
{
    showUnavailableText(vxTr(textId, english));
}

void FMRADIO_UI_Manager::showUnavailableText(const QString& text)
{
    // The dialog is modal: exec() runs its own event loop until it is closed. A caller in
    // startUp() therefore returns false only after the user dismissed it.
    VxMessageDlg* dlg = new VxMessageDlg(vxTr("TXT_RID_HEADER_RADIO_UNAVAILABLE", "Radio Unavailable"), text,
                                         2, 0, nullptr, nullptr, true, 0);
    dlg->setTitleIcon(RES_ICON_Reader().getIcon(QStringLiteral("error_pop.gif"), true));
    dlg->exec();
    delete dlg;
}

void FMRADIO_UI_Manager::showReceiverNotUsed()
{
    // The text comes from TunerProblem, built from the device TunerChooser fell back from and the
    // error it met there.
    VxNoticeDlg notice(1, vxTr("TXT_RID_HEADER_RECEIVER_NOT_USED", "Receiver Not Used"),
                       TunerProblem::fallbackText(vxBreakablePath(TunerChooser::fallbackDevice()),
                                                  TunerChooser::fallbackError()),
                       nullptr, nullptr, true, 0, true);
    notice.setTitleIcon(RES_ICON_Reader().getIcon(QStringLiteral("alert_pop.gif"), true));
    notice.exec();
}

void FMRADIO_UI_Manager::showReceiverGone(const QString& device)
{
    VxNoticeDlg notice(1, vxTr("TXT_RID_HEADER_RECEIVER_GONE", "Receiver Gone"),
                       TunerProblem::goneText(vxBreakablePath(device)), nullptr, nullptr, true, 0, true);
    notice.setTitleIcon(RES_ICON_Reader().getIcon(QStringLiteral("alert_pop.gif"), true));
    notice.exec();
}

void FMRADIO_UI_Manager::showStationsNotLoaded()
{
    VxNoticeDlg notice(1, vxTr("TXT_RID_HEADER_STATIONS_NOT_LOADED", "Stations Not Loaded"),
                       vxTr("FMT_RID_INSTRUCTIONALTXT_THE_STATIONS_IN_1_CANNOT_BE_READ",
                            "The stations in %1 cannot be read. The radio starts with empty bands and leaves "
                            "the file as it is.")
                           .arg(vxBreakablePath(Database::defaultPath())),
                       nullptr, nullptr, true, 0, true);
    notice.setTitleIcon(RES_ICON_Reader().getIcon(QStringLiteral("error_pop.gif"), true));
    notice.exec();
}

bool FMRADIO_UI_Manager::startUp()
{
    // Checked before anything else, so a busy audio path leaves the store unloaded and the tuner
    // closed.
    if (radio_get_audio_path() == AudioHeldByOther) {
        showUnavailable(AudioBusyId, AudioBusyText);
        return false;
    }

    // The stream lives in its own scope so it is finished with killData before the payload is
    // sent.
    QByteArray killData;
    {
        QDataStream out(&killData, QIODevice::WriteOnly);
        payload::prepare(out);
        out << channels::KillAppId;
    }
    QCopChannel::send(channels::Launcher, QString::fromLatin1(channels::msg::RequestKillApp), killData);

    store = FMRADIO_DataManager::instance();
    store->load();

    // Set before the player screen is created, so the window reads a running radio.
    // m_ZeroVolumeMute starts true so that openTuner()'s first non-zero volume unmutes the tuner.
    m_TunerOn = true;
    m_SearchState = false;
    m_ZeroVolumeMute = true;
    m_StatusScan = false;
    m_ScanStopped = false;
    m_RadioActive = true;

    createPlayerScreen();
    // databaseReady is false when load() could not read the stations. The zero timer delays the
    // notice until the event loop runs; it is skipped if the radio quit by then.
    if (!store->databaseReady) {
        // Said once the radio runs: the start never waits on the notice.
        QTimer::singleShot(0, this, [this] {
            if (!m_Quit)
                showStationsNotLoaded();
        });
    }

    // One retry, after a second in which events keep being served. A second failure names the
    // tuner's own reason, and start-up fails.
    if (!openTuner()) {
        waitServingEvents(1000);
        if (!openTuner()) {
            // Another audio application is what step one above catches;
            // here the tuner's own reason is named.
            showUnavailableText(TunerProblem::reason(radio_init_failure()));
            return false;
        }
    }
    // A non-empty fallback device means a receiver was found but not used, and the radio runs on
    // the simulated tuner.
    if (!TunerChooser::fallbackDevice().isEmpty()) {
        // A receiver that is there but could not be used: said once the
        // radio plays the simulated tuner, without holding up the start.
        QTimer::singleShot(0, this, [this] {
            if (!m_Quit)
                showReceiverNotUsed();
        });
    }
    if (m_MainFrame)
        m_MainFrame->setControlsEnabled(true);

    // The first lambda tells the follower the radio is busy (seek, scan or auto-store running) so
    // it does not retune then. The second retunes through followTo(). Parenting the follower to
    // the manager ties their lifetimes.
    m_AltFollower =
        new AltFrequencyFollower([this] { return m_SearchState || m_StatusScan || m_AutoStore != nullptr; },
                                 [this](int kHz) { followTo(kHz); }, this);
    m_AltFollower->setEnabled(store->altFrequencies);
    m_AltFollower->setRegionalVariants(store->regionalVariants);

    // The channels are subscribed only after the tuner opened. The event loops run earlier (the
    // retry wait and the dialogs) therefore deliver none of their messages here.
    m_IdleChannel = new QCopChannel(channels::Idle, this);
    connect(m_IdleChannel, &QCopChannel::received, this, &FMRADIO_UI_Manager::onIdleMessage);
    m_KeyChannel = new QCopChannel(UTIL_GetKeyEventChannel(), this);
    connect(m_KeyChannel, &QCopChannel::received, this, &FMRADIO_UI_Manager::onHardkeyEvent);
    m_AudioPathChannel = new QCopChannel(channels::AudioPath, this);
    connect(m_AudioPathChannel, &QCopChannel::received, this,
            [this](const QByteArray& message, const QByteArray&) { onPhoneEvent(message); });
    m_SystemChannel = new QCopChannel(channels::System, this);
    connect(m_SystemChannel, &QCopChannel::received, this,
            [this](const QByteArray& message, const QByteArray&) { onSystemEvent(message); });
    if (auto* app = qobject_cast<VxApplication*>(QCoreApplication::instance()))
        connect(app, &VxApplication::signalRaise, this, &FMRADIO_UI_Manager::onSigRaise);

    m_HeadsetTimer = new QTimer(this);
    m_HeadsetTimer->setSingleShot(true);
    connect(m_HeadsetTimer, &QTimer::timeout, this, &FMRADIO_UI_Manager::onCheckHeadSetTimeOut);
    // First headset check one second after start; onCheckHeadSetTimeOut() frees this timer.
    m_HeadsetTimer->start(1000);

    // A seek key held past 8 repeat events starts a seek. Both seek keys get a count here, so
    // handleKey() finds them.
    m_HoldThreshold = 8;
    m_HoldCount.insert(KeySeekDown, 0);
    m_HoldCount.insert(KeySeekUp, 0);

    // m_Started is set last. From here on terminate() quits through quitRadio() instead of only
    // flagging the quit.
    VxMsg(channels::Application, QString::fromLatin1(channels::msg::AppLaunched), false).send();

    m_PMHandle = -1;
    m_AwakeCount = 0;
    m_QuitOnQuickQuit = true;
    m_Started = true;
    return true;
}

void FMRADIO_UI_Manager::followTo(int kHz)
{
    // Nothing to retune without a store or a current band, for example after a quit.
    if (!store || !store->currentBand)
        return;
    // Not setFrequency(): the preset stays lit, keeping the frequency it
    // was stored with.
    store->currentBand->lastfreq = kHz;
    radio_preset(kHz, store->muted ? 1 : 0);
    updateDisplay(false, false);
}

void FMRADIO_UI_Manager::setAltFrequencies(bool on)
{
    // A failed write is only logged; the follower still takes the new setting.
    if (store && !store->setAltFrequencies(on))
        qCWarning(lcRadio) << "the alternative frequencies setting could not be written";
    if (m_AltFollower)
        m_AltFollower->setEnabled(on);
}

// A nested loop that quits itself after `ms`. Messages and timers are handled during the wait, so
// state can change before the caller resumes.
void FMRADIO_UI_Manager::waitServingEvents(int ms)
{
    // The window keeps painting and the timers keep running meanwhile.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool FMRADIO_UI_Manager::openTuner()
{
    // Precondition: the store is loaded and has a current band, which is dereferenced without a
    // check.
    FMRADIO_Band* band = store->currentBand;
    const int freq = band->lastfreq;
    radio_set_band_limits(int(store->bandLimitLow), int(store->bandLimitHigh));
    // Only a result of -2 or below counts as a failure; -1, 0 and above open the radio. The band
    // limits are set first so the init sees the current band's range.
    if (radio_init(freq, store->deemphasisFlag ? 1 : 0, store->snc ? 1 : 0, 1,
                   store->defaultInjection ? 1 : 0) <= -2) {
        m_RadioActive = false;
        return false;
    }
    // A tuner just opened counts as muted until the volume sequence unmutes
    // it, also when it is reopened after a suspension; the sequence leaves it
    // muted while the user's mute is on.
    m_ZeroVolumeMute = true;
    radio_preset(freq, store->muted ? 1 : 0);
    applyVolume(store->volume);
    // The user's loudspeaker choice wins; otherwise the tuner takes the path in use now.
    // PathEnable(true) then tells the windows the controls are usable.
    radio_set_audio_path(store->byLoudSpeaker ? LoudSpeakerPath : radio_get_audio_path());
    emit PathEnable(true);
    m_SearchState = false;
    m_RadioActive = true;
    m_TunerOn = true;
    return true;
}

void FMRADIO_UI_Manager::applyVolume(int level)
{
    // Level 0 mutes the hardware and marks it with m_ZeroVolumeMute. The next non-zero level
    // clears the mark and unmutes unless the user's mute is on. For example, going from 0 to 1
    // with the user's mute off calls radio_mute(0) and then sets volume 1. With the user's mute
    // on, the tuner stays muted; the mark is still cleared, so a later toggleMute() can unmute it.
    if (level == 0) {
        radio_mute(1);
        m_ZeroVolumeMute = true;
        radio_set_volume(0);
        return;
    }
    if (m_ZeroVolumeMute) {
        if (!store->muted)
            radio_mute(0);
        m_ZeroVolumeMute = false;
    }
    radio_set_volume(level);
}

void FMRADIO_UI_Manager::stepVolume(bool up)
{
    // Volume keys do nothing while the user's mute is on.
    if (store->muted)
        return;
    if (m_VolumeSlider) {
        // The volume notice is open already: a further key moves its slider
        // (and so the volume) instead of stacking another notice on it.
        m_VolumeSlider->setValue(store->volume + (up ? 1 : -1));
        return;
    }
    // For example, volume 3 with the up key: the store gets 4 and the notice opens at 4 on a 0 to
    // 7 slider.
    store->setVolume(store->volume + (up ? 1 : -1));
    applyVolume(store->volume);

    VxSliderNotice* notice = new VxSliderNotice(vxTr("TXT_RID_SM_LABEL_PLAYBACK_VOLUME", "Playback Volume"),
                                                nullptr, 0, 7, 1, store->volume, 0, 0);
    m_VolumeSlider = notice->getSlider();
    m_VolumeSlider->updateLabel(vxTr("FMT_RID_INSTRUCTIONALTXT_VOLUME_1", "Volume %1").arg(store->volume));
    connect(m_VolumeSlider, &VxSlider::valueChanged, this, &FMRADIO_UI_Manager::onChangeVolume);
    // Modal. Key messages keep arriving during exec() and take the branch above while
    // m_VolumeSlider is set.
    notice->exec();
    delete notice;
    // The slider belonged to the deleted notice, so the pointer must not outlive it.
    m_VolumeSlider = nullptr;
}

void FMRADIO_UI_Manager::onChangeVolume(int value)
{
    if (!store)
        return;
    store->setVolume(value);
    applyVolume(store->volume);
    // The label shows the value passed, not store->volume.
    if (m_VolumeSlider)
        m_VolumeSlider->updateLabel(vxTr("FMT_RID_INSTRUCTIONALTXT_VOLUME_1", "Volume %1").arg(value));
}

void FMRADIO_UI_Manager::toggleMute()
{
    store->muted = !store->muted;
    // While the zero-volume mute holds the tuner, only the flag changes; applyVolume() honours it
    // when the volume rises again.
    if (!m_ZeroVolumeMute)
        radio_mute(store->muted ? 1 : 0);
}

void FMRADIO_UI_Manager::enterStandby()
{
    // The recording ends before the tuner stops, and its notice gives standby as the reason.
    endRecording(RecordingEnd::Standby);
    // m_TunerOn keeps radio_standby() from being called twice.
    if (m_TunerOn) {
        radio_standby();
        m_TunerOn = false;
    }
    m_RadioActive = false;
}

bool FMRADIO_UI_Manager::handleStandbyEvent(int state)
{
    // Every path returns true. Events arriving after a quit, when the store is gone, are ignored.
    if (!store)
        return true;
    // State 0 suspends and state 1 resumes; any other non-zero state is ignored.
    if (state != 0) {
        // A resume while the radio plays (a repeated one, or one after the
        // headset already brought the tuner back) leaves it playing.
        if (state == 1 && !m_RadioActive)
            resumeFromStandby();
        return true;
    }
    endRecording(RecordingEnd::Standby);
    radio_standby();
    // A negative path after the standby means no headset.
    if (radio_get_audio_path() < 0) {
        m_TunerOn = false;
        // The headset is gone, whether or not its message came first: the
        // radio ends as it does for a pulled headset.
        headsetGone();
        return true;
    }
    // The tuner counts as on although in standby, so onPhoneEvent() schedules no reopen; the
    // resume reopens it instead.
    m_TunerOn = true;
    m_RadioActive = false;
    stopSearch();
    emit PathEnable(false);
    return true;
}

void FMRADIO_UI_Manager::resumeFromStandby()
{
    // Without a headset the tuner stays off. The reopen then waits for an audio-path message,
    // which starts one because m_TunerOn is false. openTuner()'s result is not checked here.
    radio_standby();
    if (radio_get_audio_path() < 0) {
        m_TunerOn = false;
        return;
    }
    m_TunerOn = true;
    stopSearch();
    openTuner();
}

void FMRADIO_UI_Manager::headsetGone()
{
    // A pending reopen is dropped so it cannot open the tuner without a headset.
    dropTimer(m_ReopenTimer);
    // Read before enterStandby() clears the flags. On a second call both are false, so the search
    // stop and PathEnable(false) are not repeated.
    const bool wasOn = m_TunerOn || m_RadioActive;
    enterStandby();
    m_TunerOn = false;
    if (!wasOn)
        return;
    stopSearch();
    emit PathEnable(false);
}

void FMRADIO_UI_Manager::quitRadio()
{
    // Later calls (the destructor, an idle AppQuit, a media player starting) return here.
    if (m_Quit)
        return;
    // The file is finished before the tuner goes.
    finishRecording();
    m_Quit = true;
    // Nothing runs after the store is gone: no timer may fire into it.
    dropTimer(m_SearchTimer);
    dropTimer(m_ScanTimer);
    dropTimer(m_ScanPresetsTimer);
    dropTimer(m_HeadsetTimer);
    dropTimer(m_ReopenTimer);
    // A quit keeps nothing of an auto-store that runs.
    m_AutoStore.reset();
    if (m_SleepTimer) {
        // Stopped unheard: a fade ends in silence, not back at full volume.
        m_SleepTimer->disconnect(this);
        m_SleepTimer->cancel();
    }
    // clearAPAwakeStatus() takes back one keep-awake request per call.
    if (m_AwakeCount > 0)
        clearAPAwakeStatus();
    // Handlers that run afterwards see a null store or m_Quit and return.
    delete store;
    store = nullptr;
    radio_close();
    VxMsg(channels::Application, QString::fromLatin1(channels::msg::AppQuit), false).send();
    QCoreApplication::quit();
}

void FMRADIO_UI_Manager::terminate()
{
    if (m_Started) {
        quitRadio();
        return;
    }
    // Before startUp() has finished, the store and tuner may not exist, so only the flag is set
    // and the event loop is asked to end.
    m_TerminatePending = true;
    QCoreApplication::quit();
}

void FMRADIO_UI_Manager::closePlayerScreen()
{
    if (!m_MainFrame)
        return;
    // Later: the quick quit may come while a dialog of the window is open
    // and the window's own code is still running under it.
    m_MainFrame->hide();
    // The pointer is nulled at once, so updateDisplay() switches to the idle-screen path right
    // away.
    m_MainFrame->deleteLater();
    m_MainFrame = nullptr;
}

void FMRADIO_UI_Manager::createPlayerScreen()
{
    m_MainFrame = new FMRADIO_UI_MainFrame(nullptr, nullptr);
    // The sleep timer and a recording go on while the screen is closed, so a new screen picks up
    // their state.
    m_MainFrame->showSleepTimeLeft(sleepSecondsLeft());
    m_MainFrame->show();
    if (isRecording())
        m_MainFrame->showRecording(recordingSeconds());
}

void FMRADIO_UI_Manager::onSigRaise()
{
    if (m_Quit)
        return;
    if (!m_MainFrame) {
        createPlayerScreen();
        return;
    }
    // Clears only the minimized bit and keeps the other window-state flags.
    m_MainFrame->setWindowState(m_MainFrame->windowState() & ~Qt::WindowMinimized);
    m_MainFrame->show();
    m_MainFrame->raise();
    m_MainFrame->activateWindow();
}

void FMRADIO_UI_Manager::updateDisplay(bool seeking, bool scanning)
{
    if (!store)
        return;
    // An open player screen takes the lines itself. Without one, the lines are sent only when the
    // idle screen asked for them.
    if (m_MainFrame) {
        m_MainFrame->refreshDisplay(seeking, scanning);
        return;
    }
    if (!m_IdleDisplay)
        return;
    // Kept in the public fields as well, for readers of the last lines sent.
    const DisplayLines lines = DisplayLines::compose(*store, seeking, scanning);
    m_FreqText = lines.frequency;
    m_InfoText = lines.station;
    QByteArray data;
    {
        QDataStream out(&data, QIODevice::WriteOnly);
        payload::prepare(out);
        out << m_FreqText << m_InfoText;
    }
    QCopChannel::send(channels::Application, QString::fromLatin1(channels::msg::Display), data);
}

void FMRADIO_UI_Manager::onIdleMessage(const QByteArray& message, const QByteArray& data)
{
    if (m_Quit)
        return;
    if (message == channels::msg::IdleStartUp) {
        // The message carries a qint32, and a non-zero value asks for the lines. A payload that
        // cannot be read is ignored, and the current seek and scan state is sent at once.
        qint32 value = 0;
        if (!payload::read(data, channels::Idle, message, value))
            return;
        m_IdleDisplay = value != 0;
        updateDisplay(m_SearchState, m_StatusScan);
    } else if (message == channels::msg::AppQuit) {
        quitRadio();
    }
}

void FMRADIO_UI_Manager::onSystemEvent(const QByteArray& message)
{
    if (message == channels::msg::MediaPlayerActivated)
        quitRadio();
}

void FMRADIO_UI_Manager::onHardkeyEvent(const QByteArray& message, const QByteArray& data)
{
    if (m_Quit)
        return;
    if (message == channels::msg::HeadsetStatus) {
        radio_get_audio_path();
        return;
    }
    // Keys are dropped while the radio is not active: in standby, with the headset gone, or before
    // the tuner opened.
    if (!m_RadioActive || message != channels::msg::KeyMsg)
        return;
    qint32 code = 0;
    qint32 type = 0;
    if (!payload::read(data, UTIL_GetKeyEventChannel(), message, code, type))
        return;
    handleKey(code, type);
}

void FMRADIO_UI_Manager::handleKey(int code, int type)
{
    // During a seek or scan only the volume keys pass; the seek-key counts then stay as they were
    // until the next press resets them.
    if ((m_SearchState || m_StatusScan) && code != KeyVolumeUp && code != KeyVolumeDown)
        return;
    // Type 1 is a press and 2 a release. Any other type counts as a repeat of a held seek key.
    const bool press = type == 1;
    const bool release = type == 2;
    switch (code) {
    case KeyVolumeUp:
    case KeyVolumeDown:
        if (press)
            stepVolume(code == KeyVolumeUp);
        break;
    case KeyMute:
        if (press)
            toggleMute();
        break;
    case KeySeekDown:
    case KeySeekUp: {
        const bool up = code == KeySeekUp;
        int& count = m_HoldCount[code];
        // With the threshold 8: eight repeats followed by a release give count 8, and 8 <= 8 steps
        // one channel. The ninth repeat makes count 9, which equals 8 + 1, and starts a seek once.
        // From then on the seek guard above drops the repeats and the release, so no step follows.
        if (press) {
            count = 0;
        } else if (release) {
            if (count <= m_HoldThreshold)
                stepFrequency(up);
            count = 0;
        } else if (++count == m_HoldThreshold + 1) {
            updateDisplay(true, false);
            startSeek(up);
        }
        break;
    }
    default:
        break;
    }
}

QTimer* FMRADIO_UI_Manager::startActivityTimer(int ms, bool singleShot, void (FMRADIO_UI_Manager::*slot)())
{
    // Parented to the manager. The caller keeps the pointer and frees it only through dropTimer().
    QTimer* timer = new QTimer(this);
    timer->setSingleShot(singleShot);
    connect(timer, &QTimer::timeout, this, slot);
    timer->start(ms);
    return timer;
}

void FMRADIO_UI_Manager::dropTimer(QTimer*& timer)
{
    // Does nothing for a null pointer. The reference lets the caller's pointer be nulled.
    if (!timer)
        return;
    // The timer may be the sender of the slot running now: stop it at once,
    // free it when control is back in the event loop.
    timer->stop();
    timer->deleteLater();
    timer = nullptr;
}
