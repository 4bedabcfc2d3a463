// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/db/dbstatement.h"

#include "platform/db/database.h"

#include <sqlite3.h>

// sqlite3_finalize does nothing for a null statement, so destroying an unprepared object is
// harmless.
DbStatement::~DbStatement()
{
    sqlite3_finalize(m_stmt);
}

DbStatus DbStatement::prepare(Database& db, const char* sql)
{
    // The previous statement is finalized before preparing again. Its pending bind error is
    // cleared so it is not reported against the new statement.
    sqlite3_finalize(m_stmt);
    m_stmt = nullptr;
    m_db = &db;
    m_bindError = 0;
    if (!db.isOpen())
        return DbStatus(SQLITE_MISUSE, QStringLiteral("database not open"));
    // When preparing fails, SQLite leaves m_stmt null, so later calls report "statement not
    // prepared".
    return db.status(sqlite3_prepare_v2(db.handle(), sql, -1, &m_stmt, nullptr));
}

void DbStatement::bind(int index, qint64 value)
{
    if (!m_stmt) {
        m_bindError = SQLITE_MISUSE;
        return;
    }
    // SQLite counts parameters from 1; for example, index 0 binds ?1.
    const int rc = sqlite3_bind_int64(m_stmt, index + 1, value);
    // Only the first failing bind is kept for readyToStep() to report.
    if (rc != SQLITE_OK && m_bindError == 0)
        m_bindError = rc;
}

void DbStatement::bind(int index, const QString& text)
{
    if (!m_stmt) {
        m_bindError = SQLITE_MISUSE;
        return;
    }
    const QByteArray bytes = text.toUtf8();
    // An empty string passes "" rather than a possibly null pointer, which SQLite would bind as
    // NULL. SQLITE_TRANSIENT makes SQLite copy the bytes, since `bytes` is destroyed on return.
    const int rc = sqlite3_bind_text(m_stmt, index + 1, bytes.isEmpty() ? "" : bytes.constData(),
                                     int(bytes.size()), SQLITE_TRANSIENT);
    if (rc != SQLITE_OK && m_bindError == 0)
        m_bindError = rc;
}

DbStatus DbStatement::readyToStep()
{
    if (!m_stmt)
        return DbStatus(SQLITE_MISUSE, QStringLiteral("statement not prepared"));
    // The bind error is reported once and then cleared. reset() also drops the other bindings, so
    // the next run starts clean.
    const int rc = m_bindError;
    m_bindError = 0;
    if (rc == SQLITE_OK)
        return DbStatus();
    reset();
    return DbStatus(rc,
                    QStringLiteral("cannot bind parameter: %1").arg(QString::fromUtf8(sqlite3_errstr(rc))));
}

DbStatus DbStatement::exec()
{
    DbStatus st = readyToStep();
    if (!st.ok())
        return st;
    int rc;
    // Result rows are stepped through and discarded until DONE or an error.
    do {
        rc = sqlite3_step(m_stmt);
    } while (rc == SQLITE_ROW);
    st = m_db->status(rc);
    reset();
    return st;
}

DbStatus DbStatement::next(bool& row)
{
    row = false;
    DbStatus st = readyToStep();
    if (!st.ok())
        return st;
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW) {
        row = true;
        return DbStatus();
    }
    st = m_db->status(rc);
    // Unlike reset(), this keeps the bindings, so the same cursor can be run again with the same
    // parameters.
    sqlite3_reset(m_stmt);
    return st;
}

qint64 DbStatement::intField(int column) const
{
    return m_stmt ? sqlite3_column_int64(m_stmt, column) : 0;
}

QString DbStatement::textField(int column) const
{
    if (!m_stmt)
        return QString();
    // The text is fetched before its byte count, so the count matches the UTF-8 form. A NULL
    // column gives a null pointer and size 0, which becomes an empty QString.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
    const int size = sqlite3_column_bytes(m_stmt, column);
    return QString::fromUtf8(text, size);
}

void DbStatement::reset()
{
    if (m_stmt) {
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
    }
    m_bindError = 0;
}
