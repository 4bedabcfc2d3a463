// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Power management: requests to keep the application processor awake, carried
// out as logind inhibitor locks on the system bus.

// Message type asking to keep the processor awake; its body is one 32-bit
// int, 1 to take the request and 0 to release it.
constexpr int PM_MSG_KEEP_AP_AWAKE = 0x8002;

// Results. Every failure is negative.
constexpr int PM_OK = 0;
constexpr int PM_ERR_UNAVAILABLE = -1;    // no system bus, or logind does not answer
constexpr int PM_ERR_BAD_HANDLE = -2;     // not a handle from PM_app_connect(), or disconnected
constexpr int PM_ERR_BAD_MESSAGE = -3;    // unknown type, wrong length, missing or unknown body
constexpr int PM_ERR_REQUEST_FAILED = -4; // logind refused or did not answer the request

// Connects to logind. Returns a handle >= 0, or PM_ERR_UNAVAILABLE after at
// most a short timeout. Needs a QCoreApplication.
int PM_app_connect();

// Sends one message on a connection. Nothing reaches logind for a bad handle
// or message. Taking the request twice keeps the one lock; releasing it when
// none is held succeeds.
int PM_app_sendMsg(int handle, int type, const void* body, int length);

// Closes a connection, releasing any lock it still holds. The handle is not
// valid afterwards.
int PM_app_disconnect(int handle);
