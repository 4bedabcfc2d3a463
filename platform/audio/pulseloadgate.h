// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>

// Lets the program keep the sound server's client library unopened while it
// starts: opening it maps and relocates a dozen libraries, work that would
// otherwise run beside the building of the first screen and compete with it
// for the processor. A stream started while the gate is held loads the
// library once it is released; nothing holds it unless the program asks.
class PulseLoadGate
{
public:
    static void hold();
    static void release();

    // On a stream's loader thread: returns once the gate is open, or when
    // `cancelled` is set and wake() called, whichever comes first.
    static void waitUntilOpen(const std::atomic<bool>& cancelled);
    // Lets the waiters look at their `cancelled` flags again.
    static void wake();
};
