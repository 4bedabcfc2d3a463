// SPDX-License-Identifier: GPL-3.0-or-later
// A receiver node that is there but may not be opened: the real fmradio,
// started with --tuner=auto by an unprivileged user, plays the simulated
// tuner and says why, once on stderr and once in a notice on its X screen.
// The test takes a mount namespace of its own: the /dev it builds, with a
// radio0 only root may open, is seen by no one else.
#include "tests/common/testsupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <pwd.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

const QString DevFolder = QStringLiteral("/dev");
const QString NoticeTitle = QStringLiteral("Receiver Not Used");

// Makes `path` a character device `major`:`minor` with exactly `mode`.
bool makeNode(const QString& path, unsigned major, unsigned minor, mode_t mode)
{
    const QByteArray name = QFile::encodeName(path);
    if (::mknod(name.constData(), S_IFCHR | mode, makedev(major, minor)) != 0 ||
        ::chmod(name.constData(), mode) != 0) {
        qWarning("mknod %s: %s", name.constData(), std::strerror(errno));
        return false;
    }
    return true;
}

// Gives `path` and all below it to `uid`:`gid`.
bool giveTo(const QString& path, uid_t uid, gid_t gid)
{
    if (::chown(QFile::encodeName(path).constData(), uid, gid) != 0)
        return false;
    const QFileInfo info(path);
    if (!info.isDir() || info.isSymLink())
        return true;
    for (const QFileInfo& entry :
         QDir(path).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (!giveTo(entry.absoluteFilePath(), uid, gid))
            return false;
    }
    return true;
}

// The X windows of process `pid` whose title is `title`.
QByteArray windowsOf(qint64 pid, const QString& title)
{
    QProcess search;
    search.start(QStringLiteral("xdotool"),
                 {QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                  QStringLiteral("--pid"), QString::number(pid), QStringLiteral("--name"),
                  QLatin1Char('^') + title + QLatin1Char('$')});
    if (!search.waitForFinished(5000)) {
        search.kill();
        search.waitForFinished();
        return {};
    }
    return search.readAllStandardOutput().trimmed();
}

} // namespace

class TestTunerFallback : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void forbiddenReceiverIsNamedAndTheSimulatedTunerPlays();

private:
    bool mountHere(const char* source, const QString& target, const char* type, unsigned long flags,
                   const char* options);

    QTemporaryDir m_hostDev;
    QStringList m_mounts;
};

bool TestTunerFallback::mountHere(const char* source, const QString& target, const char* type,
                                  unsigned long flags, const char* options)
{
    if (::mount(source, QFile::encodeName(target).constData(), type, flags, options) != 0) {
        qWarning("mount on %s failed: %s", qPrintable(target), std::strerror(errno));
        return false;
    }
    m_mounts.prepend(target);
    return true;
}

void TestTunerFallback::initTestCase()
{
    if (::geteuid() != 0 || ::getpwnam("nobody") == nullptr)
        QSKIP("needs root, and a user nobody to run the radio as");
    if (qEnvironmentVariable("QT_QPA_PLATFORM") != QLatin1String("xcb") ||
        qEnvironmentVariableIsEmpty("DISPLAY"))
        QSKIP("needs an X server (run through run-isolated.sh --xvfb)");
    // Never over the /dev that everyone else sees: the test process takes
    // a mount namespace of its own, whoever started it, and keeps its mounts
    // from spreading back.
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        QSKIP("needs the right to make a mount namespace of its own");
    QVERIFY(m_hostDev.isValid());
    // The host's /dev stays reachable here for its terminals; /dev itself
    // becomes a fresh tmpfs with only what a program needs, and radio0.
    QVERIFY(mountHere(qPrintable(DevFolder), m_hostDev.path(), nullptr, MS_BIND | MS_REC, nullptr));
    QVERIFY(mountHere("tmpfs", DevFolder, "tmpfs", MS_NOSUID, "size=64k,mode=0755"));

    struct Node
    {
        const char* name;
        unsigned major, minor;
    };
    for (const Node& n : {Node{"null", 1, 3}, Node{"zero", 1, 5}, Node{"full", 1, 7}, Node{"random", 1, 8},
                          Node{"urandom", 1, 9}, Node{"tty", 5, 0}})
        QVERIFY(makeNode(DevFolder + QLatin1Char('/') + QLatin1String(n.name), n.major, n.minor, 0666));
    QVERIFY(QDir(DevFolder).mkdir(QStringLiteral("shm")));
    QVERIFY(::chmod("/dev/shm", 01777) == 0);
    QVERIFY(QDir(DevFolder).mkdir(QStringLiteral("pts")));
    QVERIFY(mountHere(qPrintable(m_hostDev.path() + QStringLiteral("/pts")), QStringLiteral("/dev/pts"),
                      nullptr, MS_BIND, nullptr));
    QVERIFY(QFile::link(QStringLiteral("pts/ptmx"), QStringLiteral("/dev/ptmx")));
    QVERIFY(QFile::link(QStringLiteral("/proc/self/fd"), QStringLiteral("/dev/fd")));
    int fd = 0;
    for (const char* name : {"stdin", "stdout", "stderr"})
        QVERIFY(QFile::link(QStringLiteral("/proc/self/fd/%1").arg(fd++),
                            DevFolder + QLatin1Char('/') + QLatin1String(name)));

    // A node by the name of a receiver that only root may open: to anyone
    // else, opening it fails with EACCES, as a receiver of another user's does.
    QVERIFY(makeNode(QStringLiteral("/dev/radio0"), 1, 3, 0600));
}

void TestTunerFallback::cleanupTestCase()
{
    for (const QString& target : std::as_const(m_mounts))
        ::umount2(QFile::encodeName(target).constData(), MNT_DETACH);
    m_mounts.clear();
}

void TestTunerFallback::forbiddenReceiverIsNamedAndTheSimulatedTunerPlays()
{
    const passwd* nobody = ::getpwnam("nobody");
    QVERIFY(nobody);
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;

    // Home and XDG folders of its own, on no session bus and no sound server.
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QDir dir(home.path());
    for (const char* sub : {"config", "data", "cache", "runtime"})
        QVERIFY(dir.mkdir(QLatin1String(sub)));
    QVERIFY(giveTo(home.path(), uid, gid));
    QVERIFY(QFile::setPermissions(dir.filePath(QStringLiteral("runtime")),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QProcessEnvironment env;
    env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), dir.filePath(QStringLiteral("cache")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.filePath(QStringLiteral("runtime")));
    env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"),
               QStringLiteral("unix:path=") + dir.filePath("no-bus"));
    env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + dir.filePath("no-sound-server"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("DISPLAY"), qEnvironmentVariable("DISPLAY"));
    // The program, and the sanitizer build's options with its leak
    // suppressions, go where the user can read them, wherever the checkout
    // lies.
    const QString program = dir.filePath(QStringLiteral("fmradio"));
    QVERIFY(QFile::copy(testsupport::builtProgram(QStringLiteral("fmradio")), program));
    static const QRegularExpression suppressions(QStringLiteral("suppressions=([^:]+)"));
    for (const char* name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"}) {
        if (!qEnvironmentVariableIsSet(name))
            continue;
        QString value = qEnvironmentVariable(name);
        const QRegularExpressionMatch file = suppressions.match(value);
        if (file.hasMatch()) {
            const QString copy = dir.filePath(QStringLiteral("%1.supp").arg(QLatin1String(name)));
            QVERIFY(QFile::copy(file.captured(1), copy));
            value.replace(file.capturedStart(1), file.capturedLength(1), copy);
        }
        env.insert(QString::fromLatin1(name), value);
    }

    // setpriv runs the radio in its own place: the process's id is the radio's.
    QProcess radio;
    radio.setProcessEnvironment(env);
    radio.start(QStringLiteral("setpriv"),
                {QStringLiteral("--reuid=%1").arg(uid), QStringLiteral("--regid=%1").arg(gid),
                 QStringLiteral("--clear-groups"), QStringLiteral("--pdeathsig=KILL"), QStringLiteral("--"),
                 program, QStringLiteral("--tuner=auto")});
    QVERIFY(radio.waitForStarted(5000));
    QByteArray err;
    connect(&radio, &QProcess::readyReadStandardError, this, [&] { err += radio.readAllStandardError(); });
    auto end = qScopeGuard([&] {
        if (radio.state() != QProcess::NotRunning) {
            radio.kill();
            radio.waitForFinished(5000);
        }
    });

    // The notice is a window of the radio's on the X screen, and stays
    // until dismissed.
    QByteArray window;
    QVERIFY2(testsupport::waitFor(
                 [&] {
                     window = windowsOf(radio.processId(), NoticeTitle);
                     return !window.isEmpty() || radio.state() != QProcess::Running;
                 },
                 30000),
             "no notice on the screen");
    QVERIFY2(radio.state() == QProcess::Running, err.constData());
    QVERIFY2(!window.isEmpty(), err.constData());
    QCOMPARE(window.count('\n'), 0); // one notice

    // SIGTERM, the notice still open, is an orderly end.
    radio.terminate();
    QVERIFY(radio.waitForFinished(20000));
    err += radio.readAllStandardError();
    QCOMPARE(radio.exitStatus(), QProcess::NormalExit);
    QVERIFY2(radio.exitCode() == 0, err.constData());

    // One line says which tuner plays, and names the node and the reason.
    QStringList tunerLines;
    for (const QByteArray& line : err.split('\n')) {
        if (line.startsWith("fmradio: tuner"))
            tunerLines.append(QString::fromUtf8(line));
    }
    QCOMPARE(tunerLines.size(), 1);
    const QString line = tunerLines.first();
    QVERIFY2(line.startsWith(QLatin1String("fmradio: tuner: simulated ")), qPrintable(line));
    QVERIFY2(line.contains(QLatin1String("/dev/radio0")), qPrintable(line));
    QVERIFY2(line.contains(QLatin1String("permission denied")), qPrintable(line));
}

QTEST_GUILESS_MAIN(TestTunerFallback)
#include "tst_tunerfallback.moc"
