// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

// The text of `id` in the language of the installed translation, or
// `english` where that language has none (or none is installed). Texts with
// "%1", "%2" come back unchanged for QString::arg.
QString vxTr(const char* id, const char* english);

// The same for a text that takes a count: the plural form of the installed
// language for `n`, or `englishOne` (n is 1) or `englishOther` where there is
// none. The count is filled in by the caller with QString::arg, as "%1".
QString vxTrN(const char* id, const char* englishOne, const char* englishOther, int n);

// `path` with a break opportunity (a zero-width space) after every '/', so a
// word-wrapped text can break a long file path between folders.
QString vxBreakablePath(const QString& path);

// Installs the program's translation for `locale` (replacing an earlier
// one). From then on QObject::tr(id, english) in any class answers like
// vxTr. Returns true when a translation for the locale's language was found;
// false means English. May be called before the application object exists,
// for vxTr alone.
bool vxInstallTranslations(const QLocale& locale = QLocale::system());

// Removes the translation installed by vxInstallTranslations.
void vxRemoveTranslations();
