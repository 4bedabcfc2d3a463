// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>

// Where a recording goes and what it is called: the user's music folder
// (XDG_MUSIC_DIR as xdg-user-dirs sets it, else ~/Music) under "FM Radio",
// named by the station and the start time ("Jazz FM 2026-12-13 07-30.ogg").
struct RecordingName
{
    // The folder recordings go to (not made here).
    static QString folder();

    // The station as a file name: characters no file system or desktop
    // takes well ('/', '\\', ':', '*', '?', '"', '<', '>', '|', control
    // characters) become '_', blanks (tabs, line ends) fold into one space,
    // leading dots and outer spaces go, and it is kept to 100 characters;
    // "Recording" when nothing is left.
    static QString safeStation(const QString& station);

    // "<station> <yyyy-MM-dd HH-mm>.<extension>" in `folder`, with " (2)",
    // " (3)", ... before the extension where a file of that name exists.
    static QString path(const QString& folder, const QString& station, const QDateTime& start,
                        const QString& extension);
};
