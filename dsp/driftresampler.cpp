#include "dsp/driftresampler.h"

#include <complex>
#include <liquid/liquid.h>

#include <algorithm>

namespace {
// Filter semi-length, cut-off, stop band and filters in the bank: flat over
// the audio band and clean to 80 dB for ratios near 1.
constexpr unsigned SemiLength = 12;
constexpr float CutOff = 0.45f;
constexpr float StopBandDb = 80.0f;
constexpr unsigned Filters = 256;
} // namespace

DriftResampler::DriftResampler()
    : m_resampler(resamp_crcf_create(1.0f, SemiLength, CutOff, StopBandDb, Filters))
{}

DriftResampler::~DriftResampler()
{
    resamp_crcf_destroy(m_resampler);
}

void DriftResampler::setRatio(double ratio)
{
    ratio = std::clamp(ratio, 0.5, 2.0);
    if (ratio == m_ratio)
        return;
    m_ratio = ratio;
    resamp_crcf_set_rate(m_resampler, float(ratio));
}

void DriftResampler::reset()
{
    resamp_crcf_reset(m_resampler);
}

void DriftResampler::process(const float* interleavedStereo, int frames, std::vector<float>& out)
{
    std::complex<float> produced[4];
    for (int i = 0; i < frames; ++i) {
        const std::complex<float> in(interleavedStereo[2 * i], interleavedStereo[2 * i + 1]);
        unsigned count = 0;
        resamp_crcf_execute(m_resampler, in, produced, &count);
        for (unsigned k = 0; k < count; ++k) {
            out.push_back(produced[k].real());
            out.push_back(produced[k].imag());
        }
    }
}
