// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>

#include <sys/types.h>

class QTemporaryDir;

// What the fmradio program needs around it to be measured as a user runs
// it: a session bus of its own, an X server of its own (so its window takes
// keys and can be hidden), and fresh XDG folders in `dir`, all set in this
// process's environment for the programs it starts. Ends them when it goes.
class RadioSession
{
public:
    explicit RadioSession(const QTemporaryDir& dir);
    ~RadioSession();
    RadioSession(const RadioSession&) = delete;
    RadioSession& operator=(const RadioSession&) = delete;

    // False with a line on standard error where something could not be run.
    bool start();
    QByteArray busAddress() const { return m_address; }
    // The built programs, beside this benchmark's build folder.
    static QString radioProgram();
    static QString qcopProgram();
    // Writes `text` to the radio's configuration folder as `name`.
    bool writeConfig(const QString& name, const QByteArray& text) const;

private:
    const QTemporaryDir& m_dir;
    QProcess m_bus;
    QByteArray m_address;
    pid_t m_xvfb = -1;
};
