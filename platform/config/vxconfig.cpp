// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/config/vxconfig.h"

#include "platform/config/configlog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The rename in flush() is lasting only once the folder holding the entry is synced too.
bool syncDirectory(const QString& dir)
{
    // O_DIRECTORY makes the open fail when the path is not a folder.
    const int fd = ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// The entries of `path`; none for a missing file. False when the file
// exists but cannot be read.
bool readFile(const QString& path, IniFile& entries)
{
    QFile f(path);
    // A missing file counts as read, with `entries` left untouched.
    if (!f.exists())
        return true;
    if (!f.open(QIODevice::ReadOnly)) {
        qCWarning(lcConfig) << "cannot read settings file" << path << f.errorString();
        return false;
    }
    entries.parse(f.readAll());
    return true;
}

} // namespace

// The bool argument is ignored. An unreadable file leaves m_entries empty, so every read gives its
// default until flush.
VxConfig::VxConfig(const QString& file, bool) : m_path(file)
{
    if (!readFile(file, m_entries))
        qCWarning(lcConfig) << "using defaults for" << file;
}

VxConfig::~VxConfig() = default;

QString VxConfig::getSettingDirectory()
{
    const QString dir =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/vesk/");
    // Permissions are set only on a folder made here: owner read, write and search. A folder that
    // already exists keeps its own permissions.
    if (!QFileInfo::exists(dir)) {
        if (QDir().mkpath(dir))
            QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        else
            qCWarning(lcConfig) << "cannot create settings folder" << dir;
    }
    return dir;
}

int VxConfig::readNumEntry(const QString& group, const QString& key, int def) const
{
    const QString raw = m_entries.value(group, key);
    if (raw.isNull())
        return def;
    bool ok = false;
    // A quoted "\"42\"" gives 42. A comma list gives null and so the default. Base 10 makes "0x10"
    // fail too.
    const int value = IniFile::singleValue(raw).trimmed().toInt(&ok, 10);
    if (!ok) {
        qCWarning(lcConfig) << m_path << group << key << "is not an integer:" << raw << "- using" << def;
        return def;
    }
    return value;
}

bool VxConfig::readBoolEntry(const QString& group, const QString& key, bool def) const
{
    const QString raw = m_entries.value(group, key);
    if (raw.isNull())
        return def;
    // toBool leaves `value` alone on failure, so starting at def keeps the default.
    bool value = def;
    if (IniFile::toBool(raw, value))
        return value;
    qCWarning(lcConfig) << m_path << group << key << "is not a boolean:" << raw << "- using" << def;
    return def;
}

QString VxConfig::readEntry(const QString& group, const QString& key, const QString& def) const
{
    const QString raw = m_entries.value(group, key);
    // An unquoted comma list comes back as an empty string here, not as def.
    return raw.isNull() ? def : IniFile::singleValue(raw).trimmed();
}

void VxConfig::write(const QString& group, const QString& key, const QString& value)
{
    // Going into m_entries lets reads see the write at once. The log keeps it to be replayed on
    // the file as reread at flush.
    m_entries.setValue(group, key, value);
    m_dirty.push_back({group, key, value});
}

void VxConfig::writeEntry(const QString& group, const QString& key, int value)
{
    // Numbers are stored as plain decimal text.
    write(group, key, QString::number(value));
}

void VxConfig::writeEntry(const QString& group, const QString& key, unsigned int value)
{
    write(group, key, QString::number(value));
}

bool VxConfig::flush()
{
    const QFileInfo target(m_path);
    const QString dir = target.absolutePath();
    // mkpath also succeeds when the folder exists already.
    if (!QDir().mkpath(dir)) {
        qCWarning(lcConfig) << "cannot create folder" << dir;
        return false;
    }
    // A folder, say, at m_path would make the rename fail or replace the wrong thing, so nothing
    // is written.
    if (target.exists() && !target.isFile()) {
        qCWarning(lcConfig) << m_path << "is not a regular file; settings not written";
        return false;
    }

    // Entries others wrote since the file was read stay; a file that cannot
    // be read is not replaced by one that would lack its entries.
    IniFile entries;
    // The file is reread so entries written by others since construction are not lost.
    if (!readFile(m_path, entries)) {
        qCWarning(lcConfig) << "settings not written to" << m_path;
        return false;
    }
    // Replayed in order, so the last write of a key wins.
    for (const Write& w : m_dirty)
        entries.setValue(w.group, w.key, w.value);

    // A temporary file is made with mode 0600, written, synced to disk and
    // renamed over the old file, which stays whole until the rename.
    QTemporaryFile tmp(m_path + QStringLiteral(".XXXXXX"));
    // The template puts the temporary file beside the target, on the same filesystem the rename
    // needs. QTemporaryFile creates it readable by the owner only.
    if (!tmp.open()) {
        qCWarning(lcConfig) << "cannot create a temporary file beside" << m_path << tmp.errorString();
        return false;
    }
    const QByteArray text = entries.serialize();
    // Written whole, flushed out of Qt's buffer and fsynced before the rename. On failure the
    // temporary file is removed when tmp goes out of scope.
    if (tmp.write(text) != text.size() || !tmp.flush() || ::fsync(tmp.handle()) != 0) {
        qCWarning(lcConfig) << "cannot write settings to" << tmp.fileName() << tmp.errorString();
        return false;
    }
    // rename replaces the target in one step: readers see either the old file or the new one.
    if (std::rename(QFile::encodeName(tmp.fileName()).constData(), QFile::encodeName(m_path).constData()) !=
        0) {
        qCWarning(lcConfig) << "cannot replace" << m_path;
        return false;
    }
    // The file now lives under m_path. It must not be removed when tmp goes out of scope.
    tmp.setAutoRemove(false);
    // Later reads now see the merged file, entries changed by others included.
    m_entries = entries;
    m_dirty.clear();
    // The file is already replaced by now, so a failed folder sync is only logged and flush still
    // succeeds.
    if (!syncDirectory(dir))
        qCWarning(lcConfig) << "cannot sync folder" << dir;
    return true;
}
