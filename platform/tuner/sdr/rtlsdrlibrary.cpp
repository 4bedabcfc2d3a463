// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tuner/sdr/rtlsdrlibrary.h"

#include "platform/tuner/sdr/sdrlog.h"

#include <dlfcn.h>
#include <mutex>

namespace {
RtlSdrLibrary library;
}

const RtlSdrLibrary& RtlSdrLibrary::functions()
{
    return library;
}

bool RtlSdrLibrary::load()
{
    // call_once makes callers that arrive together wait for the one that loads, so each of them
    // returns the same `loaded`.
    static std::once_flag once;
    static bool loaded = false;
    std::call_once(once, [] {
        // Never closed: its transfer threads may outlive a dongle that hangs.
        void* handle = dlopen("librtlsdr.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            qCWarning(lcSdr, "no RTL-SDR dongles: cannot load librtlsdr (%s)", dlerror());
            return;
        }
        // Functions are resolved into a local copy, so the shared table stays all null unless
        // every one was found; a single missing name keeps load() false.
        RtlSdrLibrary found;
        bool complete = true;
#define FMRADIO_RTLSDR_RESOLVE(name)                                                                         \
    found.name = reinterpret_cast<decltype(found.name)>(dlsym(handle, "rtlsdr_" #name));                     \
    if (!found.name) {                                                                                       \
        qCWarning(lcSdr, "no RTL-SDR dongles: librtlsdr lacks rtlsdr_%s", #name);                            \
        complete = false;                                                                                    \
    }
        // This expands once per listed function and warns for each missing one rather than
        // stopping at the first.
        FMRADIO_RTLSDR_FUNCTIONS(FMRADIO_RTLSDR_RESOLVE)
#undef FMRADIO_RTLSDR_RESOLVE
        if (complete) {
            library = found;
            loaded = true;
        }
    });
    return loaded;
}
