// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/toolkit/skin/res_icon_reader.h"

#include "platform/toolkit/toolkitlog.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImageReader>
#include <QMutex>
#include <QPixmapCache>
#include <QScreen>

#include <cmath>

namespace {

// cacheKey of every pixmap handed out -> the name it was read under.
QHash<qint64, QString>& names()
{
    static QHash<qint64, QString> table;
    return table;
}

// The pictures are also drawn at 2, 3 and 4 times their size, for screens
// drawn at a larger scale: the resource path of the size that suits the
// application's pixel ratio, and that ratio.
QString pathFor(const QString& file, int& ratio)
{
    qreal highest = 1.0;
    if (qGuiApp) {
        // Asked of the screens each time: the application's own figure is
        // kept from its first use.
        for (const QScreen* screen : QGuiApplication::screens())
            highest = std::max(highest, screen->devicePixelRatio());
    }
    ratio = std::min(4, int(std::ceil(highest)));
    for (; ratio > 1; --ratio) {
        const QString path = QStringLiteral(":/icons/%1x/").arg(ratio) + file;
        if (QFile::exists(path))
            return path;
    }
    ratio = 1;
    return QStringLiteral(":/icons/") + file;
}

// The format a picture's first bytes name, for the formats the built-in
// pictures come in; empty for anything else. A reader told the format
// decodes at once; one that decides from the content first loads every
// image format plugin there is to ask each whether it reads the file.
QByteArray formatOf(const QByteArray& head)
{
    if (head.startsWith("\x89PNG\r\n\x1a\n"))
        return QByteArrayLiteral("png");
    if (head.startsWith("\xff\xd8\xff"))
        return QByteArrayLiteral("jpeg");
    if (head.startsWith("GIF87a") || head.startsWith("GIF89a"))
        return QByteArrayLiteral("gif");
    return QByteArray();
}

// The picture at a resource path; a null image and `error` when it cannot
// be read. Safe on any thread.
QImage decode(const QString& path, QString& error)
{
    QFile device(path);
    QImageReader reader;
    const QByteArray format = device.open(QIODevice::ReadOnly) ? formatOf(device.peek(8)) : QByteArray();
    if (format.isEmpty()) {
        reader.setFileName(path);
        reader.setDecideFormatFromContent(true);
    } else {
        reader.setDevice(&device);
        reader.setFormat(format);
        reader.setAutoDetectImageFormat(false);
    }
    QImage image = reader.read();
    if (image.isNull())
        error = reader.errorString();
    return image;
}

// Pictures read ahead and not yet asked for, by resource path; none are
// kept once the reading ahead has ended.
QMutex readAheadMutex;
QHash<QString, QImage> readAheadImages;
bool readAheadEnded = false;

QImage takeReadAhead(const QString& path)
{
    QMutexLocker lock(&readAheadMutex);
    return readAheadImages.take(path);
}

} // namespace

QPixmap RES_ICON_Reader::getIcon(const QString& file, bool cached)
{
    if (file.isEmpty())
        return QPixmap();
    int ratio = 1;
    const QString path = pathFor(file, ratio);
    const QString cacheKey = QStringLiteral("vxicon:") + path;
    QPixmap pixmap;
    if (cached && QPixmapCache::find(cacheKey, &pixmap))
        return pixmap;

    QString error;
    QImage image = takeReadAhead(path);
    if (image.isNull())
        image = decode(path, error);
    if (image.isNull()) {
        qCWarning(lcToolkit, "no picture named %s: %s", qPrintable(file), qPrintable(error));
        return QPixmap();
    }
    // Converted in place where the format allows, not copied.
    pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(ratio);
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

QStringList RES_ICON_Reader::resourcePaths(const QStringList& files)
{
    QStringList paths;
    int ratio = 1;
    for (const QString& file : files)
        paths.append(pathFor(file, ratio));
    return paths;
}

void RES_ICON_Reader::readAhead(const QStringList& paths)
{
    for (const QString& path : paths) {
        {
            QMutexLocker lock(&readAheadMutex);
            if (readAheadEnded)
                return;
        }
        QString error;
        QImage image = decode(path, error);
        // One that cannot be read is left to getIcon(), which says so.
        QMutexLocker lock(&readAheadMutex);
        if (readAheadEnded)
            return;
        if (!image.isNull())
            readAheadImages.insert(path, std::move(image));
    }
}

void RES_ICON_Reader::endReadAhead()
{
    QMutexLocker lock(&readAheadMutex);
    readAheadEnded = true;
    readAheadImages.clear();
}

int RES_ICON_Reader::readAheadWaiting()
{
    QMutexLocker lock(&readAheadMutex);
    return int(readAheadImages.size());
}
