// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/desktop/desktopfixture.h"

#include "tests/common/testsupport.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>

namespace desktopfixture {

// Succeeds once the process is running and has registered the MPRIS name on the session bus. If
// the radio exits early, the check stays false until 15 s pass.
bool startRadio(QProcess& radio, const QStringList& args)
{
    radio.start(testsupport::builtProgram("fmradio"), args);
    if (!radio.waitForStarted(5000))
        return false;
    return testsupport::waitFor(
        [&] {
            return radio.state() == QProcess::Running &&
                   QDBusConnection::sessionBus().interface()->isServiceRegistered(
                       "org.mpris.MediaPlayer2.fmradio");
        },
        15000);
}

// `ok` means the program ended within 15 s and exited normally with code 0. Its output is read
// whether or not it ended.
QString run(const QString& program, const QStringList& args, bool* ok)
{
    QProcess process;
    process.start(program, args);
    // Wait with the event loop running: the radio may be this very process.
    const bool ended = testsupport::waitFor([&] { return process.state() == QProcess::NotRunning; }, 15000);
    if (ok)
        *ok = ended && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

QString playerctl(const QStringList& args, bool* ok)
{
    // Restricts playerctl to the player named fmradio.
    return run(QStringLiteral("playerctl"), QStringList{"--player=fmradio"} + args, ok);
}

bool callRoot(const QString& method)
{
    bool ok = false;
    // With --print-reply, dbus-send waits for the answer, so its exit code shows whether the call
    // succeeded.
    run(QStringLiteral("dbus-send"),
        {"--session", "--print-reply", "--dest=org.mpris.MediaPlayer2.fmradio", "/org/mpris/MediaPlayer2",
         "org.mpris.MediaPlayer2." + method},
        &ok);
    return ok;
}

QString findWindow(const QString& title)
{
    QString id;
    testsupport::waitFor(
        [&] {
            // Keeps only the first id that xdotool lists. Retries for up to 10 s and leaves `id`
            // empty after that.
            id = run("xdotool", {"search", "--onlyvisible", "--name", title}).section('\n', 0, 0);
            return !id.isEmpty();
        },
        10000);
    return id;
}

void stop(QProcess& radio)
{
    if (radio.state() == QProcess::NotRunning)
        return;
    // kill sends SIGKILL, so the radio gets no chance to shut down on its own.
    radio.kill();
    radio.waitForFinished(3000);
}

} // namespace desktopfixture
