#include "platform/config/setuputility.h"

#include "platform/config/configlog.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

bool SETUP_Utility::getFlexBit(SETUP_FLEX_ID_T id, bool& value)
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                         QStringLiteral("/vesk/setup.cfg");
    if (!QFileInfo(path).isFile())
        return false;
    const QSettings file(path, QSettings::IniFormat);
    const QVariant v = file.value(QStringLiteral("FLEX/") + QString::number(id));
    if (!v.isValid() || v.metaType().id() != QMetaType::QString)
        return false;
    const QString text = v.toString().trimmed().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("1")) {
        value = true;
        return true;
    }
    if (text == QLatin1String("false") || text == QLatin1String("0")) {
        value = false;
        return true;
    }
    qCWarning(lcConfig) << path << "flag" << id << "is not a boolean";
    return false;
}
