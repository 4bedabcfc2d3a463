// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/power/pm.h"

#include "platform/power/logindclient.h"
#include "platform/power/powerlog.h"

#include <QCoreApplication>

#include <climits>
#include <cstring>
#include <map>
#include <memory>

namespace {

// Open connections by handle. Handles count up and are never reused, so a
// handle kept after its disconnect can never reach another connection.
std::map<int, std::unique_ptr<LogindClient>>& clients()
{
    static std::map<int, std::unique_ptr<LogindClient>> table;
    return table;
}

// This is the next handle to give out; after INT_MAX it goes back to 0 instead of overflowing.
int nextHandle = 0;

LogindClient* find(int handle)
{
    const auto it = clients().find(handle);
    return it == clients().end() ? nullptr : it->second.get();
}

} // namespace

int PM_app_connect()
{
    // Without a QCoreApplication the call fails before any bus connection is tried.
    if (!QCoreApplication::instance()) {
        qCWarning(lcPower) << "PM_app_connect needs an application object";
        return PM_ERR_UNAVAILABLE;
    }
    // The handle also names the bus connection ("fmradio-power-N"), so each client gets its own
    // connection.
    const int handle = nextHandle;
    nextHandle = nextHandle == INT_MAX ? 0 : nextHandle + 1;
    auto client = std::make_unique<LogindClient>(handle);
    // A client that fails to open is destroyed here, and its destructor closes the named
    // connection; the handle number is used up anyway.
    if (!client->open())
        return PM_ERR_UNAVAILABLE;
    clients()[handle] = std::move(client);
    return handle;
}

int PM_app_sendMsg(int handle, int type, const void* body, int length)
{
    LogindClient* client = find(handle);
    if (!client) {
        qCWarning(lcPower) << "PM_app_sendMsg: unknown handle" << handle;
        return PM_ERR_BAD_HANDLE;
    }
    // The body must be exactly one qint32. For example, type 0x8002 with length 4 passes, while
    // length 8 or a null body is rejected.
    if (type != PM_MSG_KEEP_AP_AWAKE || !body || length != int(sizeof(qint32))) {
        qCWarning(lcPower).nospace() << "PM_app_sendMsg: unknown message (type 0x" << Qt::hex << type
                                     << Qt::dec << ", length " << length << ")";
        return PM_ERR_BAD_MESSAGE;
    }
    qint32 value = 0;
    // memcpy reads the int without needing body to be aligned.
    std::memcpy(&value, body, sizeof value);
    if (value == 1)
        return client->inhibit(QStringLiteral("Scanning for stations")) ? PM_OK : PM_ERR_REQUEST_FAILED;
    if (value == 0) {
        // Releasing succeeds even when no lock is held.
        client->release();
        return PM_OK;
    }
    qCWarning(lcPower) << "PM_app_sendMsg: body" << value << "is neither 1 (keep awake) nor 0 (release)";
    return PM_ERR_BAD_MESSAGE;
}

int PM_app_disconnect(int handle)
{
    const auto it = clients().find(handle);
    if (it == clients().end()) {
        qCWarning(lcPower) << "PM_app_disconnect: unknown handle" << handle;
        return PM_ERR_BAD_HANDLE;
    }
    clients().erase(it); // closes any lock and the bus connection
    return PM_OK;
}
