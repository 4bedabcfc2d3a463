// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sndfile.h>

// libsndfile, opened when the first recording starts rather than with the
// program: with its codecs (FLAC, Ogg, Vorbis, Opus, MPEG) it is a library
// the first frame does not need, and most runs never record.
//
// Each member is the library's function of the same name without its "sf_".
struct SndfileLibrary
{
#define FMRADIO_SNDFILE_FUNCTIONS(X)                                                                         \
    X(close)                                                                                                 \
    X(command)                                                                                               \
    X(error)                                                                                                 \
    X(open)                                                                                                  \
    X(open_virtual)                                                                                          \
    X(set_string)                                                                                            \
    X(strerror)                                                                                              \
    X(writef_float)

#define FMRADIO_SNDFILE_MEMBER(name) decltype(&::sf_##name) name = nullptr;
    FMRADIO_SNDFILE_FUNCTIONS(FMRADIO_SNDFILE_MEMBER)
#undef FMRADIO_SNDFILE_MEMBER

    // The functions, filled by the first load() that succeeded.
    static const SndfileLibrary& functions();
    // Opens the library once per process (later calls return the first
    // one's answer at once); false, with a warning, when it or one of its
    // functions is missing.
    static bool load();
};
