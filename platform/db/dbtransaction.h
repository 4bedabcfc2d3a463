// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/db/database.h"

// Scope guard for a transaction: what is not committed when the guard goes
// out of scope is rolled back.
class DbTransaction
{
public:
    explicit DbTransaction(Database& db) : m_db(db) {}
    ~DbTransaction();

    DbTransaction(const DbTransaction&) = delete;
    DbTransaction& operator=(const DbTransaction&) = delete;

    DbStatus begin(Database::TransactionMode mode = Database::TransactionMode::Deferred);
    DbStatus commit();
    void abort();

private:
    Database& m_db;
    bool m_active = false;
};
