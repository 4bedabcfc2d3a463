// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/config/setuputility.h"

#include "platform/config/configlog.h"
#include "platform/config/inifile.h"

#include <QFile>
#include <QStandardPaths>

bool SETUP_Utility::getFlexBit(SETUP_FLEX_ID_T id, bool& value)
{
    // The file is read again on every call; nothing is cached.
    const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                         QStringLiteral("/vesk/setup.cfg");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    IniFile ini;
    ini.parse(file.readAll());
    // The key is the id in decimal: id 7 is key "7" in [FLEX].
    const QString raw = ini.value(QStringLiteral("FLEX"), QString::number(id));
    if (raw.isNull())
        return false;
    if (IniFile::toBool(raw, value))
        return true;
    // The bad value is only logged. The caller sees false, as for a missing key.
    qCWarning(lcConfig) << path << "flag" << id << "is not a boolean:" << raw;
    return false;
}
