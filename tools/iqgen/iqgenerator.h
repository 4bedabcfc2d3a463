// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fmstation.h"

#include <complex>
#include <cstdint>
#include <string>
#include <vector>

// Sample formats of I/Q recordings: unsigned 8-bit pairs as rtl_sdr writes
// them, signed 16-bit, 32-bit float (all little-endian, I first), and a
// two-channel 16-bit WAV file.
enum class IqFormat
{
    Cu8,
    Cs16,
    Cf32,
    Wav
};

bool parseIqFormat(const std::string& name, IqFormat* format);
// The format a file name's extension stands for; false when it says none.
bool iqFormatFromName(const std::string& path, IqFormat* format);

struct Recording
{
    double rate = 2400000;
    double seconds = 2;
    std::vector<StationParams> stations;
    bool noise = true;
    uint32_t seed = 1;
};

// The recording's samples, scaled to leave headroom for the noise peaks.
// Each station's carrier stands its cnDb above the noise in 200 kHz; without
// noise the stations keep the same amplitudes.
std::vector<std::complex<float>> generateIq(const Recording& recording);

bool writeIq(const std::string& path, IqFormat format, const std::vector<std::complex<float>>& samples,
             double rate, std::string* error);
