#pragma once

#include "platform/config/inifile.h"

#include <QString>

// An INI settings file with typed reads that fall back to a default and
// writes that stay in memory until flush() replaces the file atomically.
// The file is read once, when the object is made.
// The file on disk is never touched before flush(): dropping the object
// without flushing loses the pending writes and leaves the file as it was.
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

    void writeEntry(const QString& group, const QString& key, int value);
    void writeEntry(const QString& group, const QString& key, unsigned int value);

    // Writes every entry (those read from the file and those written since)
    // to a temporary file readable by the owner only, syncs it and renames it
    // over the file. False when any step fails; the old file then stays.
    bool flush();

    QString fileName() const { return m_path; }

private:
    QString m_path;
    IniFile m_entries; // the file as read, with the writes made since
};
