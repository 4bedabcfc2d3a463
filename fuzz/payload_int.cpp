// SPDX-License-Identifier: GPL-3.0-or-later
// The one-int payload of "standby(int)", "idle screen start up",
// "headset(int)", "audioHeld(int)" and "failInit(int)".
#include "fuzz/fuzzsupport.h"
#include "platform/messaging/payload.h"

#include <QtEndian>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::setUp();
    qint32 value = 0;
    const bool ok = payload::read(fuzzsupport::bytes(data, size), QStringLiteral("VESK/Framework/FMRADIO"),
                                  "standby(int)", value);
    if (ok != (size >= 4))
        fuzzsupport::fail("a payload is taken exactly when it holds the int");
    if (ok && value != qFromBigEndian<qint32>(data))
        fuzzsupport::fail("the int is read big-endian");
    return 0;
}
