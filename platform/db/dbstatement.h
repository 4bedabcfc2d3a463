// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/db/dbstatus.h"

#include <QByteArray>
#include <QString>

class Database;
struct sqlite3_stmt;

// A prepared statement with bound parameters, run either to its end with
// exec() or row by row as a forward cursor with next().
class DbStatement
{
public:
    DbStatement() = default;
    ~DbStatement();

    DbStatement(const DbStatement&) = delete;
    DbStatement& operator=(const DbStatement&) = delete;

    DbStatus prepare(Database& db, const char* sql);
    bool isPrepared() const { return m_stmt != nullptr; }

    // Parameters count from 0 (?1 in the statement text is index 0). A bind
    // that fails is reported by the following exec() or next().
    void bind(int index, qint64 value);
    // Text is stored as UTF-8; a null string binds as empty text.
    void bind(int index, const QString& text);

    // Runs the statement to its end and resets it for another run.
    DbStatus exec();

    // Moves to the next row: `row` is true while one is current. After the
    // last row, or on failure, the statement is reset.
    DbStatus next(bool& row);
    qint64 intField(int column) const;
    QString textField(int column) const;

    // Ends the current run and clears the bindings.
    void reset();

private:
    // Why the statement cannot run now (not prepared, a failed binding, the
    // bindings then cleared), or success.
    DbStatus readyToStep();

    sqlite3_stmt* m_stmt = nullptr;
    Database* m_db = nullptr;
    int m_bindError = 0;
};
