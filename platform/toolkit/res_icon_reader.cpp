/*
 * Reads built-in pictures from ":/icons/" by file name, letting the content decide the format. It
 * can keep each decoded picture in the process-wide QPixmapCache. Each pixmap it hands out has its
 * cacheKey recorded against the file name, so iconName() can map the pixmap, or an unmodified copy
 * sharing its key, back to that name.
 */
#include "platform/toolkit/res_icon_reader.h"

#include "platform/toolkit/toolkitlog.h"

#include <QHash>
#include <QImageReader>
#include <QPixmapCache>

namespace {

// cacheKey of every pixmap handed out -> the name it was read under.
QHash<qint64, QString>& names()
{
    // Created on first use; entries are added for each decoded picture and never removed.
    static QHash<qint64, QString> table;
    return table;
}

} // namespace

QPixmap RES_ICON_Reader::getIcon(const QString& file, bool cached)
{
    if (file.isEmpty())
        return QPixmap();
    // The prefix keeps these entries apart from any other keys in the shared QPixmapCache.
    const QString cacheKey = QStringLiteral("vxicon:") + file;
    QPixmap pixmap;
    if (cached && QPixmapCache::find(cacheKey, &pixmap))
        return pixmap;

    QImageReader reader(QStringLiteral(":/icons/") + file);
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (image.isNull()) {
        qCWarning(lcToolkit, "no picture named %s: %s", qPrintable(file), qPrintable(reader.errorString()));
        return QPixmap();
    }
    pixmap = QPixmap::fromImage(image);
    names().insert(pixmap.cacheKey(), file);
    if (cached)
        QPixmapCache::insert(cacheKey, pixmap);
    return pixmap;
}

QString RES_ICON_Reader::iconName(const QPixmap& pixmap)
{
    if (pixmap.isNull())
        return QString();
    return names().value(pixmap.cacheKey());
}
