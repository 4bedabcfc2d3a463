// SPDX-License-Identifier: GPL-3.0-or-later
// The argument parser of fmradio-qcop: the input is the argument list,
// arguments separated by NUL bytes.
#include "fuzz/fuzzsupport.h"
#include "platform/messaging/qcopcommand.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::setUp();
    QStringList arguments;
    for (const QByteArray& part : fuzzsupport::bytes(data, size).split('\0'))
        arguments.append(QString::fromUtf8(part));
    QCopCommand::Request request;
    QString error;
    if (!QCopCommand::parse(arguments, &request, &error)) {
        if (error.isEmpty())
            fuzzsupport::fail("a refusal says why");
        return 0;
    }
    if (request.kind == QCopCommand::Request::Send) {
        if (request.channel.isEmpty() || request.message.isEmpty())
            fuzzsupport::fail("a message goes to a named channel under a name");
        // What `send` would put on the bus, `listen` can print.
        QCopCommand::describe(request.channel, request.message.toUtf8(), request.payload);
    } else if (request.kind == QCopCommand::Request::Listen) {
        if (request.channels.isEmpty() || request.channels.removeDuplicates() != 0)
            fuzzsupport::fail("listen names each channel once");
    }
    return 0;
}
