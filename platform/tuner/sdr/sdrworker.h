// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dsp/fmreceiver.h"
#include "rds/rdsblock.h"

#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class IqSource;
class PowerLevels;

// Where the software receiver's results go. All are called on the worker
// thread: `retuned` before the first audio and blocks of a new frequency.
struct SdrSinks
{
    FmReceiver::AudioSink audio;
    std::function<void(const RdsBlock&)> rds;
    std::function<void(int kHz)> retuned;
    // The source failed (a dongle pulled, a server gone); the thread has ended.
    std::function<void()> failed;
    // The tuned station's level (0 to 100) and pilot lock, after every block
    // of samples received.
    std::function<void(int level, bool stereo)> reception;
    // Blocks of the frequency listened to aside.
    std::function<void(int kHz, const RdsBlock&)> checkRds;
    // In place of `retuned`: the channel listened to aside became the
    // station's, and its sound follows the station's without a break.
    std::function<void(int kHz)> switched;
};

// The software receiver's worker thread: reads the source, keeps the
// power at each frequency for the levels, demodulates the tuned station and runs seeks.
// A second channel on the same samples can listen to another frequency of
// the span aside, for its RDS, while the station plays on; a tune to that
// frequency then carries on from that channel, which is already settled.
// Its controls return at once; the thread picks changes up between blocks.
class SdrWorker
{
public:
    struct SearchStatus
    {
        bool found = false;
        bool end = false;
        int kHz = 0;
    };

    static constexpr int LowestKHz = 76000;
    static constexpr int HighestKHz = 108000;
    // The level at which a seek stops (about 10 dB carrier-to-noise).
    static constexpr int StationLevel = 25;
    // A dongle's centre sits this far above the station, off its DC spike.
    static constexpr double TuneOffsetHz = 250000;

    SdrWorker(IqSource& source, SdrSinks sinks);
    ~SdrWorker();
    SdrWorker(const SdrWorker&) = delete;
    SdrWorker& operator=(const SdrWorker&) = delete;

    // Opens the source and starts the thread; false with a reason.
    bool start(int kHz, int deemphasisUs, QString* error);
    // Stops the thread and closes the source.
    void stop();

    // A tune ends a listen aside (see above).
    void tune(int kHz);
    // Whether `kHz` lies within the span taken in now, where it can be
    // listened to aside.
    bool reachesAside(int kHz) const;
    // Listens at `kHz` aside; 0 stops.
    void listenAside(int kHz);
    // The level (0 to 100) at the frequency listened to aside.
    int asideLevel() const { return m_asideLevel; }
    void startSearch(int startKHz, bool up, int spacingKHz);
    // False when no search runs or its result was already taken; a result
    // with found or end set is handed out once.
    bool takeSearchStatus(SearchStatus* status);

    bool running() const { return m_thread.joinable(); }
    bool failed() const { return m_failed; }
    int level() const { return m_level; }
    bool stereo() const { return m_stereo; }

private:
    struct Search
    {
        bool active = false;
        bool up = true;
        int next = 0;
        int spacing = 100;
    };

    void run();
    bool inSpan(double offsetHz) const;
    bool retune(int kHz, FmReceiver& receiver, PowerLevels& levels);
    // Looks at the candidates the levels cover; true when the search ended.
    bool advanceSearch(Search& search, PowerLevels& levels);
    void fail(const QString& reason);

    IqSource& m_source;
    SdrSinks m_sinks;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_failed{false};
    std::atomic<int> m_level{0};
    std::atomic<bool> m_stereo{false};
    std::atomic<int> m_asideLevel{0};
    std::atomic<qint64> m_centre{0}; // written by the worker thread

    std::mutex m_mutex; // guards the fields below
    int m_tuneKHz = 0;
    int m_asideKHz = 0;
    int m_deemphasisUs = 50;
    bool m_searchRequested = false;
    Search m_searchRequest;
    bool m_searching = false;
    SearchStatus m_status;
    bool m_statusTaken = true;
};
