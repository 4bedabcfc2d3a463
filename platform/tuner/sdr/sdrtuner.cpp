// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tuner/sdr/sdrtuner.h"

#include "dsp/liquidlibrary.h"
#include "platform/messaging/qcopchannel.h"
#include "platform/tuner/sdr/iqfilesource.h"
#include "platform/tuner/sdr/rtlsdrsource.h"
#include "platform/tuner/sdr/rtltcpsource.h"
#include "platform/tuner/sdr/sdrlog.h"
#include "platform/tuner/tunertext.h"

#include <QMetaObject>

#include <chrono>

namespace {
// A failed source is tried again this often.
constexpr auto ProbeInterval = std::chrono::seconds(2);
// The reception is reported no more often than this.
constexpr auto ReceptionInterval = std::chrono::milliseconds(500);
} // namespace

// Parses the value, loads the signal-processing library, builds the source for the chosen kind,
// then opens and closes it once so that a source that cannot be reached fails here rather than at
// radio_init.
std::unique_ptr<SdrTuner> SdrTuner::create(const QString& value, QString* error)
{
    SdrChoice choice;
    if (!SdrChoice::parse(value, &choice, error))
        return nullptr;
    // The receiver's signal processing is opened here, the first time a
    // software receiver is chosen.
    std::string why;
    if (!LiquidLibrary::load(&why)) {
        if (error)
            *error = tunerText("FMT_RID_TUNER_SIGNAL_PROCESSING_MISSING_1",
                               "the software receiver's signal processing is missing: %1")
                         .arg(QString::fromStdString(why));
        return nullptr;
    }
    std::unique_ptr<IqSource> source;
    switch (choice.kind) {
    // For a file, the rate, centre and format come from the choice as parsed; gain and ppm do not
    // apply.
    case SdrChoice::Kind::File:
        source = std::make_unique<IqFileSource>(choice.path, choice.format, choice.rate, choice.centreHz);
        break;
    case SdrChoice::Kind::RtlTcp:
        // rtl_tcp gets the gain as given, so an unset gain stays unset, while a local dongle below
        // gets -1 (automatic) when none was given.
        source =
            std::make_unique<RtlTcpSource>(choice.host, choice.port, choice.rate, choice.gainDb, choice.ppm);
        break;
    case SdrChoice::Kind::RtlSdr:
        // A dongle of our own runs with automatic gain unless told otherwise.
        source =
            std::make_unique<RtlSdrSource>(choice.index, choice.rate, choice.gainDb.value_or(-1), choice.ppm);
        break;
    }
    if (!source->open(error))
        return nullptr;
    source->close();
    return std::make_unique<SdrTuner>(std::move(source));
}

SdrTuner::SdrTuner(std::unique_ptr<IqSource> source) : m_source(std::move(source))
{
    // The worker writes a block every few milliseconds, evenly: a short wait
    // in the output is enough, and a retune is heard that much sooner.
    m_sound.setLowLatency(true);
}

// Stops the probe first, since a joinable std::thread that is destroyed terminates the program.
// Resets the worker explicitly because m_context is declared after it and so is destroyed first,
// while the worker's sinks post to m_context until its thread is joined.
SdrTuner::~SdrTuner()
{
    stopProbe();
    m_worker.reset();
}

void SdrTuner::announcePathChange()
{
    QCopChannel::send(QStringLiteral("/app/phone/sys/audio/path"), QStringLiteral("AudioPathUpdateMsg"));
}

void SdrTuner::stopProbe()
{
    // The probe checks m_stopProbe every 50 ms, so the join waits at most about that long plus one
    // open attempt.
    if (m_probe.joinable()) {
        m_stopProbe = true;
        m_probe.join();
    }
}

void SdrTuner::onSourceFailed()
{
    // This runs on the GUI thread, queued from the worker. The checks ignore a failure report from
    // a worker that has since been replaced or has recovered, and a second report while a probe
    // already runs.
    if (!m_worker || !m_worker->failed() || m_sourceFailed)
        return;
    m_worker->stop();
    m_sound.stop();
    m_sourceFailed = true;
    // From now on getAudioPath() returns NoPath, as if a headset had been pulled.
    announcePathChange();
    // Look for the source in the background until it opens again.
    stopProbe();
    m_stopProbe = false;
    m_probe = std::thread([this] {
        while (!m_stopProbe) {
            // Sleeps in 50 ms steps up to ProbeInterval, so that stopProbe() is not held up for
            // two seconds.
            for (auto waited = std::chrono::milliseconds(0); waited < ProbeInterval && !m_stopProbe;
                 waited += std::chrono::milliseconds(50))
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            QString error;
            if (m_stopProbe || !m_source->open(&error))
                continue;
            m_source->close();
            // Only the flags are restored on the GUI thread, and the worker is not restarted:
            // audio comes back with the next radio_init.
            QMetaObject::invokeMethod(
                &m_context,
                [this] {
                    stopProbe();
                    m_sourceFailed = false;
                    qCInfo(lcSdr) << "the receiver's source is back";
                    announcePathChange();
                },
                Qt::QueuedConnection);
            return;
        }
    });
}

void SdrTuner::setSinks(const SdrSinks& sinks, std::function<void(int, bool)> volume)
{
    m_sinks = sinks;
    // The worker gets a copy of the sinks at init(), so a change made here only takes effect at
    // the next init().
    m_volumeSink = std::move(volume);
    // The worker keeps the sinks it started with.
    if (m_worker && m_worker->running())
        qCWarning(lcSdr) << "sinks changed while the receiver runs; they apply from the next radio_init";
}

void SdrTuner::tellVolume()
{
    // Volume and mute are applied in software by the sound output. The optional volume sink is
    // told the same 0 to 7 level and mute state.
    m_sound.setVolume(m_volume);
    m_sound.setMuted(m_muted);
    if (m_volumeSink)
        m_volumeSink(m_volume, m_muted);
}

void SdrTuner::setSpace(int spacingKHz)
{
    // The spacing is only used as the search step in initSearch().
    if (spacingKHz != 50 && spacingKHz != 100) {
        qCWarning(lcSdr) << "radio_set_space: spacing" << spacingKHz << "kHz is neither 50 nor 100, ignored";
        return;
    }
    m_spacing = spacingKHz;
}

int SdrTuner::getAudioPath()
{
    return m_sourceFailed ? NoPath : HeadsetPath;
}

int SdrTuner::init(int freq, int deemphasis, int snc, int constant, int defaultInjection)
{
    Q_UNUSED(snc);
    Q_UNUSED(constant);
    Q_UNUSED(defaultInjection);
    // A failed source and an out-of-range frequency both give InitFailed (-2); success returns 0.
    if (freq < SdrWorker::LowestKHz || freq > SdrWorker::HighestKHz) {
        qCWarning(lcSdr) << "radio_init: frequency" << freq << "kHz is outside the tuner's range";
        return InitFailed;
    }
    if (m_sourceFailed) {
        qCWarning(lcSdr) << "radio_init: the receiver's source is gone";
        return InitFailed;
    }
    SdrSinks sinks = m_sinks;
    // Each wrapper calls the caller's sink, captured as it was at this init(), and adds the
    // tuner's own handling.
    sinks.audio = [this, also = m_sinks.audio](const float* samples, int frames, int rate) {
        m_sound.write(samples, frames, rate);
        if (also)
            also(samples, frames, rate);
    };
    sinks.retuned = [this, also = m_sinks.retuned](int kHz) {
        // What waits to be played is the station before.
        m_sound.flush();
        m_workerKHz = kHz;
        if (also)
            also(kHz);
    };
    sinks.rds = [this, also = m_sinks.rds](const RdsBlock& block) {
        if (also)
            also(block);
        const int kHz = m_workerKHz.load();
        // kHz is read on the worker thread when the block arrives. The GUI thread drops the block
        // if the station has moved on by the time the call is delivered.
        QMetaObject::invokeMethod(
            &m_context,
            [this, block, kHz] {
                if (kHz == m_frequency)
                    deliverRds(block);
            },
            Qt::QueuedConnection);
    };
    sinks.switched = [this, also = m_sinks.switched](int kHz) {
        // What waits to be played leads into the same programme: it plays.
        m_workerKHz = kHz;
        if (also)
            also(kHz);
    };
    sinks.checkRds = [this, also = m_sinks.checkRds](int kHz, const RdsBlock& block) {
        if (also)
            also(kHz, block);
        // Blocks of the check aside are only delivered while that same frequency is still being
        // checked. After endCheckAside() or preset(), m_checkKHz is 0 and late blocks are dropped.
        QMetaObject::invokeMethod(
            &m_context,
            [this, block, kHz] {
                if (kHz == m_checkKHz)
                    deliverCheckRds(block);
            },
            Qt::QueuedConnection);
    };
    sinks.reception = [this, also = m_sinks.reception](int level, bool stereo) {
        if (also)
            also(level, stereo);
        passReception(level, stereo);
    };
    sinks.failed = [this] {
        QMetaObject::invokeMethod(
            &m_context, [this] { onSourceFailed(); }, Qt::QueuedConnection);
    };
    // The old worker is stopped and joined before the new one is created, so the two never read
    // m_source at the same time.
    m_worker.reset();
    m_worker = std::make_unique<SdrWorker>(*m_source, sinks);
    QString error;
    // The flag is set where the setting is not 50 us.
    if (!m_worker->start(freq, deemphasis ? 75 : 50, &error)) {
        qCWarning(lcSdr).noquote() << "radio_init:" << error;
        m_worker.reset();
        return InitFailed;
    }
    m_frequency = freq;
    m_checkKHz = 0;
    // Reception reports are only passed on for this frequency, and stale makes the first report go
    // out at once.
    m_wantedKHz = freq;
    m_receptionStale = true;
    m_muted = false;
    // Audio stays silent until setAudioPath() selects a path.
    m_path = NoPath;
    tellVolume();
    return 0;
}

void SdrTuner::preset(int freq, int muted)
{
    if (freq < SdrWorker::LowestKHz || freq > SdrWorker::HighestKHz) {
        qCWarning(lcSdr) << "radio_preset: frequency" << freq << "kHz is outside the tuner's range, ignored";
        return;
    }
    // m_frequency is updated before the worker retunes, so RDS blocks already queued for the old
    // station are dropped on delivery.
    m_frequency = freq;
    m_muted = muted != 0;
    // Ends a check aside; to the frequency checked, the station goes on
    // from the check's channel.
    m_checkKHz = 0;
    // If freq is the channel being listened to aside, the worker swaps channels instead of
    // retuning, and the audio goes on without a gap.
    if (m_worker)
        m_worker->tune(freq);
    m_wantedKHz = freq;
    m_receptionStale = true;
    tellVolume();
}

bool SdrTuner::checkAside(int kHz)
{
    // Both frequencies must fit in the current span. When false is returned, the caller has to
    // check by retuning.
    if (!m_checksAside || !playing() || !m_worker->reachesAside(kHz) || !m_worker->reachesAside(m_frequency))
        return false;
    m_checkKHz = kHz;
    m_worker->listenAside(kHz);
    return true;
}

void SdrTuner::endCheckAside()
{
    m_checkKHz = 0;
    if (m_worker)
        m_worker->listenAside(0);
}

int SdrTuner::checkLevel()
{
    if (!playing())
        return 0;
    // During a check this gives the level of the frequency checked aside, otherwise the level of
    // the station.
    return m_checkKHz ? m_worker->asideLevel() : m_worker->level();
}

void SdrTuner::watchReception(bool on)
{
    TunerBackend::watchReception(on);
    // Marked stale so that the first reading after watching starts is reported at once, even if it
    // matches the last one.
    m_receptionStale = true;
    m_watching = on;
}

void SdrTuner::passReception(int level, bool stereo)
{
    if (!m_watching.load(std::memory_order_relaxed))
        return;
    const auto now = std::chrono::steady_clock::now();
    const bool stale = m_receptionStale.load();
    // With ReceptionInterval at 500 ms, after a report at t = 0 a changed reading at t = 200 ms is
    // dropped; one at t = 500 ms goes out only if it differs from m_reported.
    if (!stale && now < m_nextReport)
        return;
    // Blocks of the frequency left behind may still come after a retune.
    const int kHz = m_workerKHz.load();
    // Readings made before the worker has reached the frequency last asked for are skipped.
    if (kHz != m_wantedKHz.load())
        return;
    const TunerReception reception{level, stereo};
    if (!stale && reception == m_reported)
        return;
    m_reported = reception;
    m_nextReport = now + ReceptionInterval;
    m_receptionStale = false;
    QMetaObject::invokeMethod(
        &m_context,
        [this, reception, kHz] {
            // Checked again on the GUI thread, because the station or the watching may have
            // changed while the call was queued.
            if (kHz == m_frequency && receptionWatched())
                deliverReception(reception);
        },
        Qt::QueuedConnection);
}

void SdrTuner::mute(int mute)
{
    m_muted = mute != 0;
    tellVolume();
}

void SdrTuner::setVolume(int level)
{
    // Levels run from 0 to 7; anything outside is logged and ignored.
    if (level < 0 || level > 7) {
        qCWarning(lcSdr) << "radio_set_volume: level" << level << "is outside 0 to 7, ignored";
        return;
    }
    m_volume = level;
    tellVolume();
}

int SdrTuner::setAudioPath(int path)
{
    if (!playing() || path < 0)
        return NoPath;
    // Any non-negative path other than LoudspeakerPath (21) is taken as the headset.
    m_path = path == LoudspeakerPath ? LoudspeakerPath : HeadsetPath;
    m_sound.play(m_path == LoudspeakerPath ? AudioPath::Loudspeaker : AudioPath::Headset);
    return 0;
}

void SdrTuner::standby()
{
    // The worker object is kept but stopped, so playing() is false until the next init().
    m_checkKHz = 0;
    m_sound.stop();
    if (m_worker)
        m_worker->stop();
}

void SdrTuner::close()
{
    m_checkKHz = 0;
    // Unlike standby(), this also ends a probe for a failed source and destroys the worker.
    stopProbe();
    m_sound.stop();
    m_worker.reset();
    m_path = NoPath;
}

void SdrTuner::initSearch(int startFreq, int direction, int constant)
{
    Q_UNUSED(constant);
    if (!playing()) {
        qCWarning(lcSdr) << "radio_init_search: the receiver is not on, no search started";
        return;
    }
    m_checkKHz = 0;
    // A direction other than 0 searches upwards, stepping by the spacing from setSpace().
    m_worker->startSearch(startFreq, direction != 0, m_spacing);
}

int SdrTuner::getSearchStatus(unsigned char* found, int* freq, unsigned char* end)
{
    SdrWorker::SearchStatus status;
    // Returns -1 when there is no search or its final status has already been taken.
    if (!playing() || !m_worker->takeSearchStatus(&status))
        return -1;
    // A found station becomes the current frequency, so its RDS blocks pass the frequency check.
    if (status.found)
        m_frequency = status.kHz;
    if (found)
        *found = status.found ? 1 : 0;
    if (freq)
        *freq = status.kHz;
    if (end)
        *end = status.end ? 1 : 0;
    return 0;
}

int SdrTuner::levelADC()
{
    return playing() ? m_worker->level() : 0;
}
