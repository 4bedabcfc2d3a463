// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/toolkit/text/vxtext.h"

#include "platform/toolkit/text/vxtranslator.h"

#include <QCoreApplication>
#include <QPointer>

namespace {
// A QPointer, so it reads null once the translator is deleted, whether here or along with its
// parent application object.
QPointer<VxTranslator> installed;
}

// When installed, the English text is passed as the disambiguation, so the translator returns it
// when the id has no translation.
QString vxTr(const char* id, const char* english)
{
    if (installed)
        return installed->translate(VxTranslator::Context, id, english);
    return QString::fromUtf8(english);
}

QString vxTrN(const char* id, const char* englishOne, const char* englishOther, int n)
{
    if (installed) {
        // With no disambiguation, a missing translation comes back empty, so the English singular
        // or plural below is chosen instead.
        const QString found = installed->translate(VxTranslator::Context, id, nullptr, n);
        if (!found.isEmpty())
            return found;
    }
    // The English rule: 1 takes the singular, and every other count, 0 included, takes the plural.
    return QString::fromUtf8(n == 1 ? englishOne : englishOther);
}

bool vxInstallTranslations(const QLocale& locale)
{
    // The earlier translator is removed and deleted first, so at most one set up here is ever
    // live.
    vxRemoveTranslations();
    auto* translator = new VxTranslator(QCoreApplication::instance());
    const bool found = translator->loadFor(locale);
    // Before the application object exists only vxTr answers; installed
    // again once it does, tr() in any class answers too.
    if (QCoreApplication::instance())
        QCoreApplication::installTranslator(translator);
    // Kept even when no catalogue was found: translate then returns the English texts.
    installed = translator;
    return found;
}

void vxRemoveTranslations()
{
    if (!installed)
        return;
    QCoreApplication::removeTranslator(installed);
    // Deleting it resets `installed` to null.
    delete installed.data();
}

QString vxBreakablePath(const QString& path)
{
    QString out = path;
    out.replace(QLatin1Char('/'), QStringLiteral("/\u200b"));
    return out;
}
