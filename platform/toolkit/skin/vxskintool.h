// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPixmap>

// Picture operations of the skin: fitting a picture to a size and mixing
// two pictures.
class VxSkinTool
{
public:
    // How process() fits a picture into w x h.
    enum StretchPolicy
    {
        NoStretch = 0,       // as it is, at the top left; the rest transparent
        Tile = 1,            // repeated from the top left
        StretchWidth = 2,    // width scaled to w, height kept, at the top
        StretchHeight = 3,   // height scaled to h, width kept, at the left
        StretchBoth = 4,     // scaled to w x h, proportions not kept
        KeepAspectFit = 5,   // scaled to fit inside, centred, the rest transparent
        KeepAspectCover = 6, // scaled to cover, centred, the overhang cut off
        ThreePart = 7        // left and right thirds kept, the middle stretched
    };

    // `pixmap` fitted to w x h by `policy`; an unknown policy counts as
    // NoStretch. Empty when the pixmap is empty or w or h is not positive.
    static QPixmap process(const QPixmap& pixmap, int w, int h, int policy);

    // Mixes into `dst`, in the rectangle (dx, dy, w, h), the pixels of `src`
    // from (sx, sy): dst = src * srcPercent / 100 + dst * (100 - srcPercent) / 100.
    // The rectangle is cut to both pictures; srcPercent is held to 0..100.
    // False when nothing was mixed.
    static bool blendBlt(QImage& dst, int dx, int dy, int w, int h, const QImage& src, int sx, int sy,
                         int srcPercent);
    static bool blendBlt(QPixmap& dst, int dx, int dy, int w, int h, const QPixmap& src, int sx, int sy,
                         int srcPercent);
};
