// SPDX-License-Identifier: GPL-3.0-or-later
// The payload of "requestKillApp" on the launcher channel: one UUID.
#include "fuzz/fuzzsupport.h"
#include "platform/messaging/payload.h"

#include <QUuid>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::setUp();
    QUuid id;
    const bool ok =
        payload::read(fuzzsupport::bytes(data, size), QStringLiteral("/AM/Launcher"), "requestKillApp", id);
    // A UUID is 16 bytes; a 15-byte input must be refused, and longer ones taken.
    if (ok != (size >= 16))
        fuzzsupport::fail("a payload is taken exactly when it holds the UUID");
    // fromRfc4122 reads the first 16 input bytes in RFC 4122 order, and the payload reader must
    // give the same UUID.
    if (ok && id != QUuid::fromRfc4122(QByteArrayView(data, 16)))
        fuzzsupport::fail("the UUID is read in its byte order");
    return 0;
}
