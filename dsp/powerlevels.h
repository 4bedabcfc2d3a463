// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <complex>
#include <vector>

struct fftplan_s;

// Signal levels on the 0-100 scale of radio_get_levelADC from an averaged
// power at each frequency of the samples: the mean power in a station's channel
// against the noise floor of the whole span (its lower tenth, which stations
// do not reach unless they fill the span). 2.5 points per dB of
// carrier-to-noise: 10 dB gives 25, 40 dB and more 100.
class PowerLevels
{
public:
    explicit PowerLevels(double sampleRate);
    ~PowerLevels();
    PowerLevels(const PowerLevels&) = delete;
    PowerLevels& operator=(const PowerLevels&) = delete;

    // Takes up to `maxTransforms` transforms from the block; true when this
    // completed a new set of levels.
    bool push(const std::complex<float>* samples, int count, int maxTransforms = 1);
    // Forgets the levels after a retune; the next `skipSamples` samples are
    // still settling and do not count.
    void reset(int skipSamples = 0);

    bool ready() const { return !m_power.empty(); }
    // The level of a channel `offsetHz` from the centre; 0 outside the span.
    int level(double offsetHz) const;
    // Noise power per sample, for hiss outside the span.
    float noisePower() const { return m_noisePower; }

    static constexpr double ChannelHalfWidth = 80000;
    static constexpr int Averaged = 8;

private:
    double m_rate;
    int m_size;
    fftplan_s* m_plan;
    std::vector<std::complex<float>> m_in;
    std::vector<std::complex<float>> m_out;
    std::vector<float> m_window;
    std::vector<float> m_sum;
    int m_count = 0;
    int m_skip = 0;
    std::vector<float> m_power; // from -rate/2 up
    float m_noise = 0;          // per bin
    float m_noisePower = 0;
};
