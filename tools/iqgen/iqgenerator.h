// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fmstation.h"
#include "impairments.h"

#include <complex>
#include <cstdint>
#include <functional>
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
    Impairments impairments;
};

// The recording's samples, scaled to leave headroom for the noise peaks.
// Each station's carrier stands its cnDb (or its ramp's, at each moment)
// above the noise in 200 kHz (its direct path, where there is an echo), so a
// second station's level against the first is the difference of their cnDb;
// without noise the stations keep the same amplitudes. The impairments apply
// in the order of a real receiver: the echo on the air, the noise, then the
// front end's imbalance and DC. `progress`, where given, hears the share done
// in whole percent as it grows.
std::vector<std::complex<float>> generateIq(const Recording& recording,
                                            const std::function<void(int)>& progress = {});

bool writeIq(const std::string& path, IqFormat format, const std::vector<std::complex<float>>& samples,
             double rate, std::string* error);
