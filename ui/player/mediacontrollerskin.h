// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

class VxSkinService;

// The player's media-controller strip as the skin describes it: paddings,
// spacings, the strip background and the two line fonts. Values the skin
// does not give take their defaults; out-of-range background values are
// brought back into range as they are read.
struct MediaControllerSkin
{
    struct Font
    {
        qint16 size = 20;
        qint32 style = 1; // bit 0 bold, 1 italic, 2 underline, 3 strike-out
        qint32 color = 0xffffff;
        qint32 align = 1; // Qt::Alignment flags
    };

    enum BgType
    {
        BgNone0 = 0,
        BgNone1 = 1,
        BgPicture = 2
    };

    qint16 paddingLeft = 7;
    qint16 paddingRight = 7;
    qint16 paddingTop = 7;
    qint16 paddingBottom = 5;
    qint16 spacingH1 = 10;
    qint16 spacingV1 = 4;
    int bgPercent = 100; // 0..100: weight of the strip picture over the area behind
    int bgType = BgPicture;
    int bgStretch = 4; // 0..9, see stretchPolicy()
    Font fontA;        // frequency line
    Font fontB;        // station line

    // Reads the skin of the application "fmradio".
    static MediaControllerSkin read();
    static MediaControllerSkin read(const VxSkinService& skin);

    // The VxSkinTool stretch policy for a Bg_Stretch value (0..9).
    static int stretchPolicy(int bgStretch);
};
