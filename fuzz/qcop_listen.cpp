// SPDX-License-Identifier: GPL-3.0-or-later
// The line `fmradio-qcop listen` prints for a message: the first input byte
// picks the message name, the rest is its payload.
#include "fuzz/fuzzsupport.h"
#include "platform/messaging/qcopcommand.h"

#include <iterator>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::setUp();
    static const char* const messages[] = {
        "requestKillApp",    "FMRADIO display",    "keyMsg(int,int)", "idle screen start up",
        "ReturnToIdle(int)", "headset(int)",       "audioHeld(int)",  "failInit(int)",
        "standby(int)",      "AudioPathUpdateMsg", "raise()",         "a\tname\nwith\\breaks",
    };
    if (size == 0)
        return 0;
    const QByteArray message(messages[data[0] % std::size(messages)]);
    const QString line =
        QCopCommand::describe(QStringLiteral("VESK/Fuzz"), message, fuzzsupport::bytes(data + 1, size - 1));
    // One message is one line: texts from the payload never break it.
    if (line.contains(QLatin1Char('\n')) || line.contains(QLatin1Char('\r')))
        fuzzsupport::fail("a described message spans one line");
    if (!line.startsWith(QLatin1String("VESK/Fuzz\t")))
        fuzzsupport::fail("the line starts with the channel");
    return 0;
}
