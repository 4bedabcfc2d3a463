// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

class QTemporaryDir;

// A private PulseAudio server in `dir` with a null sink "bench" (48 kHz
// float stereo), PULSE_SERVER and HOME pointing at it for this process and
// the programs it starts, and a recorder on the sink's monitor that keeps
// the sink at a low latency, as a real device plays: in real time, in small
// blocks. Ends both when it goes.
class SoundServer
{
public:
    explicit SoundServer(const QTemporaryDir& dir);
    ~SoundServer();
    SoundServer(const SoundServer&) = delete;
    SoundServer& operator=(const SoundServer&) = delete;

    // False with a line on standard error when the server did not come up.
    bool start();

private:
    const QTemporaryDir& m_dir;
    pid_t m_server = -1;
    pid_t m_recorder = -1;
};
