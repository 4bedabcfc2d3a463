// SPDX-License-Identifier: GPL-3.0-or-later
#include "dsp/liquidlibrary.h"

#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <mutex>

namespace {
// Stays empty until a load succeeds; `loaded` is set only once every function has resolved, and
// `failure` keeps the first reason a load gave.
LiquidLibrary library;
bool loaded = false;
std::string failure;
} // namespace

bool LiquidLibrary::load(std::string* error)
{
    static std::once_flag once;
    // The lambda runs at most once, even when it fails, so a missing library is never retried.
    // Concurrent first callers wait for it to finish.
    std::call_once(once, [] {
        // Never closed: the receivers made from it live as long as the program may.
        void* handle = dlopen("libliquid.so.1", RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* why = dlerror();
            failure = "cannot load liquid-dsp (" + std::string(why ? why : "libliquid.so.1") + ")";
            return;
        }
        // Resolved into a local copy, so `library` never holds a partly filled set.
        LiquidLibrary found;
#define FMRADIO_LIQUID_RESOLVE(name)                                                                         \
    found.name = reinterpret_cast<decltype(found.name)>(dlsym(handle, #name));                               \
    if (!found.name && failure.empty())                                                                      \
        failure = "liquid-dsp lacks " #name;
        // Looks up each listed function in turn; all are tried, but only the first missing name is
        // reported.
        FMRADIO_LIQUID_FUNCTIONS(FMRADIO_LIQUID_RESOLVE)
#undef FMRADIO_LIQUID_RESOLVE
        if (failure.empty()) {
            library = found;
            loaded = true;
        }
    });
    if (!loaded && error)
        *error = failure;
    return loaded;
}

const LiquidLibrary& LiquidLibrary::functions()
{
    if (!load()) {
        std::fprintf(stderr, "fmradio: %s\n", failure.c_str());
        std::abort();
    }
    return library;
}
