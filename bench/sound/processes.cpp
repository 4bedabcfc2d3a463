// SPDX-License-Identifier: GPL-3.0-or-later
#include "processes.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// posix_spawnp hands this environment to the child, so variables set with qputenv, such as DISPLAY
// and DBUS_SESSION_BUS_ADDRESS in RadioSession::start, reach it.
extern char** environ;

namespace processes {

pid_t spawn(const std::vector<QByteArray>& args, bool quiet, int* readFd)
{
    // The pointers point into `args`, which outlives the spawn; posix_spawnp needs the list ended
    // by a null pointer.
    std::vector<char*> argv;
    for (const QByteArray& a : args)
        argv.push_back(const_cast<char*>(a.constData()));
    argv.push_back(nullptr);
    int pipeFds[2] = {-1, -1};
    // O_CLOEXEC keeps both ends out of this and later children except as the dup2'd standard
    // output, which adddup2 leaves open.
    if (readFd && pipe2(pipeFds, O_CLOEXEC) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // With readFd, standard output goes to the pipe even when quiet; quiet then silences only
    // standard error.
    if (readFd)
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
    else if (quiet)
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    if (quiet)
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    // The parent closes its writing end so the reader sees end-of-file once the child exits;
    // *readFd is set even when the spawn failed.
    if (readFd) {
        ::close(pipeFds[1]);
        *readFd = pipeFds[0];
    }
    return pid;
}

long long wakeUps(pid_t pid)
{
    long long total = 0;
    // Each thread has a directory here whose status file holds a voluntary_ctxt_switches line; a
    // thread that exits between listing and opening is skipped.
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile status(tasks.filePath(task) + QStringLiteral("/status"));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& line : status.readAll().split('\n')) {
            // sizeof counts the literal's terminating nul, hence the minus one to skip exactly the
            // label.
            if (line.startsWith("voluntary_ctxt_switches:"))
                total += line.mid(int(sizeof("voluntary_ctxt_switches:")) - 1).trimmed().toLongLong();
        }
    }
    return total;
}

long long wakeUpsOver(pid_t pid, int seconds)
{
    const long long before = wakeUps(pid);
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    return wakeUps(pid) - before;
}

QByteArray output(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(10000);
    return p.readAllStandardOutput();
}

bool waitUntil(const std::function<bool()>& done, int ms)
{
    for (int waited = 0; waited < ms; waited += 100) {
        if (done())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // One last check after the final sleep, so a condition met during it still counts; with ms of
    // 0, done is called only here.
    return done();
}

void end(pid_t pid, int signal)
{
    if (pid <= 0)
        return;
    // waitpid reaps the child and blocks until it has exited.
    kill(pid, signal);
    waitpid(pid, nullptr, 0);
}

} // namespace processes
