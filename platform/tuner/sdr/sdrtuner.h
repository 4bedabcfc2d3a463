// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/audio/receiversound.h"
#include "platform/tuner/sdr/sdrchoice.h"
#include "platform/tuner/sdr/sdrworker.h"
#include "platform/tuner/tunerbackend.h"

#include <QObject>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

class IqSource;

// Software-defined reception behind the radio_* operations: complex samples
// from an RTL-SDR dongle, an rtl_tcp server or an I/Q recording, demodulated
// by our own receiver on a worker thread. Every operation returns at once.
// A source that fails while playing (a dongle pulled, a server gone) looks
// like a pulled headset: "AudioPathUpdateMsg" goes out and there is no audio
// path until a probe in the background can open the source again, when the
// message goes out once more. Create and call it on the GUI thread.
//
// The receiver's audio plays on the sound output, with the volume and mute
// applied in software, while an audio path is selected; its RDS blocks go to
// the radio's RDS reception on the GUI thread, those of a frequency left
// behind dropped. Its level and pilot lock go there too while they are
// watched, twice a second at most.
//
// A frequency within the span the receiver takes in is checked aside, on a
// second channel of the same samples, while the station plays on; a move
// there afterwards goes on from that channel without a gap. Only a check
// outside the span retunes, muted.
class SdrTuner : public TunerBackend
{
public:
    static constexpr int NoPath = -1;
    static constexpr int HeadsetPath = 0;
    static constexpr int LoudspeakerPath = 21;
    static constexpr int InitFailed = -2;

    // The back-end for a --tuner= value SdrChoice::names() accepts, its source
    // opened once to check it; nullptr with a one-line reason otherwise.
    static std::unique_ptr<SdrTuner> create(const QString& choice, QString* error);

    explicit SdrTuner(std::unique_ptr<IqSource> source);
    ~SdrTuner() override;

    // Where audio, RDS blocks and retunes go besides the sound output and the
    // RDS reception (see SdrSinks); set before radio_init. `volume` is told
    // the 0-7 level and the mute state.
    void setSinks(const SdrSinks& sinks, std::function<void(int level, bool muted)> volume = {});

    void setSpace(int spacingKHz) override;
    int getAudioPath() override;
    int init(int freq, int deemphasis, int snc, int constant, int defaultInjection) override;
    void preset(int freq, int muted) override;
    int tunedKHz() const override { return m_frequency; }
    void mute(int mute) override;
    void setVolume(int level) override;
    int setAudioPath(int path) override;
    void standby() override;
    void close() override;
    void initSearch(int startFreq, int direction, int constant) override;
    int getSearchStatus(unsigned char* found, int* freq, unsigned char* end) override;
    int levelADC() override;
    void watchReception(bool on) override;
    // The receiver has neither: the sound output applies them.
    bool hasVolumeControl() const override { return false; }
    bool hasMuteControl() const override { return false; }
    bool deliversSamples() const override { return true; }
    bool checkAside(int kHz) override;
    void endCheckAside() override;
    int checkLevel() override;

    // Off, every check retunes muted, as a receiver with one channel has
    // to (for comparisons); on by default.
    void setChecksAside(bool on) { m_checksAside = on; }

    int frequency() const { return m_frequency; }
    bool playing() const { return m_worker && m_worker->running() && !m_worker->failed(); }
    bool stereo() const { return m_worker && m_worker->stereo(); }
    bool sourceFailed() const { return m_sourceFailed; }
    const ReceiverSound& sound() const { return m_sound; }

protected:
    void sampleSinkChanged(SampleSink* sink) override { m_sound.setSampleSink(sink); }

private:
    void tellVolume();
    // On the worker thread: hands the reception on while it is watched, at
    // most every ReceptionInterval and only where it changed.
    void passReception(int level, bool stereo);
    void onSourceFailed();
    void stopProbe();
    static void announcePathChange();

    std::unique_ptr<IqSource> m_source;
    ReceiverSound m_sound; // before the worker, which writes into it
    // The frequency the worker's blocks are of (worker thread writes).
    std::atomic<int> m_workerKHz{0};
    std::unique_ptr<SdrWorker> m_worker;
    SdrSinks m_sinks;
    std::function<void(int, bool)> m_volumeSink;
    int m_spacing = 100;
    int m_frequency = 87500;
    int m_checkKHz = 0; // listened to aside
    bool m_checksAside = true;
    int m_volume = 0;
    bool m_muted = false;
    int m_path = NoPath;
    bool m_sourceFailed = false;
    std::atomic<bool> m_watching{false};
    std::atomic<int> m_wantedKHz{0};          // the frequency last asked for
    std::atomic<bool> m_receptionStale{true}; // report the next one whatever it is
    // Worker thread only: what was reported last, and when the next may go.
    TunerReception m_reported;
    std::chrono::steady_clock::time_point m_nextReport;
    // Receives calls queued from the worker and probe threads; gone with us.
    QObject m_context;
    std::thread m_probe;
    std::atomic<bool> m_stopProbe{false};
};
