// SPDX-License-Identifier: GPL-3.0-or-later
#include "dsp/firresampler.h"

#include "dsp/floatvector.h"
#include "dsp/liquidlibrary.h"

#include <algorithm>
#include <cstring>
#include <numeric>

using namespace floatvector;

namespace {
// Complex samples a vector block of two vectors holds.
constexpr size_t BlockSamples = Floats;
} // namespace

// Polyphase split: branch p gets taps p, p + interpolation, p + 2 * interpolation and so on, the
// subsequence that applies when the output falls p fine steps past an input.
FirResampler::FirResampler(const std::vector<float>& taps, int interpolation, int decimation)
    : m_interpolation(interpolation), m_decimation(decimation)
{
    const size_t phases = size_t(interpolation);
    const size_t perBranch = (taps.size() + phases - 1) / phases;
    // Each branch is padded to whole vector blocks; the padding zeros sit at the oldest end, where
    // they add nothing.
    m_length = (perBranch + BlockSamples - 1) / BlockSamples * BlockSamples;
    m_branches.assign(phases * 2 * m_length, 0.0f);
    for (size_t p = 0; p < phases; ++p) {
        float* branch = m_branches.data() + p * 2 * m_length;
        // Tap p + k * phases meets the input k samples before the newest
        // one; the newest is the branch's last.
        for (size_t k = 0; p + k * phases < taps.size(); ++k) {
            // The gain is multiplied by the interpolation because only one in that many fine-rate
            // samples carries an input; with taps summing to one this gives unit DC gain.
            const float t = taps[p + k * phases] * float(interpolation);
            branch[2 * (m_length - 1 - k)] = branch[2 * (m_length - 1 - k) + 1] = t;
        }
    }
    reset();
}

FirResampler FirResampler::lowPass(double inputRate, int interpolation, int decimation, double passHz,
                                   double stopHz, float stopbandDb)
{
    // The Kaiser design runs at the fine rate inputRate * interpolation, its length from the
    // transition width and its cut-off midway. Example: 48 kHz times 2 gives 96 kHz; a pass of 15
    // kHz and a stop of 19 kHz give a width of 4/96 and a cut-off of 17/96.
    const LiquidLibrary& liquid = LiquidLibrary::functions();
    const double fine = inputRate * interpolation;
    const unsigned length = liquid.estimate_req_filter_len(float((stopHz - passHz) / fine), stopbandDb);
    std::vector<float> taps(length);
    liquid.liquid_firdes_kaiser(length, float((passHz + stopHz) / 2 / fine), stopbandDb, 0.0f, taps.data());
    const float sum = std::accumulate(taps.begin(), taps.end(), 0.0f);
    for (float& t : taps)
        t /= sum;
    return FirResampler(taps, interpolation, decimation);
}

void FirResampler::reset()
{
    // A cleared history; the first output ends on the first input.
    m_window.assign(2 * (m_length - 1), 0.0f);
    // The position counts fine-rate steps from the window's first sample; (length - 1) *
    // interpolation puts the first output's newest input just after the zero history.
    m_position = long(m_length - 1) * m_interpolation;
}

void FirResampler::process(const std::complex<float>* in, int count, std::vector<std::complex<float>>& out)
{
    const float* samples = reinterpret_cast<const float*>(in);
    m_window.insert(m_window.end(), samples, samples + 2 * size_t(count));
    const long available = long(m_window.size() / 2);
    const long span = long(m_length);
    out.clear();
    long position = m_position;
    for (;;) {
        // The position splits into the input the output ends on and the remainder that selects the
        // branch. Example: interpolation 3, position 7 gives input 2, branch 1; decimation 2 then
        // moves on to 9, input 3, branch 0.
        const long newest = position / m_interpolation;
        if (newest >= available)
            break;
        const size_t phase = size_t(position - newest * m_interpolation);
        const float* x = m_window.data() + 2 * size_t(newest - span + 1);
        const float* t = m_branches.data() + phase * 2 * m_length;
        Vector a = {0, 0, 0, 0};
        Vector b = {0, 0, 0, 0};
        for (size_t k = 0; k < 2 * m_length; k += 2 * Floats) {
            a += load(x + k) * load(t + k);
            b += load(x + k + Floats) * load(t + k + Floats);
        }
        a += b;
        out.emplace_back(a[0] + a[2], a[1] + a[3]);
        position += m_decimation;
    }
    // Keep what the next output reaches back to.
    const long drop = std::min(position / m_interpolation - (span - 1), available);
    if (drop > 0) {
        m_window.erase(m_window.begin(), m_window.begin() + 2 * drop);
        // The position is shifted with the dropped inputs so that it stays counted from the
        // window's new first sample.
        position -= drop * m_interpolation;
    }
    m_position = position;
}
