// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/config/inifile.h"

#include <QString>

#include <vector>

// An INI settings file with typed reads that fall back to a default and
// writes that stay in memory until flush() replaces the file atomically.
// Reads see the file as it was when the object was made, plus the writes
// made since. The file on disk is never touched before flush(): dropping
// the object without flushing loses the pending writes and leaves the file
// as it was.
class VxConfig
{
public:
    explicit VxConfig(const QString& file, bool unused = false);
    ~VxConfig();

    VxConfig(const VxConfig&) = delete;
    VxConfig& operator=(const VxConfig&) = delete;

    // $XDG_CONFIG_HOME/vesk/, ending in '/'; the folder is created (owner
    // only) when missing.
    static QString getSettingDirectory();

    // The default for a missing key or a value that is not a decimal integer
    // fitting an int.
    int readNumEntry(const QString& group, const QString& key, int def) const;
    // true/false/1/0 in any case; anything else gives the default.
    bool readBoolEntry(const QString& group, const QString& key, bool def) const;
    // The value as written, trimmed; the default for a missing key.
    QString readEntry(const QString& group, const QString& key, const QString& def) const;

    void writeEntry(const QString& group, const QString& key, int value);
    void writeEntry(const QString& group, const QString& key, unsigned int value);

    // Reads the file again, applies the writes made since the last flush,
    // so entries others changed meanwhile are kept, and puts the result in
    // place through a temporary file readable by the owner only, synced and
    // renamed over the file. False when any step fails, the file exists but
    // cannot be read included; the old file then stays.
    bool flush();

    QString fileName() const { return m_path; }

private:
    struct Write
    {
        QString group;
        QString key;
        QString value;
    };

    void write(const QString& group, const QString& key, const QString& value);

    QString m_path;
    IniFile m_entries;          // the file as read, with the writes made since
    std::vector<Write> m_dirty; // the writes not flushed yet, in order
};
