// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/mprisservice.h"

#include "desktop/desktoplog.h"
#include "desktop/mprisplayer.h"
#include "desktop/mprisroot.h"
#include "platform/toolkit/app/vxapplication.h"
#include "radio/fmradio_ui_manager.h"
#include "store/fmradio_datamanager.h"

#include <QAbstractEventDispatcher>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {
// The highest radio volume level: an MPRIS volume of 1.0 maps to it.
constexpr int MaxLevel = 7;
// The interface named in each PropertiesChanged signal this service sends.
const QString PlayerInterface = QStringLiteral("org.mpris.MediaPlayer2.Player");
} // namespace

QString MprisService::serviceName()
{
    return QStringLiteral("org.mpris.MediaPlayer2.fmradio");
}

QString MprisService::objectPath()
{
    return QStringLiteral("/org/mpris/MediaPlayer2");
}

QString MprisService::desktopEntry()
{
    return QStringLiteral("org.vesk.fmradio");
}

// Both adaptors are QObject children of the service and are deleted with it. They must exist
// before start() registers the object with ExportAdaptors.
MprisService::MprisService(QObject* parent) : QObject(parent)
{
    new MprisRoot(this);
    new MprisPlayer(this);
}

MprisService::~MprisService()
{
    // If start() never succeeded, there is nothing to withdraw.
    if (!m_registered)
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.unregisterObject(objectPath());
    bus.unregisterService(serviceName());
}

bool MprisService::start()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        qCWarning(lcDesktop) << "no D-Bus session bus: no media player service";
        return false;
    }
    // The object is registered before the name is claimed. If the claim fails, the object is
    // withdrawn again, so nothing is left half published.
    if (!bus.registerObject(objectPath(), this, QDBusConnection::ExportAdaptors)) {
        qCWarning(lcDesktop).noquote()
            << "cannot publish" << objectPath() << ":" << bus.lastError().message();
        return false;
    }
    if (!bus.registerService(serviceName())) {
        qCWarning(lcDesktop).noquote() << "cannot claim" << serviceName() << ":" << bus.lastError().message();
        bus.unregisterObject(objectPath());
        return false;
    }
    m_registered = true;
    // The starting state counts as announced, so the first PropertiesChanged carries only what
    // differs from it.
    m_announced = currentState();
    // aboutToBlock fires each time the event loop is about to wait. So publishChanges runs once
    // per batch of handled events, not once per change.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &MprisService::publishChanges);
    return true;
}

bool MprisService::radioRunning() const
{
    return !FMRADIO_UI_Manager::instance()->hasQuit();
}

MprisService::State MprisService::currentState() const
{
    State state;
    state.status = playbackStatus();
    state.volume = volume();
    state.controls = controlsEnabled();
    state.playable = canPlay();
    // Suspended or ended, no station plays.
    if (radioRunning() && FMRADIO_UI_Manager::instance()->m_RadioActive)
        state.station = StationInfo::current(*FMRADIO_DataManager::instance());
    return state;
}

QString MprisService::playbackStatus() const
{
    const FMRADIO_UI_Manager* manager = FMRADIO_UI_Manager::instance();
    // Checks in order: not running or not active gives Stopped, unmuted gives Playing, and muted
    // gives Paused unless stop() set m_stopped.
    if (!radioRunning() || !manager->m_RadioActive)
        return QStringLiteral("Stopped");
    if (!FMRADIO_DataManager::instance()->muted)
        return QStringLiteral("Playing");
    return m_stopped ? QStringLiteral("Stopped") : QStringLiteral("Paused");
}

double MprisService::volume() const
{
    // After quitting, the volume reads 0. Otherwise it is the level over 7: level 5 gives 5 / 7 ≈
    // 0.714.
    if (!radioRunning())
        return 0;
    return FMRADIO_DataManager::instance()->volume / double(MaxLevel);
}

QVariantMap MprisService::metadata() const
{
    return currentState().station.mprisMetadata();
}

bool MprisService::controlsEnabled() const
{
    const FMRADIO_UI_Manager* manager = FMRADIO_UI_Manager::instance();
    // Needs a running, active radio with no search (m_SearchState) and no scan (m_StatusScan)
    // under way.
    return radioRunning() && manager->m_RadioActive && !manager->m_SearchState && !manager->m_StatusScan;
}

bool MprisService::canPlay() const
{
    return radioRunning() && FMRADIO_UI_Manager::instance()->m_RadioActive;
}

void MprisService::setMuted(bool muted)
{
    // As the mute key, and also while a seek or scan runs: the station
    // being played is muted or unmuted, the search goes on.
    if (!canPlay() || FMRADIO_DataManager::instance()->muted == muted)
        return;
    // toggleMute flips the state, which is why the current state is compared first: calling it
    // when already at `muted` would invert it.
    FMRADIO_UI_Manager::instance()->toggleMute();
}

void MprisService::playPause()
{
    // Any play or pause request ends a stop, so the status goes back to Playing or Paused.
    m_stopped = false;
    if (canPlay())
        setMuted(!FMRADIO_DataManager::instance()->muted);
}

void MprisService::play()
{
    m_stopped = false;
    setMuted(false);
}

void MprisService::pause()
{
    m_stopped = false;
    setMuted(true);
}

void MprisService::stop()
{
    setMuted(true);
    // A stop is recorded only when the radio runs and has ended up muted. If setMuted did nothing
    // on a radio that cannot play, the flag is cleared.
    m_stopped = radioRunning() && FMRADIO_DataManager::instance()->muted;
}

void MprisService::next()
{
    // The same short step as the seek keys, ignored during a seek or scan or when the radio is not
    // active.
    if (controlsEnabled())
        FMRADIO_UI_Manager::instance()->stepFrequency(true);
}

void MprisService::previous()
{
    if (controlsEnabled())
        FMRADIO_UI_Manager::instance()->stepFrequency(false);
}

void MprisService::setVolume(double volume)
{
    // Not while suspended; while muted the new level is set and plays once
    // unmuted.
    if (!radioRunning() || !FMRADIO_UI_Manager::instance()->m_RadioActive)
        return;
    // lround gives no usable level for NaN or infinity, so these are rejected before converting.
    if (!std::isfinite(volume)) {
        qCWarning(lcDesktop) << "volume request ignored: not a number";
        return;
    }
    // Rounds to the nearest level, then clamps: 0.5 gives 3.5, rounded to 4; 1.3 gives 9.1,
    // clamped to 7; -0.2 gives -1.4, clamped to 0.
    const int level = std::clamp(int(std::lround(volume * MaxLevel)), 0, MaxLevel);
    FMRADIO_DataManager* store = FMRADIO_DataManager::instance();
    // An unchanged level sends nothing to the radio.
    if (level == store->volume)
        return;
    store->setVolume(level);
    // The store's value after setVolume is what gets applied, not `level` itself.
    FMRADIO_UI_Manager::instance()->applyVolume(store->volume);
}

void MprisService::raise()
{
    // Only a VxApplication can be raised; under any other application object the request is
    // dropped.
    if (auto* app = qobject_cast<VxApplication*>(QCoreApplication::instance()))
        emit app->signalRaise();
}

void MprisService::quit()
{
    // After the reply has gone out: quitting ends the event loop.
    QTimer::singleShot(0, FMRADIO_UI_Manager::instance(),
                       [] { FMRADIO_UI_Manager::instance()->quitRadio(); });
}

void MprisService::publishChanges()
{
    // Before start() succeeds, nothing is sent.
    if (!m_registered)
        return;
    // Unmuted by any means (the mute key, the window), the stop is over.
    if (m_stopped && radioRunning() && !FMRADIO_DataManager::instance()->muted)
        m_stopped = false;
    // One snapshot, compared field by field against what was last announced.
    const State now = currentState();
    QVariantMap changed;
    if (now.status != m_announced.status)
        changed.insert(QStringLiteral("PlaybackStatus"), now.status);
    if (now.volume != m_announced.volume)
        changed.insert(QStringLiteral("Volume"), now.volume);
    // The metadata is sent whole whenever the station differs.
    if (now.station != m_announced.station)
        changed.insert(QStringLiteral("Metadata"), now.station.mprisMetadata());
    // CanGoNext and CanGoPrevious both come from the controls flag, so they always change
    // together.
    if (now.controls != m_announced.controls) {
        for (const char* name : {"CanGoNext", "CanGoPrevious"})
            changed.insert(QLatin1String(name), now.controls);
    }
    if (now.playable != m_announced.playable) {
        for (const char* name : {"CanPlay", "CanPause"})
            changed.insert(QLatin1String(name), now.playable);
    }
    // Stored before sending, so the next call compares against what this one announces.
    m_announced = now;
    if (changed.isEmpty())
        return;
    // The standard PropertiesChanged signal: the interface name, the changed values, and an empty
    // list of invalidated properties.
    QDBusMessage signal = QDBusMessage::createSignal(
        objectPath(), QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"));
    signal << PlayerInterface << changed << QStringList();
    QDBusConnection::sessionBus().send(signal);
}
