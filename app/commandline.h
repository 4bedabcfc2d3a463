// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/remotecall.h"

#include <QList>
#include <QString>
#include <QStringList>

// The program's own command line. Options of the tuner layer (--tuner=...)
// and Qt's own options (-platform NAME, ...) are accepted and left in the
// argument list for those who read them. Nothing here needs a display, so
// --help and --version answer anywhere.
class CommandLine
{
public:
    enum Action
    {
        Run,     // start the radio
        Help,    // print helpText() and end with status 0
        Version, // print versionText() and end with status 0
        Refused  // print error() on standard error and end with status 2
    };

    Action parse(const QStringList& arguments);

    // Parses argv; for --help, --version or a refused option prints the
    // answer and returns true, with the exit status in `status`.
    bool answer(int argc, char** argv, int& status);

    // What was asked for: 0 lets the radio pick a scale that suits the screen.
    int scale() const { return m_scale; }
    // The value of --tuner=, empty when not given.
    QString tuner() const { return m_tuner; }
    // The file of --export-presets= or --import-presets=, empty when neither
    // was given; importPresets() tells which.
    QString presetFile() const { return m_presetFile; }
    bool importPresets() const { return m_importPresets; }
    // The commands for the radio (--record, --sleep=..., ...), in the order
    // given; a running radio is given them, else the radio starts and acts.
    QList<RemoteCommand> commands() const { return m_commands; }
    // One line saying what was wrong, for Refused.
    QString error() const { return m_error; }

    static QString helpText();
    static QString versionText();

private:
    Action refuse(const QString& line);

    int m_scale = 0;
    QString m_tuner;
    QString m_presetFile;
    bool m_importPresets = false;
    QList<RemoteCommand> m_commands;
    QString m_error;
};
