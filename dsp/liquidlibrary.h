// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Before liquid.h: its complex types are then std::complex.
#include <complex>
#include <liquid/liquid.h>
#include <string>

// liquid-dsp, opened when the first receiver is made rather than with the
// program: with it comes FFTW, and a radio that plays a receiver chip or the
// simulated tuner needs neither.
//
// Each member is the library's function of the same name.
struct LiquidLibrary
{
#define FMRADIO_LIQUID_FUNCTIONS(X)                                                                          \
    X(estimate_req_filter_len)                                                                               \
    X(fft_create_plan)                                                                                       \
    X(fft_destroy_plan)                                                                                      \
    X(fft_execute)                                                                                           \
    X(liquid_firdes_kaiser)                                                                                  \
    X(msresamp_crcf_create)                                                                                  \
    X(msresamp_crcf_destroy)                                                                                 \
    X(msresamp_crcf_execute)                                                                                 \
    X(msresamp_crcf_reset)                                                                                   \
    X(resamp_crcf_create)                                                                                    \
    X(resamp_crcf_destroy)                                                                                   \
    X(resamp_crcf_execute_block)                                                                             \
    X(resamp_crcf_reset)

#define FMRADIO_LIQUID_MEMBER(name) decltype(&::name) name = nullptr;
    FMRADIO_LIQUID_FUNCTIONS(FMRADIO_LIQUID_MEMBER)
#undef FMRADIO_LIQUID_MEMBER

    // Opens the library once per process (later calls return the first
    // one's answer at once); false, with the reason in `error`, when it or
    // one of its functions is missing.
    static bool load(std::string* error = nullptr);
    // The functions. Loads the library if no load() did yet, and ends the
    // program if it cannot: whoever makes a receiver where the library may
    // be missing asks load() first.
    static const LiquidLibrary& functions();
};
