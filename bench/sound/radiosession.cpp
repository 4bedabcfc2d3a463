// SPDX-License-Identifier: GPL-3.0-or-later
#include "radiosession.h"

#include "processes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

// An X server of its own: the display number, or -1.
int startDisplay(pid_t* pid)
{
    // -displayfd 1 makes Xvfb write the display number it picked to its fd 1, which spawn routes
    // into the pipe.
    int fd = -1;
    *pid = processes::spawn({"Xvfb", "-displayfd", "1", "-screen", "0", "720x1280x24", "-nolisten", "tcp"},
                            true, &fd);
    if (*pid < 0)
        return -1;
    // The whole line: a server writing to a pipe closed too early would die.
    QByteArray line;
    char c = 0;
    // Reads byte by byte up to the newline, at most 16 bytes; for example "1\n" gives the line "1"
    // and display 1.
    while (line.size() < 16 && ::read(fd, &c, 1) == 1 && c != '\n')
        line.append(c);
    ::close(fd);
    // An empty or non-numeric line fails toInt and gives -1.
    bool ok = false;
    const int display = line.toInt(&ok);
    return ok ? display : -1;
}

} // namespace

RadioSession::RadioSession(const QTemporaryDir& dir) : m_dir(dir)
{}

RadioSession::~RadioSession()
{
    // Xvfb gets SIGTERM and is waited for; the bus is killed outright and given 5 s to go.
    processes::end(m_xvfb, SIGTERM);
    m_bus.kill();
    m_bus.waitForFinished(5000);
}

QString RadioSession::radioProgram()
{
    // Resolved against this program's directory, so it finds the radio only where the bench binary
    // sits two directories below it.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../../fmradio");
}

QString RadioSession::qcopProgram()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../../tools/qcop/fmradio-qcop");
}

bool RadioSession::start()
{
    m_bus.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                QStringLiteral("--print-address=1")});
    // waitForReadyRead waits for the address line that --print-address=1 writes to standard
    // output.
    if (!m_bus.waitForStarted(5000) || !m_bus.waitForReadyRead(5000)) {
        std::fprintf(stderr, "no dbus-daemon: the radio not measured\n");
        return false;
    }
    // Exported so the radio and the tools spawned later reach this private bus rather than any
    // other.
    m_address = m_bus.readLine().trimmed();
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_address);
    const int display = startDisplay(&m_xvfb);
    if (display < 0) {
        std::fprintf(stderr, "no Xvfb: the radio not measured\n");
        return false;
    }
    // Set once the display number is known; children spawned afterwards inherit it through
    // environ.
    qputenv("DISPLAY", ":" + QByteArray::number(display));
    qputenv("QT_QPA_PLATFORM", "xcb");
    // The vesk folders are made before the XDG variables point at them; writeConfig and the radio
    // keep their files under config/vesk.
    for (const char* folder : {"config", "data", "runtime"})
        QDir(m_dir.path()).mkpath(QLatin1String(folder) + QStringLiteral("/vesk"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("data"))));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_dir.filePath(QStringLiteral("runtime"))));
    return true;
}

bool RadioSession::writeConfig(const QString& name, const QByteArray& text) const
{
    // The same folder that XDG_CONFIG_HOME/vesk names after start(); false when the file cannot be
    // opened or the write is short.
    QFile file(m_dir.filePath(QStringLiteral("config/vesk/") + name));
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}
