// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The outcome of a database call: an SQLite result code (0 is success) and,
// for a failure, the engine's message.
class DbStatus
{
public:
    DbStatus() = default;
    DbStatus(int code, const QString& message) : m_code(code), m_message(message) {}

    // A failure that did not come from the engine (bad file, bad argument).
    static DbStatus failure(const QString& message);

    bool ok() const { return m_code == 0; }
    int code() const { return m_code; }
    // SQLITE_BUSY or SQLITE_LOCKED: another connection held the lock for
    // longer than the busy timeout.
    bool isBusy() const;
    QString message() const { return m_message; }

private:
    int m_code = 0;
    QString m_message;
};
