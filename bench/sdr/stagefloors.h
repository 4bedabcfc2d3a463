// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The receiver's floor without noise, stage by stage: the left channel's SNR
// on two tones (left 1 kHz, right 1.5 kHz; both fitted out, the rest is
// distortion) from chains that start with an ideal input and take in one
// more stage each: the stereo decoder on the multiplex itself, the
// discriminator on the station sampled at 240 kHz, the mixer and channel
// filter on the recording at `rate` in floats, and eight bits. Each stage's
// own floor is what it adds to the chain before it.
void printStageFloors(double seconds, double rate, double offset);
