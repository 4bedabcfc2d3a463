// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <sys/types.h>
#include <vector>

// Starting and watching the programs the sound benchmark measures.
namespace processes {

// Starts a program found on PATH (or by its path); its output to /dev/null
// when `quiet`, else to a pipe whose reading end goes to `*readFd` where
// that is given. -1 when it cannot be started.
pid_t spawn(const std::vector<QByteArray>& args, bool quiet, int* readFd = nullptr);
// Voluntary context switches of all threads of a process so far.
long long wakeUps(pid_t pid);
long long wakeUpsOver(pid_t pid, int seconds);
// A program's standard output, run to its end.
QByteArray output(const QString& program, const QStringList& args);
// Polls `done` every 100 ms for up to `ms`.
bool waitUntil(const std::function<bool()>& done, int ms);
// Ends a process and waits for it.
void end(pid_t pid, int signal);

} // namespace processes
