// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <pulse/pulseaudio.h>

// The sound server's client library, opened when the first stream starts
// rather than with the program: it brings a dozen libraries of its own
// (codecs, the bus, the journal) that the first frame does not need. The
// stream loads it on a thread of its own, so the caller does not wait.
//
// Each member is the library's function of the same name without its "pa_".
struct PulseLibrary
{
// This X-macro lists every function the program calls. Each use passes a macro that is applied to
// each name: here it declares the members, and in load() it resolves "pa_" plus the name with
// dlsym. A newly called function needs only an entry here. load() then fails as a whole if the
// installed library lacks that function.
#define FMRADIO_PULSE_FUNCTIONS(X)                                                                           \
    X(context_connect)                                                                                       \
    X(context_disconnect)                                                                                    \
    X(context_errno)                                                                                         \
    X(context_get_sink_info_list)                                                                            \
    X(context_get_source_info_list)                                                                          \
    X(context_get_state)                                                                                     \
    X(context_new_with_proplist)                                                                             \
    X(context_set_sink_port_by_name)                                                                         \
    X(context_set_state_callback)                                                                            \
    X(context_set_subscribe_callback)                                                                        \
    X(context_subscribe)                                                                                     \
    X(context_unref)                                                                                         \
    X(gettimeofday)                                                                                          \
    X(mainloop_api_once)                                                                                     \
    X(operation_get_state)                                                                                   \
    X(operation_unref)                                                                                       \
    X(proplist_free)                                                                                         \
    X(proplist_gets)                                                                                         \
    X(proplist_new)                                                                                          \
    X(proplist_sets)                                                                                         \
    X(stream_begin_write)                                                                                    \
    X(stream_cancel_write)                                                                                   \
    X(stream_connect_playback)                                                                               \
    X(stream_connect_record)                                                                                 \
    X(stream_cork)                                                                                           \
    X(stream_disconnect)                                                                                     \
    X(stream_drop)                                                                                           \
    X(stream_flush)                                                                                          \
    X(stream_get_device_name)                                                                                \
    X(stream_get_sample_spec)                                                                                \
    X(stream_get_state)                                                                                      \
    X(stream_new_with_proplist)                                                                              \
    X(stream_peek)                                                                                           \
    X(stream_readable_size)                                                                                  \
    X(stream_set_event_callback)                                                                             \
    X(stream_set_read_callback)                                                                              \
    X(stream_set_state_callback)                                                                             \
    X(stream_set_write_callback)                                                                             \
    X(stream_unref)                                                                                          \
    X(stream_write)                                                                                          \
    X(strerror)                                                                                              \
    X(threaded_mainloop_free)                                                                                \
    X(threaded_mainloop_get_api)                                                                             \
    X(threaded_mainloop_lock)                                                                                \
    X(threaded_mainloop_new)                                                                                 \
    X(threaded_mainloop_set_name)                                                                            \
    X(threaded_mainloop_signal)                                                                              \
    X(threaded_mainloop_start)                                                                               \
    X(threaded_mainloop_stop)                                                                                \
    X(threaded_mainloop_unlock)                                                                              \
    X(threaded_mainloop_wait)                                                                                \
    X(timeval_add)                                                                                           \
    X(usec_to_bytes)

// Each member's type is taken with decltype from the prototype in pulse/pulseaudio.h, so calls
// through it are type-checked like direct calls. Because decltype does not evaluate its operand,
// no link-time reference to the library arises. Each pointer defaults to nullptr until load()
// fills it.
#define FMRADIO_PULSE_MEMBER(name) decltype(&::pa_##name) name = nullptr;
    FMRADIO_PULSE_FUNCTIONS(FMRADIO_PULSE_MEMBER)
#undef FMRADIO_PULSE_MEMBER

    // The functions, filled by the first load() that succeeded.
    static const PulseLibrary& functions();
    // Opens the library once per process (later calls return the first
    // one's answer at once); false, with a warning, when it or one of its
    // functions is missing.
    static bool load();
};
