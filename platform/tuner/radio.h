// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The tuner driver operations. Frequencies are in kHz. Each call forwards to
// the back-end chosen at the first call (the simulated tuner wherever no
// tuner device is found).

#include <QString>

class SampleSink;
class TunerBackend;

// Makes `tuner` the back-end of every operation below (see TunerChooser).
void radio_use_backend(TunerBackend* tuner);

// Whether the tuner sets the volume and mutes itself; where it does not, the
// sound output has to.
bool radio_has_volume_control();
bool radio_has_mute_control();

// Whether the tuner's sound reaches the computer as samples that can be
// recorded, and where a copy of them goes (null for nowhere; see
// TunerBackend::setSampleSink).
bool radio_delivers_samples();
void radio_set_sample_sink(SampleSink* sink);

// Channel spacing in kHz, 50 or 100.
void radio_set_space(int spacingKHz);

// The band limits of the user's region in kHz; a tuner with several bands
// uses the one that covers them from its next opening on.
void radio_set_band_limits(int lowKHz, int highKHz);

// Negative: no radio audio path (headset absent); -11: another audio
// application holds the audio; 0 or more: the current path code.
int radio_get_audio_path();

// -2 or less: failure; -1 and above: success.
int radio_init(int freq, int deemphasis, int snc, int constant, int defaultInjection);
// Why the last radio_init failed, as an errno value (EBUSY: the receiver is
// busy; EACCES or EPERM: not permitted; ENOENT, ENODEV or ENXIO: no device,
// or it has gone); 0 where the tuner cannot say.
int radio_init_failure();

// The device the receiver was on, while it has gone (a USB stick pulled
// out: radio_get_audio_path() is negative then too); empty otherwise.
QString radio_gone_device();

void radio_preset(int freq, int muted);
void radio_mute(int mute);
void radio_set_volume(int level);

// 21 selects the loudspeaker, a value of radio_get_audio_path() the headset.
// 0: switched.
int radio_set_audio_path(int path);

void radio_standby();
void radio_close();

// direction 1 up, 0 down.
void radio_init_search(int startFreq, int direction, int constant);

// Negative: the search failed.
int radio_get_search_status(unsigned char* found, int* freq, unsigned char* end);

int radio_get_levelADC();

// A check of another frequency while playing: the tuner listens at `kHz`
// for as short as it can, while the station stays the one tuned for
// everything else (its RDS record, the status); RDS heard there goes to
// RdsReception's check. Where the tuner can listen there on a channel of its
// own (a software receiver, within the span it takes in), the station plays
// on and radio_check returns true; otherwise it retunes muted and returns
// false. radio_check_end() goes back to `kHz` as the tuner was (muted or
// not). A retune (radio_preset, a search) ends a check too; a preset to the
// frequency being checked aside goes on from the check's channel without a
// break where the tuner can.
bool radio_check(int kHz);
void radio_check_end(int kHz, int muted);
// The level at the frequency a check listens to (as radio_get_levelADC).
int radio_get_check_level();
