// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/sndfilelibrary.h"

#include "platform/audio/audiolog.h"

#include <dlfcn.h>
#include <mutex>

namespace {
// Resolves libsndfile's functions at run time with dlopen and dlsym into one process-wide table.
// load() does the work once under std::call_once and copies the table in only when every function
// in FMRADIO_SNDFILE_FUNCTIONS was found, so functions() holds either all pointers or none;
// callers use it only after load() returned true.
SndfileLibrary library;
}

const SndfileLibrary& SndfileLibrary::functions()
{
    return library;
}

bool SndfileLibrary::load()
{
    static std::once_flag once;
    static bool loaded = false;
    std::call_once(once, [] {
        // Never closed: a recording may start again at any time.
        void* handle = dlopen("libsndfile.so.1", RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            qCWarning(lcAudio, "no recording: cannot load libsndfile (%s)", dlerror());
            return;
        }
        SndfileLibrary found;
        bool complete = true;
// Looks up sf_<name> for each entry and warns about every missing one rather than stopping at the
// first.
#define FMRADIO_SNDFILE_RESOLVE(name)                                                                        \
    found.name = reinterpret_cast<decltype(found.name)>(dlsym(handle, "sf_" #name));                         \
    if (!found.name) {                                                                                       \
        qCWarning(lcAudio, "no recording: libsndfile lacks sf_%s", #name);                                   \
        complete = false;                                                                                    \
    }
        FMRADIO_SNDFILE_FUNCTIONS(FMRADIO_SNDFILE_RESOLVE)
#undef FMRADIO_SNDFILE_RESOLVE
        if (complete) {
            library = found;
            loaded = true;
        }
    });
    return loaded;
}
