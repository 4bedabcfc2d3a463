// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tuner/tunertext.h"

#include <atomic>

namespace {
// Atomic, so the lookup can be set on one thread and read on another without a data race; it is
// null until setTunerTextLookup().
std::atomic<TunerTextLookup> lookupInUse{nullptr};
}

void setTunerTextLookup(TunerTextLookup lookup)
{
    lookupInUse.store(lookup);
}

QString tunerText(const char* id, const char* english)
{
    // Loaded once, so the pointer tested is the same pointer that is called.
    if (const TunerTextLookup lookup = lookupInUse.load())
        return lookup(id, english);
    return QString::fromUtf8(english);
}
