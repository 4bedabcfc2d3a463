// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rds/rdsblock.h"

#include <QString>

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

    // Where the tuner's RDS blocks go.
    void setRdsSink(std::function<void(const RdsBlock&)> sink) { m_rdsSink = std::move(sink); }

protected:
    void deliverRds(const RdsBlock& block)
    {
        if (m_rdsSink)
            m_rdsSink(block);
    }

private:
    std::function<void(const RdsBlock&)> m_rdsSink;
};
