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
    if (commands.isEmpty()) {
        // The framework's listeners on the radio's channel (the phone's
        // window management) hear of the raise as they always did; the
        // remote call after it carries the activation token.
        QCopChannel::send(VxApplication::frameworkChannel(), QStringLiteral("raise()"));
    }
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
        // The bus's own thread still hands the failed call on to this one
        // (its callWithCallbackFailed signal); one more round trip lets it
        // finish before this process ends, or Qt's types may be gone by then.
        bus.interface()->isServiceRegistered(VxApplication::instanceServiceName());
        // A radio without the remote control raised itself on the channel.
        if (olderRadio(reply) && commands.isEmpty())
            return 0;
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
