#include "platform/tuner/radio.h"

#include "platform/tuner/simulatedtuner.h"
#include "platform/tuner/tunerbackend.h"

namespace {

// The back-end is chosen once, at the first driver call. The simulated tuner
// is the only one so far; a back-end for real radio devices will be picked
// here when one is found.
TunerBackend& backend()
{
    static TunerBackend* const chosen = &SimulatedTuner::instance();
    return *chosen;
}

} // namespace

void radio_set_space(int spacingKHz)
{
    backend().setSpace(spacingKHz);
}

int radio_get_audio_path()
{
    return backend().getAudioPath();
}

int radio_init(int freq, int deemphasis, int snc, int constant, int defaultInjection)
{
    return backend().init(freq, deemphasis, snc, constant, defaultInjection);
}

void radio_preset(int freq, int muted)
{
    backend().preset(freq, muted);
}

void radio_mute(int mute)
{
    backend().mute(mute);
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
}

void radio_close()
{
    backend().close();
}

void radio_init_search(int startFreq, int direction, int constant)
{
    backend().initSearch(startFreq, direction, constant);
}

int radio_get_search_status(unsigned char* found, int* freq, unsigned char* end)
{
    return backend().getSearchStatus(found, freq, end);
}

int radio_get_levelADC()
{
    return backend().levelADC();
}
