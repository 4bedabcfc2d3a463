// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/toolkit/skin/vxskinservice.h"

#include "platform/toolkit/toolkitlog.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <limits>

VxSkinService::VxSkinService(const QString& appName)
{
    const QString file = fileNameFor(appName);
    m_user = open(userSkinDirectory() + file);
    m_builtIn = open(QStringLiteral(":/skin/") + file);
}

VxSkinService::~VxSkinService() = default;

QString VxSkinService::userSkinDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/vesk/skin/");
}

QString VxSkinService::fileNameFor(const QString& appName)
{
    if (appName.endsWith(QLatin1String(".ini")))
        return appName;
    return appName + QStringLiteral(".ini");
}

namespace {

// True when `value` names a file outside the program's resources and the
// skin folder: an absolute or home path, a URL, or a way up out of the
// folder. Plain names and ":/" resource paths stay inside.
bool namesOutsideFile(const QString& value)
{
    const QString v = value.trimmed();
    if (v.startsWith(QLatin1String(":/")))
        return false;
    if (v.startsWith(QLatin1Char('/')) || v.startsWith(QLatin1Char('~')) || v.contains(QLatin1Char('\\')) ||
        v.contains(QLatin1String("://")) || v.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        return true;
    return v.split(QLatin1Char('/')).contains(QLatin1String(".."));
}

} // namespace

std::unique_ptr<QSettings> VxSkinService::open(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return nullptr;
    auto settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
    if (settings->status() != QSettings::NoError) {
        qCWarning(lcToolkit, "skin file %s cannot be read; its values are ignored", qPrintable(path));
        return nullptr;
    }
    // Pictures and fonts come from the program or the skin folder, never
    // from elsewhere on the disk: a file that points elsewhere is refused.
    const QStringList keys = settings->allKeys();
    for (const QString& key : keys) {
        for (const QString& value : settings->value(key).toStringList()) {
            if (namesOutsideFile(value)) {
                qCWarning(lcToolkit,
                          "skin file %s refused: %s names %s, outside the program and the skin folder",
                          qPrintable(path), qPrintable(key), qPrintable(value));
                return nullptr;
            }
        }
    }
    return settings;
}

namespace {

bool readInt(const QSettings& settings, const QString& path, int* out)
{
    const QVariant value = settings.value(path);
    if (!value.isValid())
        return false;
    bool ok = false;
    const qlonglong n = value.toString().trimmed().toLongLong(&ok, 0);
    if (!ok || n < std::numeric_limits<qint32>::min() || n > std::numeric_limits<quint32>::max()) {
        qCWarning(lcToolkit, "skin value %s is not an integer: %s", qPrintable(path),
                  qPrintable(value.toString()));
        return false;
    }
    *out = static_cast<int>(static_cast<quint32>(n));
    return true;
}

} // namespace

int VxSkinService::readNumEntryFromSkin(const QString& skinClass, const QString& key, int def) const
{
    const QString path = skinClass + QLatin1Char('/') + key;
    int result = def;
    if (m_user && readInt(*m_user, path, &result))
        return result;
    if (m_builtIn && readInt(*m_builtIn, path, &result))
        return result;
    return def;
}
