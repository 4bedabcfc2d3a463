// SPDX-License-Identifier: GPL-3.0-or-later
#include "radio/recordingname.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
constexpr int MaxStationLength = 100;
} // namespace

QString RecordingName::folder()
{
    // Qt reads XDG_MUSIC_DIR from user-dirs.dirs and falls back to ~/Music.
    QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    if (music.isEmpty())
        music = QDir::homePath() + QStringLiteral("/Music");
    return QDir(music).filePath(QStringLiteral("FM Radio"));
}

// Worked example: " .Jazz/FM\t:1 " maps to " .Jazz_FM _1 ", simplifies to ".Jazz_FM _1" and loses
// its dot to become "Jazz_FM _1".
QString RecordingName::safeStation(const QString& station)
{
    QString name;
    name.reserve(station.size());
    for (const QChar c : station) {
        if (c.isSpace())
            name += QLatin1Char(' ');
        else if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format ||
                 QStringLiteral("/\\:*?\"<>|").contains(c))
            name += QLatin1Char('_');
        else
            name += c;
    }
    name = name.simplified();
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    // Trimmed again because the cut at 100 characters can end on a space.
    name = name.left(MaxStationLength).trimmed();
    return name.isEmpty() ? QStringLiteral("Recording") : name;
}

QString RecordingName::path(const QString& folder, const QString& station, const QDateTime& start,
                            const QString& extension)
{
    const QDir dir(folder);
    const QString base =
        safeStation(station) + QLatin1Char(' ') + start.toString(QStringLiteral("yyyy-MM-dd HH-mm"));
    QString candidate = dir.filePath(base + QLatin1Char('.') + extension);
    // The count starts at 2, so the first clash becomes " (2)". A dangling symlink counts as
    // taken: exists() follows the link and reports false, but isSymLink() is true.
    for (int n = 2; QFileInfo::exists(candidate) || QFileInfo(candidate).isSymLink(); ++n)
        candidate = dir.filePath(QStringLiteral("%1 (%2).%3").arg(base).arg(n).arg(extension));
    return candidate;
}
