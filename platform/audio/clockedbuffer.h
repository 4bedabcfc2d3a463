// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dsp/driftresampler.h"
#include "platform/audio/audioring.h"

#include <atomic>
#include <memory>
#include <vector>

// The samples waiting for the sound output, played by the output's clock
// whatever the clock of their source. Sources write at their own pace (a USB
// stick's capture device, a software receiver on its worker thread); the
// output reads on the sound server's request. Where the two clocks differ,
// a plain buffer fills up or runs dry every so often, and each time a click
// is heard; here the reader resamples by a ratio that holds the buffer at its
// target fill (a proportional-integral control on the fill, smoothed over
// half a second), so the sound plays on without a break, a few hundredths of
// a percent higher or lower. Within a few hundredths of a second of its
// target the fill is left alone, so blocks written early or late do not
// move the pitch.
class ClockedBuffer
{
public:
    // The control moves the ratio at most this far from 1.
    static constexpr double MaxAdjust = 0.02;

    explicit ClockedBuffer(int capacityFrames);

    // Any thread. At `rate`: `limitFrames` held at most, `targetFrames` the
    // fill the reader keeps; empties the buffer.
    void configure(int rate, int limitFrames, int targetFrames);
    // Any thread; the frames taken (the rest did not fit).
    int write(const float* interleavedStereo, int frames);
    // Any thread: drops what waits; the reader waits for the target again.
    void clear();
    int queuedFrames() const { return m_ring.queuedFrames(); }

    // Designs the resampler's filters (a few milliseconds): on the output
    // thread, or on another before the output thread starts. read() does it
    // when it was not done.
    void prepare();

    // Output thread: `frames` frames into `out`, silence where there is no
    // sound. Starts once the target fill is there. Returns false when it ran
    // dry while playing (it then waits for the target again).
    bool read(float* interleavedStereo, int frames);
    // Output frames per input frame, as the control set it last.
    double ratio() const { return m_ratio.load(); }

private:
    void control(int frames);

    AudioRing m_ring;
    std::atomic<int> m_target{1};
    std::atomic<int> m_rate{48000};
    std::atomic<bool> m_restart{true};
    std::atomic<double> m_ratio{1.0};

    // Output thread only.
    std::unique_ptr<DriftResampler> m_resampler;
    std::vector<float> m_pending; // resampled, not yet played
    std::vector<float> m_chunk;
    bool m_priming = true;
    double m_fill = 0;     // smoothed fill, in frames
    double m_integral = 0; // of the fill's error, in seconds times seconds
};
