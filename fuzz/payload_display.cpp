// SPDX-License-Identifier: GPL-3.0-or-later
// The payload of "FMRADIO display": frequency line and station line, as the
// idle screen reads them.
#include "fuzz/fuzzsupport.h"
#include "platform/messaging/payload.h"

#include <QIODevice>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::setUp();
    QString frequency;
    QString station;
    if (!payload::read(fuzzsupport::bytes(data, size), QStringLiteral("VESK/Application/FMRADIO"),
                       "FMRADIO display", frequency, station))
        return 0;
    // What was read is written back the same way and reads the same again.
    QByteArray again;
    {
        QDataStream out(&again, QIODevice::WriteOnly);
        payload::prepare(out);
        out << frequency << station;
    }
    QString frequency2;
    QString station2;
    if (!payload::read(again, QStringLiteral("VESK/Application/FMRADIO"), "FMRADIO display", frequency2,
                       station2) ||
        frequency2 != frequency || station2 != station || frequency2.isNull() != frequency.isNull())
        fuzzsupport::fail("display lines survive a round trip");
    return 0;
}
