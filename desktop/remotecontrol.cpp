// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/remotecontrol.h"

#include "desktop/activationtoken.h"
#include "desktop/desktoplog.h"
#include "platform/toolkit/text/vxtext.h"

#include <QDBusConnection>

#include <utility>

QString RemoteControl::objectPath()
{
    return QStringLiteral("/org/vesk/FMRADIO/Remote");
}

QString RemoteControl::interfaceName()
{
    return QStringLiteral("org.vesk.FMRADIO.Remote");
}

// The error name sent with a refusal; deliverToRunningRadio prints a reply with this name using
// its message as it stands.
QString RemoteControl::refusedError()
{
    return QStringLiteral("org.vesk.FMRADIO.Remote.Refused");
}

RemoteControl::RemoteControl(QObject* parent) : QObject(parent)
{}

RemoteControl::~RemoteControl()
{
    // Only withdraws the object if publish() registered it.
    if (m_published)
        QDBusConnection::sessionBus().unregisterObject(objectPath());
    // Calls still held because setReady() never came get a refusal, so their callers stop waiting
    // instead of running into their timeout.
    for (const Held& held : std::as_const(m_held))
        QDBusConnection::sessionBus().send(held.call.createErrorReply(
            refusedError(), vxTr("TXT_RID_CMDLINE_THE_RADIO_COULD_NOT_START", "the radio could not start")));
}

void RemoteControl::addCommand(const QString& name, Handler handler)
{
    m_handlers.insert(name, std::move(handler));
}

bool RemoteControl::run(const QString& name, const QString& argument, QString* why)
{
    const auto handler = m_handlers.constFind(name);
    // An unknown name fails without calling any handler.
    if (handler == m_handlers.constEnd()) {
        if (why)
            *why = vxTr("FMT_RID_CMDLINE_UNKNOWN_COMMAND_1", "unknown command '%1'").arg(name);
        return false;
    }
    QString reason;
    // A handler may leave its reason empty; then a generic "<name> refused" is given instead.
    if ((*handler)(argument, &reason))
        return true;
    if (why)
        *why = reason.isEmpty() ? vxTr("FMT_RID_CMDLINE_1_REFUSED", "%1 refused").arg(name) : reason;
    return false;
}

bool RemoteControl::publish()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    // Only slots marked scriptable are exported on the object.
    m_published = bus.registerObject(objectPath(), this, QDBusConnection::ExportScriptableSlots);
    if (!m_published)
        qCWarning(lcDesktop).noquote() << "cannot serve commands on the bus:" << bus.lastError().message();
    return m_published;
}

void RemoteControl::setReady()
{
    // Set before draining the held calls, so calls that arrive while the handlers run are answered
    // at once instead of being held.
    m_ready = true;
    // std::exchange empties m_held first, so the destructor will not refuse these calls again and
    // new arrivals do not touch the list being walked.
    const QList<Held> held = std::exchange(m_held, {});
    for (const Held& call : held)
        answer(call.call, call.name, call.argument, call.token);
}

void RemoteControl::Command(const QString& name, const QString& argument, const QString& activationToken)
{
    // With a delayed reply Qt sends no automatic answer; answer() sends one, either now or once
    // setReady() releases the held call.
    setDelayedReply(true);
    if (!m_ready) {
        // message() is the incoming call, kept so its reply can be sent later.
        m_held.append({message(), name, argument, activationToken});
        return;
    }
    answer(message(), name, argument, activationToken);
}

void RemoteControl::answer(const QDBusMessage& call, const QString& name, const QString& argument,
                           const QString& token)
{
    // The token is there while the command runs, for a window it activates.
    ActivationToken::receive(token);
    QString why;
    const bool taken = run(name, argument, &why);
    ActivationToken::forgetLater(token);
    // The text for the log: a raise with an empty argument logs just "raise", otherwise the name
    // and argument are joined by a space.
    const QString given = argument.isEmpty() ? name : name + QLatin1Char(' ') + argument;
    if (taken) {
        qCInfo(lcDesktop).noquote() << "command" << given << "taken";
        QDBusConnection::sessionBus().send(call.createReply());
    } else {
        qCInfo(lcDesktop).noquote() << "command" << given << "refused:" << why;
        // A refusal carries the reason as its error message, which the calling side prints.
        QDBusConnection::sessionBus().send(call.createErrorReply(refusedError(), why));
    }
}
