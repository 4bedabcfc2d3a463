// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/toolkit/text/vxtranslator.h"

#include <QStringList>

#include <cstring>

VxTranslator::VxTranslator(QObject* parent) : QTranslator(parent)
{}

bool VxTranslator::loadFor(const QLocale& locale)
{
    // Cleared first, so a failed search means English. translate also stops consulting a catalogue
    // loaded by an earlier call.
    m_language.clear();
    for (const QString& ui : locale.uiLanguages()) {
        // "pt-BR" leads to fmradio_pt_BR.qm; "de-DE" and "de" both lead to
        // fmradio_de.qm.
        const QString lang = ui.section(QLatin1Char('-'), 0, 0).toLower();
        // The first English or C entry in the preference list ends the search, so English wins
        // over every language ranked after it.
        if (lang.isEmpty() || lang == QLatin1String("en") || lang == QLatin1String("c"))
            break;
        const QString territory = ui.section(QLatin1Char('-'), -1).toUpper();
        QStringList names;
        // A plain "de" has no '-', yet its whole text would pass as the territory "DE". "sr-Latn"
        // yields "LATN", too long, so only "sr" is tried; "zh-Hant-TW" yields zh_TW.
        if (ui.contains(QLatin1Char('-')) && territory.size() == 2)
            names << lang + QLatin1Char('_') + territory;
        names << lang;
        for (const QString& name : names) {
            if (m_catalogue.load(QStringLiteral(":/translations/fmradio_") + name + QStringLiteral(".qm"))) {
                m_language = name;
                return true;
            }
        }
    }
    return false;
}

bool VxTranslator::isTextId(const char* sourceText)
{
    // Null is not an id; only the eight-character prefix is compared.
    return sourceText &&
           (std::strncmp(sourceText, "TXT_RID_", 8) == 0 || std::strncmp(sourceText, "FMT_RID_", 8) == 0);
}

QString VxTranslator::translate(const char*, const char* sourceText, const char* disambiguation, int n) const
{
    // Returning empty hands texts that are not ids to the other installed translators, or to the
    // source text itself.
    if (!isTextId(sourceText))
        return QString();
    if (!m_language.isEmpty()) {
        // The caller's context is ignored: every id is looked up under Context, with no
        // disambiguation.
        const QString found = m_catalogue.translate(Context, sourceText, nullptr, n);
        if (!found.isEmpty())
            return found;
    }
    // Returns the English wording passed as the disambiguation; a call without one gets an empty
    // string, as vxTrN expects.
    if (disambiguation && *disambiguation)
        return QString::fromUtf8(disambiguation);
    return QString();
}
