// SPDX-License-Identifier: GPL-3.0-or-later
// The simulated tuner's start-state file reader: the input is the file.
#include "fuzz/fuzzsupport.h"
#include "platform/tuner/simulated/simulatedtunerconfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::setUp();
    // The path is worked out once per process, and each input overwrites that file before load()
    // reads it, so every run parses exactly the fuzzer's bytes.
    static const QString path = SimulatedTunerConfig::defaultPath();
    fuzzsupport::writeFile(path, fuzzsupport::bytes(data, size));
    const SimulatedTunerConfig config = SimulatedTunerConfig::load(path);
    if (config.initFailures < 0)
        fuzzsupport::fail("a failure count is never negative");
    for (const auto& [kHz, level] : config.stations) {
        // Station frequencies are in kHz, so the allowed span is 76 to 108 MHz; signal levels must
        // lie from 0 to 100.
        if (kHz < 76000 || kHz > 108000 || level < 0 || level > 100)
            fuzzsupport::fail("stations lie inside the tuner's range and levels");
    }
    return 0;
}
