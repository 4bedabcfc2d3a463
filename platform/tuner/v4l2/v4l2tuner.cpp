// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tuner/v4l2/v4l2tuner.h"

#include "platform/audio/usbcapture.h"
#include "platform/messaging/qcopchannel.h"
#include "platform/tuner/tunerlog.h"
#include "platform/tuner/v4l2/headphonejack.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QSocketNotifier>
#include <QTimer>

#include <linux/videodev2.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

const QString AudioPathChannel = QStringLiteral("/app/phone/sys/audio/path");
const QString AudioPathUpdate = QStringLiteral("AudioPathUpdateMsg");
constexpr int MaxVolume = 7;
// After a failed RDS read, reading starts again after a second, then after
// twice as long each time it fails again, up to half a minute.
constexpr int RdsRetryFirstMs = 1000;
constexpr int RdsRetryLastMs = 30000;

} // namespace

V4l2Tuner::V4l2Tuner(const QString& devicePath) : m_path(devicePath)
{
    m_jack = new HeadphoneJack(QStringLiteral("/dev/input"), &m_context);
    if (m_jack->present()) {
        qCInfo(lcTuner).noquote() << "headphone jack:" << m_jack->devicePath();
        QObject::connect(m_jack, &HeadphoneJack::changed, &m_context, [this] { announcePathChange(); });
    }
    // The device's folder is watched for the node coming and going (a USB
    // stick pulled and plugged in again); inotify, not polling.
    m_devWatch = new QFileSystemWatcher(&m_context);
    m_devWatch->addPath(QFileInfo(m_path).absolutePath());
    QObject::connect(m_devWatch, &QFileSystemWatcher::directoryChanged, &m_context,
                     [this] { onDevicesChanged(); });
}

V4l2Tuner::~V4l2Tuner()
{
    m_watch.stop();
    // A search still running keeps the device until it ends, and closes it.
    if (m_seek.abandon(m_device.fd()))
        m_device.release();
    stopRds();
}

void V4l2Tuner::announcePathChange()
{
    QCopChannel::send(AudioPathChannel, AudioPathUpdate);
}

V4l2Tuner::Open V4l2Tuner::ensureOpen()
{
    if (m_device.isOpen())
        return Open::Ok;
    QString why;
    if (m_device.open(m_path, true, &why)) {
        m_muteControl = m_device.control(V4L2_CID_AUDIO_MUTE);
        m_volumeControl = m_device.control(V4L2_CID_AUDIO_VOLUME);
        m_sound.setHardwareControls(m_volumeControl.present, m_muteControl.present);
        // Looked up at every opening: a stick plugged in again may have
        // another card number.
        const UsbCapture capture = findUsbCapture(m_path);
        if (capture.isValid() && capture.card != m_sound.captureCard())
            qCInfo(lcTuner).noquote() << m_path << "sound capture:" << capture.alsaName();
        m_sound.setCaptureCard(capture.card);
        return Open::Ok;
    }
    if (m_device.error() == EBUSY)
        return Open::Busy;
    qCWarning(lcTuner).noquote() << m_path << why;
    return Open::Failed;
}

void V4l2Tuner::checkGone(const V4l2Device& device)
{
    if (device.gone())
        markGone();
}

void V4l2Tuner::markGone()
{
    if (m_gone)
        return;
    qCWarning(lcTuner).noquote() << m_path << "has gone; waiting for it to come back";
    m_gone = true;
    m_watch.stop();
    m_seek.cancel();
    stopRds();
    m_sound.stop();
    m_device.close();
    m_selectedPath = NoPath;
    announcePathChange();
}

void V4l2Tuner::onDevicesChanged()
{
    const bool exists = QFileInfo::exists(m_path);
    if (!m_gone) {
        if (!exists && m_open)
            markGone();
        return;
    }
    if (!exists)
        return;
    V4l2Device probe;
    if (!probe.open(m_path, true, nullptr) && probe.error() != EBUSY)
        return; // not ready yet (its permissions may follow)
    qCInfo(lcTuner).noquote() << m_path << "is back";
    m_gone = false;
    announcePathChange();
}

void V4l2Tuner::setSpace(int spacingKHz)
{
    if (spacingKHz != 50 && spacingKHz != 100) {
        qCWarning(lcTuner) << "radio_set_space: spacing" << spacingKHz
                           << "kHz is neither 50 nor 100, ignored";
        return;
    }
    m_spacing = spacingKHz;
}

void V4l2Tuner::setBandLimits(int lowKHz, int highKHz)
{
    m_bandLimits = {lowKHz, highKHz};
    m_device.setWantedRange(lowKHz, highKHz);
}

int V4l2Tuner::getAudioPath()
{
    if (m_gone)
        return NoPath;
    if (!m_device.isOpen() && m_open) {
        // In standby the device was let go so that its driver powers it
        // down; opening it only to look would power it up again. It is
        // ours and there (the folder watch tells when it goes).
    } else if (!m_device.isOpen()) {
        // Asked before the tuner was opened: a look at the device, for
        // another program holding it.
        V4l2Device probe;
        if (!probe.open(m_path, true, nullptr))
            return probe.error() == EBUSY ? AudioHeld : NoPath;
    }
    if (m_jack->present() && !m_jack->inserted())
        return NoPath;
    return HeadsetPath;
}

int V4l2Tuner::init(int freq, int deemphasis, int snc, int constant, int defaultInjection)
{
    Q_UNUSED(snc)
    Q_UNUSED(constant)
    Q_UNUSED(defaultInjection)
    m_seek.cancel();
    m_searching = false;
    m_initFailure = 0;
    if (m_gone || ensureOpen() != Open::Ok) {
        m_initFailure = m_gone ? ENODEV : m_device.error();
        return InitFailed;
    }
    if (m_device.control(V4L2_CID_TUNE_DEEMPHASIS).present)
        m_device.setControl(V4L2_CID_TUNE_DEEMPHASIS,
                            deemphasis ? V4L2_DEEMPHASIS_75_uS : V4L2_DEEMPHASIS_50_uS);
    m_device.setStereo();
    // A frequency from the settings outside the device's band is brought
    // into it, never sent as it is.
    const int kHz = std::clamp(freq, m_device.lowKHz(), m_device.highKHz());
    if (kHz != freq)
        qCWarning(lcTuner) << "radio_init: frequency" << freq << "kHz is outside the device's band, using"
                           << kHz;
    m_open = true;
    m_standby = false;
    m_muted = false;
    m_selectedPath = NoPath;
    if (m_seek.status().running) {
        // A search cancelled just now may still hold the tuner: tune once
        // it has let go, so that nothing it does lands after this.
        m_frequency = kHz;
        m_tunedKHz = kHz;
        m_retuneAfterSeek = true;
    } else {
        tune(kHz);
    }
    applyMute();
    if (m_device.gone()) {
        checkGone(m_device);
        m_initFailure = ENODEV;
        return InitFailed;
    }
    startRds();
    return 0;
}

void V4l2Tuner::tune(int kHz)
{
    m_frequency = kHz;
    m_tunedKHz = 0;
    if (!m_device.isOpen())
        return;
    if (!m_device.setFrequency(kHz)) {
        qCWarning(lcTuner) << "tuning to" << kHz << "kHz failed:" << m_device.error();
        checkGone(m_device);
        return;
    }
    // The device may have taken a frequency beside the one asked for (a
    // 50 kHz channel in 62.5 kHz units): that is the one reported.
    if (!m_device.frequency(&m_tunedKHz)) {
        checkGone(m_device);
        m_tunedKHz = kHz;
    }
    updateWatch(true);
    // Blocks still queued belong to the frequency before.
    QVector<RdsBlock> stale;
    if (m_device.hasRds())
        m_device.readRds(&stale);
}

void V4l2Tuner::watchReception(bool on)
{
    TunerBackend::watchReception(on);
    updateWatch();
}

void V4l2Tuner::updateWatch(bool retuned)
{
    const bool want =
        receptionWatched() && playing() && !m_searching && !m_seek.status().running && m_tunedKHz > 0;
    if (!want) {
        m_watch.stop();
        return;
    }
    if (m_watch.running()) {
        if (retuned) {
            ++m_watchPokes;
            m_watch.poke();
        }
        return;
    }
    m_watchPokes = 0;
    m_watch.start(m_path, [this](const TunerReception& reception, int pokes) {
        QMetaObject::invokeMethod(
            &m_context,
            [this, reception, pokes] {
                // A reading from before the last retune is of the station left.
                if (pokes == m_watchPokes && m_watch.running())
                    deliverReception(reception);
            },
            Qt::QueuedConnection);
    });
}

void V4l2Tuner::applyMute()
{
    if (m_muteControl.present && m_device.isOpen())
        m_device.setControl(V4L2_CID_AUDIO_MUTE, m_muted ? 1 : 0);
    updateSound();
}

void V4l2Tuner::silence()
{
    if (!m_device.isOpen())
        return;
    if (m_muteControl.present)
        m_device.setControl(V4L2_CID_AUDIO_MUTE, 1);
    else if (m_volumeControl.present)
        m_device.setControl(V4L2_CID_AUDIO_VOLUME, m_volumeControl.minimum);
}

void V4l2Tuner::updateSound()
{
    m_sound.setVolume(m_volume);
    m_sound.setMuted(m_muted);
}

void V4l2Tuner::preset(int freq, int muted)
{
    m_muted = muted != 0;
    if (!m_device.isOpen() || !m_device.inRange(freq)) {
        if (m_device.isOpen())
            qCWarning(lcTuner) << "radio_preset: frequency" << freq
                               << "kHz is outside the device's band, ignored";
        return;
    }
    m_searching = false;
    if (m_seek.status().running) {
        // The search thread still has the tuner: tune once it has let go.
        m_seek.cancel();
        m_frequency = freq;
        m_tunedKHz = freq; // as soon as the search lets go
        m_retuneAfterSeek = true;
    } else {
        tune(freq);
    }
    applyMute();
}

void V4l2Tuner::mute(int mute)
{
    m_muted = mute != 0;
    applyMute();
}

void V4l2Tuner::setVolume(int level)
{
    if (level < 0 || level > MaxVolume) {
        qCWarning(lcTuner) << "radio_set_volume: level" << level << "is outside 0 to 7, ignored";
        return;
    }
    m_volume = level;
    updateSound();
    if (!m_volumeControl.present || !m_device.isOpen())
        return;
    const int span = m_volumeControl.maximum - m_volumeControl.minimum;
    m_device.setControl(V4L2_CID_AUDIO_VOLUME,
                        m_volumeControl.minimum + (span * level + MaxVolume / 2) / MaxVolume);
}

int V4l2Tuner::setAudioPath(int path)
{
    if (!playing() || path < 0 || getAudioPath() < 0)
        return NoPath;
    m_selectedPath = path == LoudspeakerPath ? LoudspeakerPath : HeadsetPath;
    if (m_sound.captureCard() >= 0)
        m_sound.play(m_selectedPath == LoudspeakerPath ? AudioPath::Loudspeaker : AudioPath::Headset);
    return 0;
}

void V4l2Tuner::standby()
{
    m_seek.cancel();
    m_searching = false;
    m_retuneAfterSeek = false;
    if (!m_open)
        return;
    m_standby = true;
    m_watch.stop();
    m_sound.stop();
    stopRds();
    // A search being cancelled may still hold the device (a hardware seek
    // waits in the driver): it is silenced and closed once the search has
    // let go. Closing the last descriptor lets the driver power it down.
    if (!m_seek.status().running) {
        silence();
        m_device.close();
    }
}

void V4l2Tuner::close()
{
    m_searching = false;
    m_retuneAfterSeek = false;
    m_watch.stop();
    m_sound.stop();
    stopRds();
    // Never waits for a search: one still running takes the device along,
    // silences it and closes it when it ends.
    if (m_seek.abandon(m_device.fd())) {
        m_device.release();
    } else {
        silence();
        m_device.close();
    }
    m_open = false;
    m_standby = false;
    m_selectedPath = NoPath;
}

void V4l2Tuner::initSearch(int startFreq, int direction, int constant)
{
    Q_UNUSED(constant)
    m_searching = false;
    if (!playing() || !m_device.isOpen()) {
        qCWarning(lcTuner) << "radio_init_search: the tuner is not on, no search started";
        return;
    }
    const int start = std::clamp(startFreq, m_device.lowKHz(), m_device.highKHz());
    m_watch.stop(); // the search reads the signal itself
    stopRds();
    m_retuneAfterSeek = false;
    m_searching = true;
    m_seek.start(m_path, m_bandLimits, start, direction != 0, m_spacing, [this] {
        QMetaObject::invokeMethod(
            &m_context, [this] { onSeekFinished(); }, Qt::QueuedConnection);
    });
}

void V4l2Tuner::onSeekFinished()
{
    const V4l2Seek::Status s = m_seek.status();
    if (s.running)
        return; // a newer search has started meanwhile
    if (s.gone) {
        markGone();
        return;
    }
    if (m_retuneAfterSeek && playing()) {
        m_retuneAfterSeek = false;
        tune(m_frequency);
    } else if (m_standby) {
        silence();
        m_device.close();
    }
    if (!m_searching && playing())
        startRds();
}

int V4l2Tuner::getSearchStatus(unsigned char* found, int* freq, unsigned char* end)
{
    if (!m_searching)
        return -1;
    const V4l2Seek::Status s = m_seek.status();
    bool isFound = false;
    bool isEnd = false;
    if (!s.running) {
        m_searching = false;
        if (s.failed) {
            if (s.gone)
                markGone();
            return -1;
        }
        isFound = s.found;
        isEnd = !s.found;
        if (isFound)
            m_frequency = s.kHz;
        if (playing())
            startRds();
    }
    if (found)
        *found = isFound ? 1 : 0;
    if (freq)
        *freq = s.kHz;
    if (end)
        *end = isEnd ? 1 : 0;
    return 0;
}

int V4l2Tuner::levelADC()
{
    if (!playing())
        return 0;
    // While the search thread has the tuner, its last reading stands in:
    // the device may not answer until the search lets go of it.
    const V4l2Seek::Status s = m_seek.status();
    if (s.running)
        return s.level;
    int level = 0;
    if (!m_device.signal(&level))
        checkGone(m_device);
    return level;
}

void V4l2Tuner::startRds()
{
    if (!m_device.hasRds() || !m_device.isOpen() || m_rdsNotifier)
        return;
    if (m_rdsRetry && m_rdsRetry->isActive())
        return; // a failed read: reading starts again when the retry is due
    m_rdsNotifier = new QSocketNotifier(m_device.fd(), QSocketNotifier::Read, &m_context);
    QObject::connect(m_rdsNotifier, &QSocketNotifier::activated, &m_context, [this] { onRdsReadable(); });
}

void V4l2Tuner::stopRds()
{
    if (m_rdsRetry)
        m_rdsRetry->stop();
    if (!m_rdsNotifier)
        return;
    // Also called from the notifier's own signal: deleted once that is over.
    m_rdsNotifier->setEnabled(false);
    m_rdsNotifier->deleteLater();
    m_rdsNotifier = nullptr;
}

void V4l2Tuner::onRdsReadable()
{
    QVector<RdsBlock> blocks;
    const bool ok = m_device.readRds(&blocks);
    for (const RdsBlock& b : blocks)
        deliverRds(b);
    if (ok) {
        if (!blocks.isEmpty() && m_rdsFailing) {
            qCInfo(lcTuner).noquote() << m_path << "RDS reads again";
            m_rdsFailing = false;
            m_rdsRetryMs = RdsRetryFirstMs;
        }
        return;
    }
    const int error = m_device.error();
    stopRds();
    checkGone(m_device);
    if (m_gone)
        return;
    // Said once for a run of failures; reading starts again after a while
    // (a device that is always readable would otherwise fail in a loop).
    if (!m_rdsFailing)
        qCWarning(lcTuner).noquote() << m_path << "RDS read failed:" << std::strerror(error)
                                     << "- RDS starts again";
    m_rdsFailing = true;
    if (!m_rdsRetry) {
        m_rdsRetry = new QTimer(&m_context);
        m_rdsRetry->setSingleShot(true);
        QObject::connect(m_rdsRetry, &QTimer::timeout, &m_context, [this] {
            if (playing() && !m_searching)
                startRds();
        });
    }
    m_rdsRetry->start(m_rdsRetryMs);
    m_rdsRetryMs = std::min(m_rdsRetryMs * 2, RdsRetryLastMs);
}
