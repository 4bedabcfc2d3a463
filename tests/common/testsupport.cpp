// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/common/testsupport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

namespace testsupport {

// Fixed at compile time by FMRADIO_SANITIZE_BUILD.
bool underSanitizers()
{
#ifdef FMRADIO_SANITIZE_BUILD
    return true;
#else
    return false;
#endif
}

QString builtProgram(const QString& name)
{
    const QDir bin(QStringLiteral(FMRADIO_BINARY_DIR));
    // Looks in the build folder first, then under tools/qcop. When neither file exists, it returns
    // the top-level path anyway.
    for (const QString& candidate : {name, QStringLiteral("tools/qcop/") + name}) {
        if (QFile::exists(bin.filePath(candidate)))
            return bin.filePath(candidate);
    }
    return bin.filePath(name);
}

QString artefactDir()
{
    // FMRADIO_ARTEFACTS wins when set. Otherwise the folder is "artefacts" under the current
    // working directory. mkpath also creates any parents, and its result is not checked.
    QString dir = qEnvironmentVariable("FMRADIO_ARTEFACTS");
    if (dir.isEmpty())
        dir = QDir::current().filePath(QStringLiteral("artefacts"));
    QDir().mkpath(dir);
    return dir;
}

bool waitFor(const std::function<bool()>& pred, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    // The predicate is tested before the deadline, so with a timeout of 0 a true predicate still
    // returns true. Each turn runs events for up to 20 ms, then sleeps 5 ms.
    while (!pred()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

QString configPath(const QString& name)
{
    // GenericConfigLocation follows XDG_CONFIG_HOME and falls back to ~/.config.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/vesk/") + name;
}

bool writeConfigFile(const QString& name, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(configPath(name)).path());
    QFile f(configPath(name));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // True only when every byte was written. The file is closed by QFile's destructor.
    return f.write(text) == text.size();
}

long residentKb(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

} // namespace testsupport
