// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QString>
#include <QStringList>

// Reads the program's built-in pictures (":/icons/<file>") by file name.
//
// The content decides the format, so a picture may be stored as PNG under
// a name ending in ".gif", ".jpg" or ".g". An empty name gives an empty
// pixmap; an unknown one an empty pixmap and one warning. Where the
// application draws at a larger pixel ratio (a scaled desktop screen), the
// picture comes from the copy drawn at that size, with that pixel ratio, so
// its deviceIndependentSize() is that of the picture.
class RES_ICON_Reader
{
public:
    RES_ICON_Reader() = default;

    // `cached` keeps the decoded picture for the next reader that asks.
    QPixmap getIcon(const QString& file, bool cached = true);

    // The file name a pixmap was read under, as long as it is that pixmap
    // or an unmodified copy of it; empty otherwise.
    static QString iconName(const QPixmap& pixmap);

    // Reading ahead, for a screen about to be built: where getIcon() reads
    // each of `files` from at the application's present pixel ratio (on the
    // application's thread), and decoding those on any thread, to be taken
    // by the first getIcon() of each in place of reading it again. Once the
    // screen is built, endReadAhead() lets go of what it did not take, and
    // what is read ahead after that is dropped.
    static QStringList resourcePaths(const QStringList& files);
    static void readAhead(const QStringList& paths);
    static void endReadAhead();
    // How many pictures read ahead wait to be taken.
    static int readAheadWaiting();
};
