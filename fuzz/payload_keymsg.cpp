// SPDX-License-Identifier: GPL-3.0-or-later
// The payload of "keyMsg(int,int)" on the key channel: code and type.
#include "fuzz/fuzzsupport.h"
#include "platform/messaging/keychannel.h"
#include "platform/messaging/payload.h"

#include <QtEndian>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::setUp();
    qint32 code = 0;
    qint32 type = 0;
    // The channel name comes from UTIL_GetKeyEventChannel, not from a fixed string.
    const bool ok = payload::read(fuzzsupport::bytes(data, size), UTIL_GetKeyEventChannel(),
                                  "keyMsg(int,int)", code, type);
    // Two 32-bit ints need 8 bytes, so 7 bytes must be refused and 8 or more taken, with any
    // trailing bytes ignored.
    if (ok != (size >= 8))
        fuzzsupport::fail("a payload is taken exactly when it holds both ints");
    // code comes from bytes 0 to 3 and type from bytes 4 to 7.
    if (ok && (code != qFromBigEndian<qint32>(data) || type != qFromBigEndian<qint32>(data + 4)))
        fuzzsupport::fail("the ints are read big-endian, in order");
    return 0;
}
