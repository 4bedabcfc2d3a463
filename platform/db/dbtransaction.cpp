// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/db/dbtransaction.h"

DbTransaction::~DbTransaction()
{
    // An uncommitted transaction is rolled back here; after a successful commit this does nothing.
    abort();
}

DbStatus DbTransaction::begin(Database::TransactionMode mode)
{
    const DbStatus st = m_db.begin(mode);
    // The guard is active only if BEGIN succeeded, so a failed begin never leads to a ROLLBACK.
    m_active = st.ok();
    return st;
}

DbStatus DbTransaction::commit()
{
    if (!m_active)
        return DbStatus::failure(QStringLiteral("no transaction to commit"));
    const DbStatus st = m_db.commit();
    if (st.ok())
        m_active = false;
    else
        abort();
    return st;
}

void DbTransaction::abort()
{
    if (m_active) {
        m_db.abort();
        m_active = false;
    }
}
