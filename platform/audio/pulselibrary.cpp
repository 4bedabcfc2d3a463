// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/pulselibrary.h"

#include "platform/audio/audiolog.h"

#include <dlfcn.h>
#include <mutex>

namespace {
// Every pointer stays null until load() succeeds; functions() hands out this one copy to all
// callers.
PulseLibrary library;
}

const PulseLibrary& PulseLibrary::functions()
{
    return library;
}

bool PulseLibrary::load()
{
    // call_once makes concurrent callers wait for the first attempt. A failure is remembered too,
    // so the library is never tried a second time in the process.
    static std::once_flag once;
    static bool loaded = false;
    std::call_once(once, [] {
        // Never closed: its threads and handlers live as long as the process.
        void* handle = dlopen("libpulse.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            qCWarning(lcAudio, "no sound: cannot load the sound server's client library (%s)", dlerror());
            return;
        }
        // Symbols are resolved into a local copy, and the shared one is overwritten only when all
        // of them were found, so functions() never returns a partly filled set. Every missing name
        // gets its own warning, not just the first.
        PulseLibrary found;
        bool complete = true;
#define FMRADIO_PULSE_RESOLVE(name)                                                                          \
    found.name = reinterpret_cast<decltype(found.name)>(dlsym(handle, "pa_" #name));                         \
    if (!found.name) {                                                                                       \
        qCWarning(lcAudio, "no sound: the sound server's client library lacks pa_%s", #name);                \
        complete = false;                                                                                    \
    }
        FMRADIO_PULSE_FUNCTIONS(FMRADIO_PULSE_RESOLVE)
#undef FMRADIO_PULSE_RESOLVE
        if (complete) {
            library = found;
            loaded = true;
        }
    });
    return loaded;
}
