// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/toolkit/skin/vxskintool.h"

#include <QPainter>

#include <algorithm>

// Draws `pixmap` into a new transparent w by h picture according to `policy`; unknown policy
// values draw as NoStretch.
QPixmap VxSkinTool::process(const QPixmap& pixmap, int w, int h, int policy)
{
    if (pixmap.isNull() || w <= 0 || h <= 0)
        return QPixmap();
    // Sizes are those of the picture as drawn; a picture with a larger pixel
    // ratio gives a result with that ratio, drawn at its full size.
    const qreal ratio = pixmap.devicePixelRatio();
    // The backing image is in device pixels: w = 100 at ratio 1.5 gives 150. Setting the ratio
    // lets the painter use logical coordinates.
    QImage out(qRound(w * ratio), qRound(h * ratio), QImage::Format_ARGB32_Premultiplied);
    out.setDevicePixelRatio(ratio);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // pw and ph are logical, so the stretch cases keep the picture's own size on the axis they do
    // not stretch.
    const QSize logical = pixmap.deviceIndependentSize().toSize();
    const int pw = logical.width();
    const int ph = logical.height();
    // Source rectangles are in the picture's own pixels.
    const auto source = [ratio](int x, int y, int sw, int sh) {
        // At ratio 2, a logical x of 10 becomes 20 device pixels in the source.
        return QRectF(x * ratio, y * ratio, sw * ratio, sh * ratio);
    };
    switch (policy) {
    case Tile:
        // Repeats from the top left and is cut at the right and bottom edges.
        p.drawTiledPixmap(0, 0, w, h, pixmap);
        break;
    case StretchWidth:
        // If ph is smaller than h the rest stays transparent; if larger, the image edge cuts it.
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
        // A 100x50 picture in 60x60: Fit draws 60x30 at y = 15; Cover draws 120x60 at x = -30.
        const QSize scaled = logical.scaled(
            w, h, policy == KeepAspectFit ? Qt::KeepAspectRatio : Qt::KeepAspectRatioByExpanding);
        p.drawPixmap(
            QRect((w - scaled.width()) / 2, (h - scaled.height()) / 2, scaled.width(), scaled.height()),
            pixmap);
        break;
    }
    case ThreePart: {
        // The ends keep their width and only the middle stretches. With pw = 30 and w = 100, edge
        // = 10 and source 10..20 fills 10..90. The w / 2 cap stops the ends overlapping on narrow
        // targets.
        const int edge = std::min(pw / 3, w / 2);
        p.drawPixmap(QRectF(0, 0, edge, h), pixmap, source(0, 0, edge, ph));
        p.drawPixmap(QRectF(edge, 0, w - 2 * edge, h), pixmap, source(edge, 0, pw - 2 * edge, ph));
        p.drawPixmap(QRectF(w - edge, 0, edge, h), pixmap, source(pw - edge, 0, edge, ph));
        break;
    }
    case NoStretch:
    default:
        p.drawPixmap(0, 0, pixmap);
        break;
    }
    p.end();
    return QPixmap::fromImage(out);
}

// Mixes `src` into `dst` per channel in place; returns false when an image is null or nothing
// overlaps.
bool VxSkinTool::blendBlt(QImage& dst, int dx, int dy, int w, int h, const QImage& src, int sx, int sy,
                          int srcPercent)
{
    if (dst.isNull() || src.isNull())
        return false;
    // Cut the rectangle to both pictures, in 64 bits so that no sum overflows.
    qint64 x0 = dx, y0 = dy, u0 = sx, v0 = sy, cw = w, ch = h;
    // A negative offset on one side moves the other start forward and shrinks the size. With dx =
    // -5, sx = 2 and w = 20, this gives u0 = 7, cw = 15 and x0 = 0.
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
    // The far edges of both pictures then bound the size.
    cw = std::min({cw, qint64(dst.width()) - x0, qint64(src.width()) - u0});
    ch = std::min({ch, qint64(dst.height()) - y0, qint64(src.height()) - v0});
    if (cw <= 0 || ch <= 0)
        return false;

    // srcPercent of 150 counts as 100; with 0, dst keeps its colours but is still converted.
    const int a = std::clamp(srcPercent, 0, 100);
    const int b = 100 - a;
    // Both images are premultiplied, so weighting each channel alike keeps colour within alpha.
    // With a = 30, channels 200 and 100 give (6000 + 7000) / 100 = 130, truncated by integer
    // division.
    if (dst.format() != QImage::Format_ARGB32_Premultiplied)
        dst = dst.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage from = src.format() == QImage::Format_ARGB32_Premultiplied
                            ? src
                            : src.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (qint64 row = 0; row < ch; ++row) {
        auto* d = reinterpret_cast<QRgb*>(dst.scanLine(int(y0 + row))) + x0;
        const auto* s = reinterpret_cast<const QRgb*>(from.constScanLine(int(v0 + row))) + u0;
        for (qint64 col = 0; col < cw; ++col) {
            const QRgb sp = s[col];
            const QRgb dp = d[col];
            d[col] = qRgba((qRed(sp) * a + qRed(dp) * b) / 100, (qGreen(sp) * a + qGreen(dp) * b) / 100,
                           (qBlue(sp) * a + qBlue(dp) * b) / 100, (qAlpha(sp) * a + qAlpha(dp) * b) / 100);
        }
    }
    return true;
}

bool VxSkinTool::blendBlt(QPixmap& dst, int dx, int dy, int w, int h, const QPixmap& src, int sx, int sy,
                          int srcPercent)
{
    // Coordinates are those of the pictures as drawn: with a larger pixel
    // ratio they cover more pixels, and `src` is brought to the ratio of `dst`.
    const qreal ratio = dst.devicePixelRatio();
    QImage from = src.toImage();
    // A 40x40 logical source at ratio 1, blended into a ratio-2 destination, is scaled to 80x80
    // pixels.
    if (from.devicePixelRatio() != ratio) {
        const QSizeF logical = src.deviceIndependentSize();
        from = from.scaled((logical * ratio).toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    QImage image = dst.toImage();
    const auto px = [ratio](int v) { return qRound(v * ratio); };
    // Logical coordinates are rounded to device pixels: dx = 3 at ratio 1.5 becomes 5.
    if (!blendBlt(image, px(dx), px(dy), px(w), px(h), from, px(sx), px(sy), srcPercent))
        return false;
    dst = QPixmap::fromImage(image);
    // Setting the ratio again keeps dst's logical size what it was before.
    dst.setDevicePixelRatio(ratio);
    return true;
}
