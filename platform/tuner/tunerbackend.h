// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/audio/samplesink.h"
#include "platform/tuner/tunerreception.h"
#include "rds/rdsblock.h"

#include <QString>

#include <atomic>
#include <functional>
#include <utility>

// One tuner behind the radio_* operations. Arguments and results are those
// of the radio_* functions of the same name (see radio.h).
class TunerBackend
{
public:
    virtual ~TunerBackend() = default;

    virtual void setSpace(int spacingKHz) = 0;
    // The user's band limits; a tuner with several bands takes the one that
    // covers them.
    virtual void setBandLimits(int lowKHz, int highKHz)
    {
        (void)lowKHz;
        (void)highKHz;
    }
    virtual int getAudioPath() = 0;
    virtual int init(int freq, int deemphasis, int snc, int constant, int defaultInjection) = 0;
    virtual void preset(int freq, int muted) = 0;
    virtual void mute(int mute) = 0;
    virtual void setVolume(int level) = 0;
    virtual int setAudioPath(int path) = 0;
    virtual void standby() = 0;
    virtual void close() = 0;
    virtual void initSearch(int startFreq, int direction, int constant) = 0;
    virtual int getSearchStatus(unsigned char* found, int* freq, unsigned char* end) = 0;
    virtual int levelADC() = 0;

    // Whether the tuner itself sets the volume and mutes; where it does not,
    // the sound output has to apply them.
    virtual bool hasVolumeControl() const { return true; }
    virtual bool hasMuteControl() const { return true; }
    // The frequency (kHz) the tuner is really on after the last call; 0 on
    // none (a retune failed, a search runs); -1 where it cannot tell.
    virtual int tunedKHz() const { return -1; }

    // The device the receiver was on, while it has gone (a USB stick
    // pulled out); empty while it is there.
    virtual QString goneDevice() const { return {}; }

    // Why the last init() failed, as an errno value (EBUSY, EACCES, ENODEV,
    // ...); 0 where the tuner cannot say.
    virtual int initFailure() const { return 0; }

    // Whether the tuner's sound reaches the computer as samples (which can
    // then be recorded); false where it plays in hardware.
    virtual bool deliversSamples() const { return false; }
    // Where a copy of the sound goes while the tuner plays, muted or not;
    // null for nowhere. The sink is called on the tuner's sound thread and
    // must outlive its use here (until it is replaced or the tuner closed).
    void setSampleSink(SampleSink* sink)
    {
        m_sampleSink.store(sink);
        sampleSinkChanged(sink);
    }

    // A check of another frequency while the station plays (see
    // radio_check): a tuner that can listen at `kHz` on a channel of its own,
    // the station's sound going on untouched, starts that and returns true;
    // by default, and wherever it cannot (`kHz` out of its reach), false, and
    // the check retunes muted. The blocks heard there go to the check's RDS
    // sink; endCheckAside() stops listening there.
    virtual bool checkAside(int kHz)
    {
        (void)kHz;
        return false;
    }
    virtual void endCheckAside() {}
    // The level (as levelADC) at the frequency a check listens to: the
    // tuner's own where the check retuned.
    virtual int checkLevel() { return levelADC(); }

    // Where the tuner's RDS blocks go, and those of a check heard aside.
    void setRdsSink(std::function<void(const RdsBlock&)> sink) { m_rdsSink = std::move(sink); }
    void setCheckRdsSink(std::function<void(const RdsBlock&)> sink) { m_checkRdsSink = std::move(sink); }

    // Where the reception of the station tuned goes, on the GUI thread: after
    // a retune, and then whenever it changes while it is watched.
    void setReceptionSink(std::function<void(const TunerReception&)> sink)
    {
        m_receptionSink = std::move(sink);
    }
    // Whether anyone looks at the reception now (the player is on the screen
    // and plays). A tuner that has to ask its device reads it only while
    // watched; one that learns it anyway may report it at any time.
    virtual void watchReception(bool on) { m_watched = on; }
    bool receptionWatched() const { return m_watched; }

protected:
    // Any thread: hands the sound to the sample sink, if there is one.
    void deliverSamples(const float* interleavedStereo, int frames, int sampleRate)
    {
        if (SampleSink* sink = m_sampleSink.load())
            sink->take(interleavedStereo, frames, sampleRate);
    }
    SampleSink* sampleSink() const { return m_sampleSink.load(); }
    // Called when the sink changes, for tuners that have to start or stop
    // something for it.
    virtual void sampleSinkChanged(SampleSink* sink) { (void)sink; }

    void deliverRds(const RdsBlock& block)
    {
        if (m_rdsSink)
            m_rdsSink(block);
    }
    void deliverCheckRds(const RdsBlock& block)
    {
        if (m_checkRdsSink)
            m_checkRdsSink(block);
    }
    void deliverReception(const TunerReception& reception)
    {
        if (m_receptionSink)
            m_receptionSink(reception);
    }

private:
    std::function<void(const RdsBlock&)> m_rdsSink;
    std::function<void(const RdsBlock&)> m_checkRdsSink;
    std::atomic<SampleSink*> m_sampleSink{nullptr};
    std::function<void(const TunerReception&)> m_receptionSink;
    bool m_watched = false;
};
