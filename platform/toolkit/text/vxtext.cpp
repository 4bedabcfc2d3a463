// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/toolkit/text/vxtext.h"

#include "platform/toolkit/text/vxtranslator.h"

#include <QCoreApplication>
#include <QPointer>

namespace {
QPointer<VxTranslator> installed;
}

QString vxTr(const char* id, const char* english)
{
    if (installed)
        return installed->translate(VxTranslator::Context, id, english);
    return QString::fromUtf8(english);
}

bool vxInstallTranslations(const QLocale& locale)
{
    vxRemoveTranslations();
    auto* translator = new VxTranslator(QCoreApplication::instance());
    const bool found = translator->loadFor(locale);
    QCoreApplication::installTranslator(translator);
    installed = translator;
    return found;
}

void vxRemoveTranslations()
{
    if (!installed)
        return;
    QCoreApplication::removeTranslator(installed);
    delete installed.data();
}

QString vxBreakablePath(const QString& path)
{
    QString out = path;
    out.replace(QLatin1Char('/'), QStringLiteral("/\u200b"));
    return out;
}
