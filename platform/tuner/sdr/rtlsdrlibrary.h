// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <rtl-sdr.h>

// librtlsdr, opened when a dongle is first looked for rather than with the
// program: with it come libusb and libudev, which a radio that plays a
// receiver chip or the simulated tuner never needs.
//
// Each member is the library's function of the same name without its "rtlsdr_".
struct RtlSdrLibrary
{
#define FMRADIO_RTLSDR_FUNCTIONS(X)                                                                          \
    X(cancel_async)                                                                                          \
    X(close)                                                                                                 \
    X(get_device_count)                                                                                      \
    X(get_device_name)                                                                                       \
    X(get_tuner_gains)                                                                                       \
    X(open)                                                                                                  \
    X(read_async)                                                                                            \
    X(reset_buffer)                                                                                          \
    X(set_center_freq)                                                                                       \
    X(set_freq_correction)                                                                                   \
    X(set_sample_rate)                                                                                       \
    X(set_tuner_gain)                                                                                        \
    X(set_tuner_gain_mode)

#define FMRADIO_RTLSDR_MEMBER(name) decltype(&::rtlsdr_##name) name = nullptr;
    FMRADIO_RTLSDR_FUNCTIONS(FMRADIO_RTLSDR_MEMBER)
#undef FMRADIO_RTLSDR_MEMBER

    // The functions, filled by the first load() that succeeded.
    static const RtlSdrLibrary& functions();
    // Opens the library once per process (later calls return the first
    // one's answer at once); false, with a warning, when it or one of its
    // functions is missing.
    static bool load();
};
