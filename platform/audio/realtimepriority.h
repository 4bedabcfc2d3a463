// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Real-time scheduling for the threads that feed the sound (the output's and
// the capture's stream threads, a software receiver's worker and its
// dongle's transfers), so that a busy machine does not hold them up long
// enough to be heard. Never for the GUI thread.
//
// Asked for directly where the process may (RLIMIT_RTPRIO, or the right to
// change priorities), else from the desktop's RealtimeKit service on the
// system bus, which grants it to ordinary users as it does to sound servers
// and their clients. Where neither grants it the thread runs on at normal
// priority, and the log says so once.
namespace realtimepriority {

// Round-robin priorities: the output's thread above the receiver's worker,
// both well below what the kernel's own threads use.
constexpr int OutputPriority = 6;
constexpr int ReceiverPriority = 5;

// On the thread to raise; `what` names it in the log. RealtimeKit only
// where `limitedRunTime`: it makes the process accept a limit on the time
// a real-time thread runs without sleeping (the kernel then ends the
// process), which suits threads that only ever wake for a short while.
// True when the thread runs real-time now.
bool raiseThisThread(int priority, const char* what, bool limitedRunTime);

} // namespace realtimepriority
