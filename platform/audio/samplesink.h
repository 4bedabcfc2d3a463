// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Takes a copy of a receiver's sound as it arrives, before the sound output
// (so whether or not the output plays it). Called on the thread that makes
// the samples, which may be a real-time one: an implementation must return
// quickly and never wait.
class SampleSink
{
public:
    virtual ~SampleSink() = default;
    virtual void take(const float* interleavedStereo, int frames, int sampleRate) = 0;
};
