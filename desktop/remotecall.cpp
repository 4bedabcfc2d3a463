// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/remotecall.h"

#include "desktop/activationtoken.h"
#include "desktop/desktoplog.h"
#include "desktop/remotecontrol.h"
#include "platform/messaging/qcopchannel.h"
#include "platform/toolkit/app/vxapplication.h"
#include "platform/toolkit/text/vxtext.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>

#include <cstdio>

namespace {

// Long enough for a radio busy starting up, whose answer waits until it runs.
constexpr int CallTimeoutMs = 60000;

void say(const QString& line)
{
    std::fprintf(stderr, "fmradio: %s\n", line.toLocal8Bit().constData());
}

bool olderRadio(const QDBusMessage& reply)
{
    const QString error = reply.errorName();
    return error == QLatin1String("org.freedesktop.DBus.Error.UnknownObject") ||
           error == QLatin1String("org.freedesktop.DBus.Error.UnknownInterface") ||
           error == QLatin1String("org.freedesktop.DBus.Error.UnknownMethod");
}

} // namespace

int deliverToRunningRadio(const QList<RemoteCommand>& commands)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    QString token = ActivationToken::takeOwn();
    const QList<RemoteCommand> calls =
        commands.isEmpty() ? QList<RemoteCommand>{{QStringLiteral("raise"), {}}} : commands;
    for (const RemoteCommand& command : calls) {
        QDBusMessage call =
            QDBusMessage::createMethodCall(VxApplication::instanceServiceName(), RemoteControl::objectPath(),
                                           RemoteControl::interfaceName(), QStringLiteral("Command"));
        // The token goes once: with the first call.
        call << command.name << command.argument << std::exchange(token, QString());
        const QDBusMessage reply = bus.call(call, QDBus::Block, CallTimeoutMs);
        if (reply.type() == QDBusMessage::ReplyMessage) {
            qCDebug(lcDesktop).noquote() << "the running radio took" << command.name << command.argument;
            continue;
        }
        if (olderRadio(reply) && commands.isEmpty()) {
            // A radio without the remote control still raises itself on the
            // framework channel.
            QCopChannel::send(VxApplication::frameworkChannel(), QStringLiteral("raise()"));
            bus.interface()->isServiceRegistered(VxApplication::instanceServiceName());
            return 0;
        }
        if (reply.errorName() == RemoteControl::refusedError()) {
            say(reply.errorMessage());
        } else {
            say(vxTr("FMT_RID_CMDLINE_RUNNING_RADIO_DID_NOT_TAKE_1_2",
                     "the running radio did not take %1: %2")
                    .arg(command.name, olderRadio(reply) ? vxTr("TXT_RID_CMDLINE_IT_TAKES_NO_COMMANDS",
                                                                "it takes no commands")
                                                         : reply.errorMessage()));
        }
        return 1;
    }
    return 0;
}
