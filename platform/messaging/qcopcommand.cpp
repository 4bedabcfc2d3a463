// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/messaging/qcopcommand.h"

#include "platform/messaging/payload.h"
#include "platform/messaging/qcopchannel.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDataStream>
#include <QFile>
#include <QHash>
#include <QIODevice>
#include <QSocketNotifier>
#include <QUuid>

#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Field layouts of the messages `listen` decodes: i int, s string, u uuid.
const QHash<QByteArray, QByteArray>& layouts()
{
    // Keys are message names exactly as received. For example, "keyMsg(int,int)" decodes as two
    // qint32 values. Messages not listed are printed with their hex payload only.
    static const QHash<QByteArray, QByteArray> table{
        {"requestKillApp", "u"},       {"FMRADIO display", "ss"},  {"keyMsg(int,int)", "ii"},
        {"idle screen start up", "i"}, {"ReturnToIdle(int)", "i"}, {"headset(int)", "i"},
        {"audioHeld(int)", "i"},       {"failInit(int)", "i"},     {"standby(int)", "i"},
    };
    return table;
}

QString escaped(QString text)
{
    // Backslashes are doubled first, so the backslashes added for tab, newline and return are not
    // doubled again. Each message then stays on one tab-separated line.
    text.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    text.replace(QLatin1Char('\t'), QLatin1String("\\t"));
    text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    text.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    return text;
}

bool decode(const QByteArray& layout, const QString& channel, const QByteArray& message,
            const QByteArray& data, QStringList* fields)
{
    QDataStream stream(data);
    payload::prepare(stream);
    QStringList decoded;
    // Any letter other than 'i' or 's' reads a UUID.
    for (char type : layout) {
        if (type == 'i') {
            qint32 value = 0;
            stream >> value;
            decoded.append(QStringLiteral("int:") + QString::number(value));
        } else if (type == 's') {
            QString value;
            stream >> value;
            decoded.append(QStringLiteral("str:") + escaped(value));
        } else {
            QUuid value;
            stream >> value;
            decoded.append(QStringLiteral("uuid:") + value.toString(QUuid::WithBraces));
        }
    }
    // Fields are handed out only when the whole layout was read. A short payload gives one
    // warning, and the caller prints no fields.
    if (!payload::complete(stream, channel, message))
        return false;
    *fields = decoded;
    return true;
}

bool parseUuid(const QString& text, QUuid* uuid)
{
    const QUuid parsed = QUuid::fromString(text);
    const QString lower = text.toLower();
    // The parsed UUID, written back with or without braces, must equal the input in lower case.
    // Loosely formed text, and any input that fromString turns into the null UUID, is refused
    // unless it matches.
    if (parsed.toString(QUuid::WithBraces) != lower && parsed.toString(QUuid::WithoutBraces) != lower)
        return false;
    *uuid = parsed;
    return true;
}

void printError(const QString& reason)
{
    const QString line =
        QStringLiteral("fmradio-qcop: ") + reason + QStringLiteral("; ") + QCopCommand::usage();
    std::fputs(qPrintable(line + QLatin1Char('\n')), stderr);
    std::fflush(stderr);
}

bool requireBus()
{
    if (QDBusConnection::sessionBus().isConnected())
        return true;
    std::fputs("fmradio-qcop: no D-Bus session bus\n", stderr);
    std::fflush(stderr);
    return false;
}

// A call the bus answers only after it has handled everything this process
// sent before it: subscriptions are then in place and sent messages out.
void roundTrip()
{
    QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetId")));
}

// The signal handler writes to [0], and the notifier watches [1]. Only write(), which is
// async-signal-safe, runs in the handler; the Qt call runs later in the event loop.
int signalFds[2] = {-1, -1};

void onQuitSignal(int)
{
    const char byte = 1;
    // The result is ignored. If the socket cannot take the byte, bytes are already pending, and
    // those still end the loop.
    [[maybe_unused]] ssize_t n = ::write(signalFds[0], &byte, 1);
}

// SIGINT and SIGTERM end the event loop with status 0.
bool installQuitSignals(QObject* owner)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalFds) != 0)
        return false;
    auto* notifier = new QSocketNotifier(signalFds[1], QSocketNotifier::Read, owner);
    // exit(0) makes QCoreApplication::exec() in listen() return 0.
    QObject::connect(notifier, &QSocketNotifier::activated, owner, [] { QCoreApplication::exit(0); });
    struct sigaction action = {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART resumes system calls that the signal interrupted.
    action.sa_flags = SA_RESTART;
    return ::sigaction(SIGINT, &action, nullptr) == 0 && ::sigaction(SIGTERM, &action, nullptr) == 0;
}

} // namespace

QString QCopCommand::usage()
{
    return QStringLiteral("usage: fmradio-qcop send CHANNEL MESSAGE [int:N | str:TEXT | uuid:{...}]... | "
                          "fmradio-qcop listen CHANNEL...");
}

bool QCopCommand::encodeFields(const QStringList& fields, QByteArray* payload, QString* error)
{
    QByteArray data;
    QDataStream stream(&data, QIODevice::WriteOnly);
    payload::prepare(stream);
    for (const QString& field : fields) {
        // A field without a colon has an empty type and is refused as an unknown field type.
        const int colon = field.indexOf(QLatin1Char(':'));
        const QString type = colon < 0 ? QString() : field.left(colon);
        const QString value = field.mid(colon + 1);
        if (type == QLatin1String("int")) {
            bool ok = false;
            // Base-10 toInt fails outside the 32-bit range. "int:2147483648" is refused, while
            // "int:-5" is written as fffffffb.
            const int number = value.toInt(&ok, 10);
            if (!ok) {
                *error = QStringLiteral("not a 32-bit decimal number: ") + field;
                return false;
            }
            stream << qint32(number);
        } else if (type == QLatin1String("str")) {
            // QDataStream writes a null QString differently from an empty one, so a null value is
            // replaced to keep "str:" an empty string.
            stream << (value.isNull() ? QString(QLatin1String("")) : value);
        } else if (type == QLatin1String("uuid")) {
            QUuid uuid;
            if (!parseUuid(value, &uuid)) {
                *error = QStringLiteral("not a UUID: ") + field;
                return false;
            }
            stream << uuid;
        } else {
            *error = QStringLiteral("unknown field type: ") + field;
            return false;
        }
    }
    *payload = data;
    return true;
}

QString QCopCommand::describe(const QString& channel, const QByteArray& message, const QByteArray& data)
{
    // The columns are channel, message, then the payload in hex or "-" when it is empty. For
    // example, keyMsg(int,int) with data 0000000100000002 gains "int:1" and "int:2".
    QStringList parts{escaped(channel), escaped(QString::fromUtf8(message)),
                      data.isEmpty() ? QStringLiteral("-") : QString::fromLatin1(data.toHex())};
    const QByteArray layout = layouts().value(message);
    QStringList fields;
    // For an unlisted message or a short payload, only the first three columns are printed.
    if (!layout.isEmpty() && decode(layout, channel, message, data, &fields))
        parts += fields;
    return parts.join(QLatin1Char('\t'));
}

bool QCopCommand::parse(const QStringList& arguments, Request* request, QString* error)
{
    // value(0) is empty when there are no arguments, which is reported as "no command".
    const QString command = arguments.value(0);
    Request r;
    if (command == QLatin1String("send")) {
        if (arguments.size() < 3 || arguments[1].isEmpty() || arguments[2].isEmpty()) {
            *error = QStringLiteral("send needs a channel and a message name");
            return false;
        }
        r.kind = Request::Send;
        r.channel = arguments[1];
        r.message = arguments[2];
        if (!encodeFields(arguments.mid(3), &r.payload, error))
            return false;
    } else if (command == QLatin1String("listen")) {
        const QStringList channels = arguments.mid(1);
        if (channels.isEmpty() || channels.contains(QString())) {
            *error = QStringLiteral("listen needs one or more channel names");
            return false;
        }
        r.kind = Request::Listen;
        for (const QString& name : channels) {
            if (!r.channels.contains(name)) // listed twice: one line per message is enough
                r.channels.append(name);
        }
    } else if (command != QLatin1String("--help") && command != QLatin1String("-h")) {
        *error =
            command.isEmpty() ? QStringLiteral("no command") : QStringLiteral("unknown command: ") + command;
        return false;
    }
    *request = r;
    return true;
}

int QCopCommand::run(const QStringList& arguments)
{
    Request request;
    QString error;
    if (!parse(arguments, &request, &error)) {
        printError(error);
        return UsageError;
    }
    switch (request.kind) {
    case Request::Send:
        return send(request);
    case Request::Listen:
        return listen(request.channels);
    case Request::Help:
        break;
    }
    // Help goes to stdout, while errors go to stderr through printError().
    std::fputs(qPrintable(usage() + QLatin1Char('\n')), stdout);
    return 0;
}

int QCopCommand::send(const Request& request)
{
    if (!requireBus())
        return BusError;
    if (!QCopChannel::send(request.channel, request.message, request.payload)) {
        std::fputs("fmradio-qcop: the message could not be sent\n", stderr);
        return BusError;
    }
    // Without the round trip, the process could exit before the bus has taken the message.
    roundTrip();
    return 0;
}

int QCopCommand::listen(const QStringList& channels)
{
    if (!requireBus())
        return BusError;

    // `owner` parents the notifier and the channels, so all of them go away when listen() returns.
    QObject owner;
    if (!installQuitSignals(&owner)) {
        std::fputs("fmradio-qcop: cannot catch SIGINT and SIGTERM\n", stderr);
        return BusError;
    }
    QFile out;
    // stdout is wrapped in a QFile and flushed after each line, so a reader on a pipe sees each
    // message at once.
    out.open(stdout, QIODevice::WriteOnly);
    for (const QString& name : channels) {
        auto* channel = new QCopChannel(name, &owner);
        QObject::connect(channel, &QCopChannel::received, &owner,
                         [&out, name](const QByteArray& message, const QByteArray& data) {
                             out.write((describe(name, message, data) + QLatin1Char('\n')).toUtf8());
                             out.flush();
                         });
    }
    roundTrip();
    // "listening" comes after the round trip, so a script waiting for it knows the subscriptions
    // are active. It goes to stderr so stdout carries only message lines.
    std::fputs("listening\n", stderr);
    std::fflush(stderr);
    return QCoreApplication::exec();
}
