// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

struct sqlite3;
class FMRADIO_DataManager;

// Files and store handling shared by the store tests. Database checks go
// through a connection of their own, not through the store.
namespace storefixture {

QString settingsPath();
QString dbPath();

// Deletes the store (which saves, as at quit) and every settings and
// database file.
void resetAll();
// Deletes the store as the radio does at quit.
void quitStore();
// A fresh store, loaded.
FMRADIO_DataManager* loadStore();

bool writeSettings(const QByteArray& text);
QByteArray fileBytes(const QString& path);

// Runs statements on the database file.
bool sql(const char* statements);
// Each row of `query` as text fields.
QList<QStringList> rows(const char* query);

// A second connection that holds the write lock while it lives.
class WriteLock
{
public:
    WriteLock();
    ~WriteLock();
    bool held() const { return m_held; }

private:
    sqlite3* m_db = nullptr;
    bool m_held = false;
};

} // namespace storefixture
