// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rdsencoder.h"

#include <complex>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// What one generated FM station sends.
struct StationParams
{
    double offsetHz = 0; // from the recording's centre
    double cnDb = 40;    // carrier to noise in a 200 kHz channel
    // The carrier to noise over time where it changes: (seconds, dB) points
    // in time order, linear in dB between them and held before the first
    // and after the last; empty, cnDb throughout.
    std::vector<std::pair<double, double>> ramp;
    double leftHz = 1000;  // tone in the left channel (0: silent)
    double leftAmp = 0.5;  // of full deviation
    double rightHz = 0;    // tone in the right channel (0: silent)
    double rightAmp = 0.5; //
    bool pilot = true;     // stereo: 19 kHz pilot and L-R on 38 kHz
    bool rds = true;       // RDS on 57 kHz
    double preemphasisUs = 50;
    uint16_t pi = 0xD123;
    std::string ps = "TESTFM";
    std::string rt = "Generated test signal";
    std::vector<int> afKHz; // alternative frequencies sent (kHz)

    // The carrier to noise at `seconds`, and the highest it reaches.
    double cnAt(double seconds) const;
    double peakCnDb() const;
};

// One station's complex baseband: a stereo multiplex (L+R, pilot, L-R on
// twice the pilot, RDS on three times the pilot) frequency modulated with
// 75 kHz peak deviation, shifted to its offset. `amplitude` is the
// carrier's at its peak carrier to noise; a ramp scales it from there.
class FmStation
{
public:
    static constexpr double Deviation = 75000;
    static constexpr double AudioShare = 0.87;
    static constexpr double PilotShare = 0.09;
    static constexpr double RdsShare = 0.04;

    FmStation(const StationParams& params, double sampleRate, double amplitude);

    std::complex<float> next();

private:
    double tone(double amp, double hz, double t) const;

    StationParams m_p;
    double m_rate;
    double m_amplitude;
    double m_gain = 1; // the ramp's, renewed every GainStride samples
    int64_t m_n = 0;
    double m_phase = 0;
    std::unique_ptr<RdsEncoder> m_rds;
    int m_rdsLevel = 1; // differentially encoded bit as +1 / -1
    // The levels of the bits from m_rdsFirst on, as far as the shaped
    // symbols reach ahead.
    std::deque<int> m_rdsLevels;
    int64_t m_rdsFirst = 0;
};
