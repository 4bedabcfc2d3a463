// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tuner/sdr/sdrworker.h"

#include "dsp/powerlevels.h"
#include "platform/tuner/sdr/iqsource.h"
#include "platform/tuner/sdr/sdrlog.h"

#include <chrono>
#include <cmath>
#include <random>

namespace {
// A channel's half width with some room, and the part of a span the
// anti-alias filter leaves.
constexpr double ChannelMargin = 100000;
// At 960000 samples/s, half a span is 480000 * 0.9 - 100000 = 332000 Hz on either side of the
// centre.
constexpr double UsableShare = 0.9;
// Too close to a dongle's centre (its DC spike) to listen.
constexpr double DcClearance = 150000;
// After a retune of the dongle its first samples are still settling.
constexpr double SettleSeconds = 0.04;
// Transforms per block while seeking, so that a span is judged quickly.
constexpr int SeekTransforms = 8;
// A source that delivers nothing this long has stalled: it counts as gone.
constexpr auto StallTimeout = std::chrono::seconds(2);
// Lost samples are reported at most this often.
constexpr auto DropReportInterval = std::chrono::seconds(5);
} // namespace

SdrWorker::SdrWorker(IqSource& source, SdrSinks sinks) : m_source(source), m_sinks(std::move(sinks))
{}

SdrWorker::~SdrWorker()
{
    stop();
}

bool SdrWorker::start(int kHz, int deemphasisUs, QString* error)
{
    stop();
    // A source that can retune is centred TuneOffsetHz above the station before it is opened. A
    // file source keeps its own centre.
    if (m_source.retunable() && !m_source.setCentre(qint64(kHz) * 1000 + qint64(TuneOffsetHz), error))
        return false;
    if (!m_source.open(error))
        return false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_tuneKHz = kHz;
        m_asideKHz = 0;
        m_deemphasisUs = deemphasisUs;
        m_searchRequested = false;
        m_searching = false;
        // No status is pending, so takeSearchStatus() returns false until a search starts.
        m_statusTaken = true;
    }
    m_failed = false;
    m_stop = false;
    m_level = 0;
    m_thread = std::thread([this] { run(); });
    return true;
}

void SdrWorker::stop()
{
    if (m_thread.joinable()) {
        m_stop = true;
        // A read waiting on a silent source returns at once.
        m_source.interrupt();
        m_thread.join();
    }
    // Closes the source even when no thread ran, and clears the level and stereo reported to the
    // tuner.
    m_source.close();
    m_level = 0;
    m_stereo = false;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_searching = false;
    m_searchRequested = false;
}

void SdrWorker::tune(int kHz)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_tuneKHz = kHz;
    m_asideKHz = 0;
    // A tune ends a search.
    m_searchRequested = false;
    m_searching = false;
    m_statusTaken = true;
}

bool SdrWorker::reachesAside(int kHz) const
{
    return running() && !m_failed && inSpan(double(qint64(kHz) * 1000 - m_centre.load()));
}

void SdrWorker::listenAside(int kHz)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_asideKHz = kHz;
}

void SdrWorker::startSearch(int startKHz, bool up, int spacingKHz)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_searchRequest = Search{true, up, startKHz, spacingKHz};
    m_searchRequested = true;
    m_searching = true;
    m_asideKHz = 0;
    // The status shows the start frequency and is handed out on every poll until the search finds
    // a station or reaches an end of the band.
    m_status = SearchStatus{false, false, startKHz};
    m_statusTaken = false;
}

bool SdrWorker::takeSearchStatus(SearchStatus* status)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_statusTaken)
        return false;
    *status = m_status;
    // Progress can be read any number of times, but a final status (found or end) is handed out
    // only once.
    if (m_status.found || m_status.end)
        m_statusTaken = true;
    return true;
}

bool SdrWorker::inSpan(double offsetHz) const
{
    const double half = m_source.sampleRate() / 2 * UsableShare - ChannelMargin;
    if (std::fabs(offsetHz) > half)
        return false;
    // Sources that can retune also keep listening at least 150 kHz from their centre. A file
    // source, which cannot move its centre, may use the middle of its span.
    return !m_source.retunable() || std::fabs(offsetHz) >= DcClearance;
}

void SdrWorker::fail(const QString& reason)
{
    qCWarning(lcSdr).noquote() << reason;
    m_failed = true;
    // In SdrTuner, this sink queues onSourceFailed() on the GUI thread.
    if (m_sinks.failed)
        m_sinks.failed();
}

bool SdrWorker::retune(int kHz, FmReceiver& receiver, PowerLevels& levels)
{
    const qint64 hz = qint64(kHz) * 1000;
    // The centre only moves when the station lies outside the span. A file source never moves, and
    // a station beyond its span is then heard as hiss in run().
    if (m_source.retunable() && !inSpan(double(hz - m_centre))) {
        QString error;
        if (!m_source.setCentre(hz + qint64(TuneOffsetHz), &error)) {
            fail(error);
            return false;
        }
        m_centre = m_source.centreHz();
        // The power levels are discarded and the settling samples skipped: at 960000 samples/s,
        // 0.04 s is 38400 samples.
        levels.reset(int(SettleSeconds * m_source.sampleRate()));
    }
    receiver.setOffset(double(hz - m_centre));
    receiver.reset();
    if (m_sinks.retuned)
        m_sinks.retuned(kHz);
    return true;
}

bool SdrWorker::advanceSearch(Search& search, PowerLevels& levels)
{
    while (true) {
        // Past either end of the band the search stops, and the status reports that end with
        // nothing found.
        if (search.up ? search.next > HighestKHz : search.next < LowestKHz) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_status = SearchStatus{false, true, search.up ? HighestKHz : LowestKHz};
            m_searching = false;
            return true;
        }
        const qint64 hz = qint64(search.next) * 1000;
        const double offset = double(hz - m_centre);
        if (inSpan(offset)) {
            const double spacing = search.spacing * 1000.0;
            const int here = levels.level(offset);
            // A station must reach StationLevel and be no weaker than both neighbours one spacing
            // away; with a 100 kHz spacing, 98.5 MHz is compared with 98.4 and 98.6 MHz.
            if (here >= StationLevel && here >= levels.level(offset - spacing) &&
                here >= levels.level(offset + spacing)) {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_status = SearchStatus{true, false, search.next};
                m_searching = false;
                // Setting m_tuneKHz makes run() tune to the station found once it clears tuned.
                m_tuneKHz = search.next;
                return true;
            }
        } else if (m_source.retunable()) {
            // Move the span on: the candidate near its far edge from the direction of travel.
            const qint64 shift = qint64(m_source.sampleRate() * 0.3);
            QString error;
            // At 960000 samples/s the shift is 288000 Hz, which places the candidate 288 kHz from
            // the new centre, inside the 332 kHz span and clear of the DC spike. The candidate is
            // not advanced, so it is judged again once fresh levels are in.
            if (!m_source.setCentre(search.up ? hz + shift : hz - shift, &error)) {
                fail(error);
                return true;
            }
            m_centre = m_source.centreHz();
            levels.reset(int(SettleSeconds * m_source.sampleRate()));
            std::lock_guard<std::mutex> lock(m_mutex);
            m_status.kHz = search.next;
            // false keeps the search going: run() has to refill the levels at the new centre
            // first.
            return false;
        }
        // A candidate that is not a station, or lies outside a span that cannot move, is skipped.
        search.next += search.up ? search.spacing : -search.spacing;
    }
}

void SdrWorker::run()
{
    const double rate = m_source.sampleRate();
    // The station's channel and the one aside; they change places when the
    // station moves to the frequency listened to aside.
    auto receiver = std::make_unique<FmReceiver>(rate);
    std::unique_ptr<FmReceiver> aside;
    int asideKHz = 0;
    const auto mainBlocks = [this](const RdsRawBlock& b) {
        if (m_sinks.rds)
            m_sinks.rds(RdsBlock{b.data, b.offset, b.corrected, b.uncorrectable});
    };
    const auto asideBlocks = [this, &asideKHz](const RdsRawBlock& b) {
        if (m_sinks.checkRds)
            m_sinks.checkRds(asideKHz, RdsBlock{b.data, b.offset, b.corrected, b.uncorrectable});
    };
    receiver->setAudioSink(m_sinks.audio);
    receiver->setBlockSink(mainBlocks);
    PowerLevels levels(rate);
    // Blocks of about 10 ms: a tune is taken up between blocks, and the
    // sound output's wait need only cover one.
    const int chunk = std::max(2048, int(rate / 100) / 512 * 512);
    std::vector<std::complex<float>> samples(static_cast<size_t>(chunk));
    std::vector<std::complex<float>> hiss;
    // A fixed seed gives the same hiss on every run.
    std::mt19937 random(1);
    m_centre = m_source.centreHz();
    int tuned = -1;
    int deemphasis = -1;
    Search search;
    auto lastSamples = std::chrono::steady_clock::now();
    // Set one interval back so that the first loss is logged at once. Losses from before this
    // thread started are not counted.
    auto lastDropReport = lastSamples - DropReportInterval;
    qint64 reportedDrops = m_source.droppedSamples();
    const auto offsetOf = [this](int kHz) { return double(qint64(kHz) * 1000 - m_centre); };

    while (!m_stop) {
        int want = 0;
        int wantAside = 0;
        int wantDeemphasis = 0;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            want = m_tuneKHz;
            wantAside = m_asideKHz;
            wantDeemphasis = m_deemphasisUs;
            if (m_searchRequested) {
                search = m_searchRequest;
                m_searchRequested = false;
            }
            // A tune or stop clears m_searching, which cancels a search the thread already took
            // up.
            if (!m_searching)
                search.active = false;
        }
        if (!search.active && want != tuned) {
            // Moving to the frequency listened to aside swaps the two receivers, so no retune
            // happens and the retuned sink, which flushes the sound output, is not called.
            if (aside && want == asideKHz && inSpan(offsetOf(want))) {
                std::swap(receiver, aside);
                receiver->setAudioSink(m_sinks.audio);
                receiver->setBlockSink(mainBlocks);
                aside->setAudioSink(nullptr);
                aside->setBlockSink(asideBlocks);
                tuned = want;
                asideKHz = 0;
                // The station's level carries on from the aside reading instead of dropping to 0
                // until the next power levels are in.
                m_level = m_asideLevel.load();
                if (m_sinks.switched)
                    m_sinks.switched(tuned);
            } else {
                tuned = want;
                if (!retune(tuned, *receiver, levels))
                    break;
            }
        }
        if (wantDeemphasis != deemphasis) {
            deemphasis = wantDeemphasis;
            receiver->setDeemphasis(deemphasis);
            if (aside)
                aside->setDeemphasis(deemphasis);
        }
        // While seeking, no channel is listened to aside.
        if (search.active)
            wantAside = 0;
        if (wantAside != asideKHz) {
            asideKHz = wantAside;
            // The aside receiver is only created on first use. It gets no audio sink, since only
            // its RDS blocks and level matter.
            if (asideKHz && !aside) {
                aside = std::make_unique<FmReceiver>(rate);
                aside->setBlockSink(asideBlocks);
                aside->setDeemphasis(deemphasis);
            }
            if (asideKHz) {
                aside->setOffset(offsetOf(asideKHz));
                aside->reset();
            }
            m_asideLevel = asideKHz && levels.ready() ? levels.level(offsetOf(asideKHz)) : 0;
        }

        QString error;
        const int count = m_source.read(samples.data(), chunk, &error);
        if (count < 0) {
            fail(error);
            break;
        }
        const auto now = std::chrono::steady_clock::now();
        // An empty read is only a failure once no samples have arrived for StallTimeout; until
        // then the loop goes round again.
        if (count == 0) {
            if (!m_stop && now - lastSamples >= StallTimeout) {
                fail(QStringLiteral("the receiver's source delivered no samples for %1 s")
                         .arg(std::chrono::duration_cast<std::chrono::seconds>(now - lastSamples).count()));
                break;
            }
            continue;
        }
        lastSamples = now;
        const qint64 dropped = m_source.droppedSamples();
        if (dropped > reportedDrops && now - lastDropReport >= DropReportInterval) {
            qCWarning(lcSdr).noquote() << QStringLiteral("%1 samples lost (%2 ms of signal), %3 in all")
                                              .arg(dropped - reportedDrops)
                                              .arg((dropped - reportedDrops) * 1000 / qint64(rate))
                                              .arg(dropped);
            reportedDrops = dropped;
            lastDropReport = now;
        }

        const double tunedOffset = offsetOf(tuned);
        const bool asideHeard = asideKHz && inSpan(offsetOf(asideKHz));
        // While searching, more transforms are run per block so that a span is judged sooner. The
        // levels, the search and the failure check only run when push() returns true.
        if (levels.push(samples.data(), count, search.active ? SeekTransforms : 1)) {
            m_level = inSpan(tunedOffset) ? levels.level(tunedOffset) : 0;
            m_asideLevel = asideHeard ? levels.level(offsetOf(asideKHz)) : 0;
            if (search.active && advanceSearch(search, levels)) {
                search.active = false;
                // The search is over: with tuned at -1, the next pass tunes to m_tuneKHz, which is
                // either the station found or the one tuned before the search.
                tuned = -1; // back to the station found or to the one the search left
            }
            if (m_failed)
                break;
        }
        // No audio is demodulated while searching.
        if (search.active)
            continue;
        if (inSpan(tunedOffset)) {
            receiver->process(samples.data(), count);
        } else {
            // Nothing is received outside the span: hiss at the noise floor.
            hiss.resize(size_t(count));
            std::normal_distribution<float> gauss(0.0f, std::sqrt(std::max(levels.noisePower(), 1e-12f) / 2));
            for (auto& h : hiss)
                h = {gauss(random), gauss(random)};
            receiver->process(hiss.data(), count);
        }
        if (asideHeard)
            aside->process(samples.data(), count);
        m_stereo = receiver->stereo();
        // Called after every block; SdrTuner limits how often the reception is passed on.
        if (m_sinks.reception)
            m_sinks.reception(m_level, m_stereo);
    }
}
