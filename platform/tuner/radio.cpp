// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tuner/radio.h"

#include "platform/tuner/tunerbackend.h"
#include "platform/tuner/tunerchooser.h"
#include "platform/tuner/tunerstatus.h"
#include "rds/rdsreception.h"

namespace {

// The back-end that every radio_ call goes through; null until radio_use_backend() sets it, and
// not deleted here.
TunerBackend* chosen = nullptr;

// RDS follows the frequency the tuner is really on: after a retune it
// refused or that failed, that is not the one asked for.
int reallyTuned(int asked)
{
    // A negative tunedKHz is taken to mean the tuner cannot report its frequency, so the asked one
    // stands.
    const int tuned = chosen ? chosen->tunedKHz() : -1;
    return tuned < 0 ? asked : tuned;
}

// The back-end is chosen once: by the program's start-up, else at the first
// driver call.
TunerBackend& backend()
{
    if (!chosen)
        TunerChooser::applyDefault();
    return *chosen;
}

} // namespace

void radio_use_backend(TunerBackend* tuner)
{
    // The old back-end loses all its sinks and its reception watching, so it feeds nothing once
    // replaced; its sample sink is not carried over to the new one.
    if (chosen) {
        chosen->setRdsSink(nullptr);
        chosen->setCheckRdsSink(nullptr);
        chosen->setSampleSink(nullptr);
        chosen->setReceptionSink(nullptr);
        chosen->watchReception(false);
    }
    chosen = tuner;
    // Blocks from normal reception and from a check go to separate entries of RdsReception, so
    // checked RDS never lands in the station's record.
    chosen->setRdsSink([](const RdsBlock& block) { RdsReception::instance().push(block); });
    chosen->setCheckRdsSink([](const RdsBlock& block) { RdsReception::instance().pushChecked(block); });
    chosen->setReceptionSink([](const TunerReception& r) {
        // What a check that retuned receives is not the station's.
        const RdsReception& rds = RdsReception::instance();
        // During an aside check the station's channel still plays, so its readings still count;
        // only a check that retuned holds them back.
        if (!rds.checking() || rds.checkingAside())
            TunerStatus::instance().received(r);
    });
    // The watcher keeps the tuner it was made for and acts only while that tuner is still chosen,
    // so a later switch leaves the old one untouched.
    TunerStatus::instance().setWatcher([tuner](bool on) {
        if (chosen == tuner)
            tuner->watchReception(on);
    });
}

bool radio_has_volume_control()
{
    return backend().hasVolumeControl();
}

bool radio_has_mute_control()
{
    return backend().hasMuteControl();
}

bool radio_delivers_samples()
{
    return backend().deliversSamples();
}

void radio_set_sample_sink(SampleSink* sink)
{
    backend().setSampleSink(sink);
}

void radio_set_space(int spacingKHz)
{
    backend().setSpace(spacingKHz);
}

void radio_set_band_limits(int lowKHz, int highKHz)
{
    backend().setBandLimits(lowKHz, highKHz);
}

int radio_get_audio_path()
{
    return backend().getAudioPath();
}

int radio_init(int freq, int deemphasis, int snc, int constant, int defaultInjection)
{
    // The status drops the old station before the tuner moves. A result of -1 or more is success;
    // on failure, such as -2, both RDS and the status are told 0 kHz.
    TunerStatus::instance().leaving();
    const int result = backend().init(freq, deemphasis, snc, constant, defaultInjection);
    RdsReception::instance().tuned(result >= -1 ? reallyTuned(freq) : 0);
    TunerStatus::instance().tuned(result >= -1 ? reallyTuned(freq) : 0);
    return result;
}

int radio_init_failure()
{
    return backend().initFailure();
}

QString radio_gone_device()
{
    return backend().goneDevice();
}

void radio_preset(int freq, int muted)
{
    TunerStatus& status = TunerStatus::instance();
    // The reception stays while the tuner stays (a preset that only mutes).
    if (status.frequency() != freq)
        status.leaving();
    backend().preset(freq, muted);
    RdsReception::instance().tuned(reallyTuned(freq));
    status.setMuted(muted != 0);
    status.tuned(reallyTuned(freq));
}

void radio_mute(int mute)
{
    backend().mute(mute);
    TunerStatus::instance().setMuted(mute != 0);
}

void radio_set_volume(int level)
{
    backend().setVolume(level);
}

int radio_set_audio_path(int path)
{
    return backend().setAudioPath(path);
}

void radio_standby()
{
    backend().standby();
    // RDS is told 0 kHz, as after a failed init, so no station stays recorded while the tuner is
    // idle.
    RdsReception::instance().tuned(0);
    TunerStatus::instance().leaving();
}

void radio_close()
{
    backend().close();
    RdsReception::instance().tuned(0);
    TunerStatus::instance().leaving();
}

void radio_init_search(int startFreq, int direction, int constant)
{
    TunerStatus::instance().leaving();
    backend().initSearch(startFreq, direction, constant);
    // Nothing counts as tuned during a search; the frequency is named again by a later preset to
    // the one found.
    RdsReception::instance().tuned(0);
}

int radio_get_search_status(unsigned char* found, int* freq, unsigned char* end)
{
    return backend().getSearchStatus(found, freq, end);
}

int radio_get_levelADC()
{
    return backend().levelADC();
}

bool radio_check(int kHz)
{
    TunerBackend& tuner = backend();
    RdsReception& rds = RdsReception::instance();
    // Once a check has retuned, the station's channel is elsewhere: the
    // checks retune until they end.
    const bool retuned = rds.checking() && !rds.checkingAside();
    // The tuner is asked about an aside channel only while no check has retuned it, since after
    // that the station is no longer on its channel.
    const bool aside = !retuned && tuner.checkAside(kHz);
    rds.check(kHz, aside);
    // Without an aside channel the check retunes muted (1) to the checked frequency.
    if (!aside)
        tuner.preset(kHz, 1);
    return aside;
}

void radio_check_end(int kHz, int muted)
{
    RdsReception& rds = RdsReception::instance();
    // An aside check is ended by the back-end; a check that retuned presets back to kHz with the
    // caller's mute state. Only then is RDS told that the check is over.
    if (rds.checking() && rds.checkingAside())
        backend().endCheckAside();
    else
        backend().preset(kHz, muted);
    rds.check(0);
}

int radio_get_check_level()
{
    return backend().checkLevel();
}
