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

// The environment for a program whose memory a test measures: this
// process's, with AddressSanitizer (in the sanitizer build) holding back
// only a little freed memory, so its quarantine does not look like growth.
QProcessEnvironment measuredEnvironment();

// The folder where tests leave screenshots and other artefacts.
QString artefactDir();

// Waits until `pred` holds, spinning the event loop; false after `timeoutMs`.
bool waitFor(const std::function<bool()>& pred, int timeoutMs = 5000);

// Path of a file under $XDG_CONFIG_HOME/vesk/.
QString configPath(const QString& name);

// Writes `text` to a file under $XDG_CONFIG_HOME/vesk/, creating the folder.
bool writeConfigFile(const QString& name, const QByteArray& text);

} // namespace testsupport
