// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QTranslator>

// Looks texts up by their resource id ("TXT_RID_..." or "FMT_RID_...").
//
// The program asks for a text as tr(id, english) from any class, so the
// lookup ignores the context: the id alone selects the translation of the
// loaded language. Where the language has none, the English wording (passed
// as the disambiguation) is the answer. A text that takes a count is looked
// up with it (`n`), and the catalogue picks the language's plural form. Other source texts are left to the
// translators installed after or before this one.
class VxTranslator : public QTranslator
{
    Q_OBJECT
public:
    explicit VxTranslator(QObject* parent = nullptr);

    // Loads ":/translations/fmradio_<lang>_<TERRITORY>.qm" or else
    // ":/translations/fmradio_<lang>.qm" for the first of the locale's UI
    // languages that has one. False when none has: English is then used.
    bool loadFor(const QLocale& locale);

    // "de", "pt_BR": the catalogue loaded; empty for English.
    QString language() const { return m_language; }

    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }

    // The context under which the translation files keep their ids.
    static constexpr const char* Context = "fmradio";

    static bool isTextId(const char* sourceText);

private:
    QTranslator m_catalogue;
    QString m_language;
};
