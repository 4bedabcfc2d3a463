// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

// Helpers shared by the test programs.
namespace testsupport {

// Path of a program built by this project, such as "fmradio" or "fmradio-qcop".
QString builtProgram(const QString& name);

// True in the sanitizer build. Its allocator holds freed memory back and
// keeps books of its own, so resident memory is no measure of leaks there;
// LeakSanitizer checks every program at its exit instead.
bool underSanitizers();

// The folder where tests leave screenshots and other artefacts.
QString artefactDir();

// Waits until `pred` holds, spinning the event loop; false after `timeoutMs`.
bool waitFor(const std::function<bool()>& pred, int timeoutMs = 5000);

// Path of a file under $XDG_CONFIG_HOME/vesk/.
QString configPath(const QString& name);

// Writes `text` to a file under $XDG_CONFIG_HOME/vesk/, creating the folder.
bool writeConfigFile(const QString& name, const QByteArray& text);

// Resident memory of process `pid` in KiB, -1 when it cannot be read.
long residentKb(qint64 pid);

} // namespace testsupport
