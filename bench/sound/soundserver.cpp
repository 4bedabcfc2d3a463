// SPDX-License-Identifier: GPL-3.0-or-later
#include "soundserver.h"

#include "processes.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <cstdio>
#include <sys/wait.h>

namespace {

// True when `pactl info` exits with status 0, which it does once the server named by PULSE_SERVER
// accepts connections; a failed spawn, a failed wait or a nonzero exit all count as no answer.
bool serverAnswers()
{
    const pid_t pid = processes::spawn({"pactl", "info"}, true);
    int status = 0;
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

SoundServer::SoundServer(const QTemporaryDir& dir) : m_dir(dir)
{}

SoundServer::~SoundServer()
{
    // The recorder is ended before the server it reads from; both pids stay at -1 until start()
    // sets them.
    processes::end(m_recorder, SIGKILL);
    processes::end(m_server, SIGKILL);
}

bool SoundServer::start()
{
    // Both the socket and HOME lie in the temporary folder, so the server and its clients find
    // nothing of the user's own sound setup.
    const QByteArray socket = QFile::encodeName(m_dir.path()) + "/native";
    qputenv("PULSE_SERVER", "unix:" + socket);
    qputenv("HOME", QFile::encodeName(m_dir.path()));
    m_server =
        processes::spawn({"pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                          "-L", "module-native-protocol-unix socket=" + socket + " auth-anonymous=1", "-L",
                          "module-null-sink sink_name=bench rate=48000 format=float32le channels=2"},
                         true);
    // A pid of 0 or below means pulseaudio could not be spawned, and then no waiting is done.
    const bool up = m_server > 0 && processes::waitUntil(serverAnswers, 20000);
    if (!up) {
        std::fprintf(stderr, "could not start a PulseAudio server (pulseaudio, pactl)\n");
        return false;
    }
    // Started only once the server answers, since parec connects to it straight away.
    m_recorder = processes::spawn({"parec", "-d", "bench.monitor", "--latency-msec=20", "--raw"}, true);
    return true;
}
