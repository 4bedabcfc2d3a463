// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/common/windowdriver.h"

#include "tests/common/testsupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace {

// Runs a program to its end and returns its trimmed standard output; standard error is dropped. A
// timeout kills the program and returns an empty string, the same as a program that printed
// nothing or could not start.
QString run(const QString& program, const QStringList& args, int timeoutMs = 10000)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        return QString();
    }
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// The first key of each wtype run reaches the client inside the keyboard's
// enter event rather than as a press: each run starts with a modifier tap.
QStringList wtypeStart()
{
    // Presses Shift_L, releases it, then waits 300 ms.
    return {"-P", "Shift_L", "-p", "Shift_L", "-s", "300"};
}

QStringList wtypeKey(const QString& name)
{
    if (name.startsWith(QLatin1String("ctrl+")))
        return {"-M", "ctrl", "-k", name.mid(5), "-m", "ctrl"};
    return {"-k", name};
}

// Every visible window of sway's tree whose name matches, as con ids.
void swayWindows(const QJsonObject& node, const QRegularExpression& title, QStringList& found)
{
    // Collects matching nodes that sway marks visible, and recurses into both tiled and floating
    // children.
    if (node.value("visible").toBool() && title.match(node.value("name").toString()).hasMatch())
        found << QString::number(node.value("id").toInteger());
    for (const char* key : {"nodes", "floating_nodes"})
        for (const QJsonValue& child : node.value(QLatin1String(key)).toArray())
            swayWindows(child.toObject(), title, found);
}

QStringList visibleWindows(const QString& pattern)
{
    if (!windowdriver::onWayland()) {
        // xdotool prints one window id per line. Empty output gives an empty list, since splitting
        // an empty string would yield one empty element.
        const QString ids = run("xdotool", {"search", "--onlyvisible", "--name", pattern}, 5000);
        return ids.isEmpty() ? QStringList() : ids.split('\n');
    }
    QStringList found;
    // When swaymsg fails, the document is null, its object is empty and nothing matches.
    const QJsonDocument tree = QJsonDocument::fromJson(run("swaymsg", {"-r", "-t", "get_tree"}).toUtf8());
    swayWindows(tree.object(), QRegularExpression(pattern), found);
    return found;
}

} // namespace

bool windowdriver::onWayland()
{
    // Any platform name starting with "wayland", such as "wayland-egl", counts as Wayland.
    return qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QLatin1String("wayland"));
}

QString windowdriver::findWindow(const QString& pattern, int timeoutMs)
{
    QString id;
    testsupport::waitFor(
        [&] {
            // value(0) is empty when nothing matches. The last value read is returned, so it is
            // empty on timeout.
            id = visibleWindows(pattern).value(0);
            return !id.isEmpty();
        },
        timeoutMs);
    return id;
}

bool windowdriver::windowGone(const QString& pattern, int timeoutMs)
{
    return testsupport::waitFor([&] { return visibleWindows(pattern).isEmpty(); }, timeoutMs);
}

void windowdriver::keys(const QStringList& names, int gapMs)
{
    // On X11 each key is a separate xdotool run, and qWait keeps this process's events flowing
    // between them.
    if (!onWayland()) {
        for (const QString& name : names) {
            run("xdotool", {"key", name}, 5000);
            QTest::qWait(gapMs);
        }
        return;
    }
    // Returns early so that an empty list does not send the Shift tap on its own.
    if (names.isEmpty())
        return;
    QStringList args = wtypeStart();
    for (const QString& name : names)
        args << wtypeKey(name) << "-s" << QString::number(gapMs);
    run("wtype", args);
}

void windowdriver::hold(const QString& name, int ms)
{
    if (onWayland()) {
        // Press, sleep `ms` and release all happen inside one wtype run, after the Shift tap.
        run("wtype", wtypeStart() << "-P" << name << "-s" << QString::number(ms) << "-p" << name);
        return;
    }
    run("xdotool", {"keydown", name}, 5000);
    QTest::qWait(ms);
    run("xdotool", {"keyup", name}, 5000);
}

void windowdriver::type(const QString& text)
{
    // Both tools wait 40 ms between keystrokes.
    if (onWayland())
        run("wtype", wtypeStart() << "-d"
                                  << "40" << text);
    else
        run("xdotool", {"type", "--delay", "40", text});
}

bool windowdriver::screenshot(const QString& path)
{
    if (!onWayland())
        return false;
    QProcess p;
    p.start("grim", {path});
    // True only when grim exits normally with code 0 within 10 s.
    return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}
