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

QString entryPath(const QString& group, const QString& key)
{
    return group + QLatin1Char('/') + key;
}

bool syncDirectory(const QString& dir)
{
    const int fd = ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

} // namespace

VxConfig::VxConfig(const QString& file, bool) : m_path(file), m_file(file, QSettings::IniFormat)
{
    if (m_file.status() != QSettings::NoError)
        qCWarning(lcConfig) << "settings file" << file
                            << "could not be read completely; missing values use defaults";
}

VxConfig::~VxConfig() = default;

QString VxConfig::getSettingDirectory()
{
    const QString dir =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/vesk/");
    if (!QFileInfo::exists(dir)) {
        if (QDir().mkpath(dir))
            QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        else
            qCWarning(lcConfig) << "cannot create settings folder" << dir;
    }
    return dir;
}

QString VxConfig::rawValue(const QString& group, const QString& key, bool& found) const
{
    const QString path = entryPath(group, key);
    const auto pending = m_pending.constFind(path);
    if (pending != m_pending.constEnd()) {
        found = true;
        return *pending;
    }
    const QVariant v = m_file.value(path);
    found = v.isValid();
    // A comma list reads as a string list; it is not a number or a flag.
    if (found && v.metaType().id() != QMetaType::QString) {
        qCWarning(lcConfig) << m_path << path << "is not a single value";
        return QString();
    }
    return v.toString().trimmed();
}

int VxConfig::readNumEntry(const QString& group, const QString& key, int def) const
{
    bool found = false;
    const QString text = rawValue(group, key, found);
    if (!found)
        return def;
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    if (!ok) {
        qCWarning(lcConfig) << m_path << entryPath(group, key) << "is not an integer; using" << def;
        return def;
    }
    return value;
}

bool VxConfig::readBoolEntry(const QString& group, const QString& key, bool def) const
{
    bool found = false;
    const QString text = rawValue(group, key, found).toLower();
    if (!found)
        return def;
    if (text == QLatin1String("true") || text == QLatin1String("1"))
        return true;
    if (text == QLatin1String("false") || text == QLatin1String("0"))
        return false;
    qCWarning(lcConfig) << m_path << entryPath(group, key) << "is not a boolean; using" << def;
    return def;
}

void VxConfig::writeEntry(const QString& group, const QString& key, int value)
{
    m_pending.insert(entryPath(group, key), QString::number(value));
}

void VxConfig::writeEntry(const QString& group, const QString& key, unsigned int value)
{
    m_pending.insert(entryPath(group, key), QString::number(value));
}

bool VxConfig::flush()
{
    const QFileInfo target(m_path);
    const QString dir = target.absolutePath();
    if (!QDir().mkpath(dir)) {
        qCWarning(lcConfig) << "cannot create folder" << dir;
        return false;
    }
    if (target.exists() && !target.isFile()) {
        qCWarning(lcConfig) << m_path << "is not a regular file; settings not written";
        return false;
    }

    // QTemporaryFile creates the file with mode 0600; QSettings keeps the
    // mode of the file it rewrites.
    QTemporaryFile tmp(m_path + QStringLiteral(".XXXXXX"));
    if (!tmp.open()) {
        qCWarning(lcConfig) << "cannot create a temporary file beside" << m_path << tmp.errorString();
        return false;
    }
    tmp.close();
    {
        QSettings out(tmp.fileName(), QSettings::IniFormat);
        const QStringList keys = m_file.allKeys();
        for (const QString& key : keys)
            out.setValue(key, m_file.value(key));
        for (auto it = m_pending.constBegin(); it != m_pending.constEnd(); ++it)
            out.setValue(it.key(), it.value());
        out.sync();
        if (out.status() != QSettings::NoError) {
            qCWarning(lcConfig) << "cannot write settings to" << tmp.fileName();
            return false;
        }
    }
    if (std::rename(QFile::encodeName(tmp.fileName()).constData(), QFile::encodeName(m_path).constData()) !=
        0) {
        qCWarning(lcConfig) << "cannot replace" << m_path;
        return false;
    }
    tmp.setAutoRemove(false);
    if (!syncDirectory(dir))
        qCWarning(lcConfig) << "cannot sync folder" << dir;
    return true;
}
