/*
 * Fits pixmaps into a size and mixes rectangles of two images, working on 32-bit premultiplied
 * ARGB images throughout. process paints the source onto a new transparent image of the target
 * size with smooth scaling, so every call returns a new pixmap. blendBlt first cuts the requested
 * rectangle to both images. It then converts only the destination, in place, and a copy of the
 * source, and combines the two pixel by pixel with integer weights. The pixmap overload runs
 * through images and writes a new pixmap back only when something was mixed.
 */
#include "platform/toolkit/vxskintool.h"

#include <QPainter>

#include <algorithm>

QPixmap VxSkinTool::process(const QPixmap& pixmap, int w, int h, int policy)
{
    // A null result here, before any painting, is how callers tell that nothing could be fitted.
    if (pixmap.isNull() || w <= 0 || h <= 0)
        return QPixmap();
    // The premultiplied format is the one QPainter draws into fastest, and it is also the format
    // blendBlt works in.
    QImage out(w, h, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const int pw = pixmap.width();
    const int ph = pixmap.height();
    switch (policy) {
    case Tile:
        p.drawTiledPixmap(0, 0, w, h, pixmap);
        break;
    case StretchWidth:
        // The picture keeps its own height: a taller picture is cut off at h, and a shorter one
        // leaves transparent rows below it.
        p.drawPixmap(QRect(0, 0, w, ph), pixmap);
        break;
    case StretchHeight:
        p.drawPixmap(QRect(0, 0, pw, h), pixmap);
        break;
    case StretchBoth:
        p.drawPixmap(QRect(0, 0, w, h), pixmap);
        break;
    case KeepAspectFit:
    case KeepAspectCover: {
        // Example: a 100 x 50 picture fitted into 80 x 80 becomes 80 x 40 at (0, 20); covering it
        // becomes 160 x 80 at (-40, 0), and the image's bounds cut off 40 px on each side.
        const QSize scaled = pixmap.size().scaled(
            w, h, policy == KeepAspectFit ? Qt::KeepAspectRatio : Qt::KeepAspectRatioByExpanding);
        p.drawPixmap(
            QRect((w - scaled.width()) / 2, (h - scaled.height()) / 2, scaled.width(), scaled.height()),
            pixmap);
        break;
    }
    case ThreePart: {
        // Example: pw 90 and w 200 give edge 30, so source columns 30..60 are stretched to 140 px.
        // With w 40 the edge is 20 and the middle part shrinks to nothing. All three parts are
        // stretched to height h.
        const int edge = std::min(pw / 3, w / 2);
        p.drawPixmap(QRect(0, 0, edge, h), pixmap, QRect(0, 0, edge, ph));
        p.drawPixmap(QRect(edge, 0, w - 2 * edge, h), pixmap, QRect(edge, 0, pw - 2 * edge, ph));
        p.drawPixmap(QRect(w - edge, 0, edge, h), pixmap, QRect(pw - edge, 0, edge, ph));
        break;
    }
    case NoStretch:
    default:
        p.drawPixmap(0, 0, pixmap);
        break;
    }
    // The painter must release the image before it is turned into a pixmap.
    p.end();
    return QPixmap::fromImage(out);
}

bool VxSkinTool::blendBlt(QImage& dst, int dx, int dy, int w, int h, const QImage& src, int sx, int sy,
                          int srcPercent)
{
    if (dst.isNull() || src.isNull())
        return false;
    // Cut the rectangle to both pictures, in 64 bits so that no sum overflows.
    qint64 x0 = dx, y0 = dy, u0 = sx, v0 = sy, cw = w, ch = h;
    // Each side that starts below 0 moves both origins by the same amount. Example: dx -3, sx 5, w
    // 10 become x0 0, u0 8, cw 7.
    if (x0 < 0) {
        u0 -= x0;
        cw += x0;
        x0 = 0;
    }
    if (y0 < 0) {
        v0 -= y0;
        ch += y0;
        y0 = 0;
    }
    if (u0 < 0) {
        x0 -= u0;
        cw += u0;
        u0 = 0;
    }
    if (v0 < 0) {
        y0 -= v0;
        ch += v0;
        v0 = 0;
    }
    cw = std::min({cw, qint64(dst.width()) - x0, qint64(src.width()) - u0});
    ch = std::min({ch, qint64(dst.height()) - y0, qint64(src.height()) - v0});
    if (cw <= 0 || ch <= 0)
        return false;

    // The weights always sum to 100, so a channel never exceeds 255.
    const int a = std::clamp(srcPercent, 0, 100);
    const int b = 100 - a;
    // This conversion comes after the empty-rectangle check, so a false return leaves the caller's
    // image and its format untouched. A true return may leave the image in the premultiplied
    // format.
    if (dst.format() != QImage::Format_ARGB32_Premultiplied)
        dst = dst.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage from = src.format() == QImage::Format_ARGB32_Premultiplied
                            ? src
                            : src.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (qint64 row = 0; row < ch; ++row) {
        // The pointer offset x0 counts whole pixels, because it is added after the cast to QRgb*.
        auto* d = reinterpret_cast<QRgb*>(dst.scanLine(int(y0 + row))) + x0;
        const auto* s = reinterpret_cast<const QRgb*>(from.constScanLine(int(v0 + row))) + u0;
        for (qint64 col = 0; col < cw; ++col) {
            const QRgb sp = s[col];
            const QRgb dp = d[col];
            // Every channel, alpha included, is mixed with the same weights, and each colour
            // channel stays at or below alpha, so the result is still valid premultiplied data.
            // Example: at 25 %, source 200 over destination 100 gives (5000 + 7500) / 100 = 125,
            // with the remainder truncated.
            d[col] = qRgba((qRed(sp) * a + qRed(dp) * b) / 100, (qGreen(sp) * a + qGreen(dp) * b) / 100,
                           (qBlue(sp) * a + qBlue(dp) * b) / 100, (qAlpha(sp) * a + qAlpha(dp) * b) / 100);
        }
    }
    return true;
}

bool VxSkinTool::blendBlt(QPixmap& dst, int dx, int dy, int w, int h, const QPixmap& src, int sx, int sy,
                          int srcPercent)
{
    // Works on copies; the pixmap is replaced only after a successful mix.
    QImage image = dst.toImage();
    if (!blendBlt(image, dx, dy, w, h, src.toImage(), sx, sy, srcPercent))
        return false;
    dst = QPixmap::fromImage(image);
    return true;
}
