// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusContext>
#include <QDBusMessage>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <functional>

// The commands a second start of the program (or any D-Bus client) gives the
// running radio: a table of handlers by name, served on the session bus as
// one method with a reply, on the object RemoteControl::objectPath() of the
// radio's instance name. A command taken gets an empty reply; one refused
// (or unknown) gets the error RemoteControl::refusedError() with a one-line
// reason. Calls that come before the radio is ready wait for setReady().
class RemoteControl : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.vesk.FMRADIO.Remote")
public:
    using Handler = std::function<bool(const QString& argument, QString* why)>;

    static QString objectPath();
    static QString interfaceName();
    static QString refusedError();

    explicit RemoteControl(QObject* parent = nullptr);
    ~RemoteControl() override;

    void addCommand(const QString& name, Handler handler);

    // Runs a command in this process; false with the reason in `why`.
    bool run(const QString& name, const QString& argument, QString* why);

    // Serves the method on the session bus; false without a bus.
    bool publish();
    // Runs the calls held so far and every later one at once.
    void setReady();

public slots:
    // The D-Bus method: `activationToken` is the calling start's token
    // (XDG_ACTIVATION_TOKEN or DESKTOP_STARTUP_ID), empty when it has none.
    Q_SCRIPTABLE void Command(const QString& name, const QString& argument, const QString& activationToken);

private:
    struct Held
    {
        QDBusMessage call;
        QString name;
        QString argument;
        QString token;
    };
    void answer(const QDBusMessage& call, const QString& name, const QString& argument, const QString& token);

    QMap<QString, Handler> m_handlers;
    QList<Held> m_held;
    bool m_ready = false;
    bool m_published = false;
};
