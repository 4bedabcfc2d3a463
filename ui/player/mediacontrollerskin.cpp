// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/player/mediacontrollerskin.h"

#include "platform/toolkit/skin/vxskinservice.h"

#include <QString>

namespace {

// Skin class under which the strip's own entries (paddings, spacings, background) are read; the
// two fonts are read under classes of their own.
const QString Controller = QStringLiteral("VxMediaController");

// Each entry falls back to the Font member's default when the skin lacks it, so a class giving
// only Color keeps size 20, style 1 and align 1; Size is narrowed to qint16.
MediaControllerSkin::Font readFont(const VxSkinService& skin, const QString& skinClass)
{
    MediaControllerSkin::Font f;
    f.size = qint16(skin.readNumEntryFromSkin(skinClass, QStringLiteral("Size"), f.size));
    f.style = skin.readNumEntryFromSkin(skinClass, QStringLiteral("Style"), f.style);
    f.color = skin.readNumEntryFromSkin(skinClass, QStringLiteral("Color"), f.color);
    f.align = skin.readNumEntryFromSkin(skinClass, QStringLiteral("Align"), f.align);
    return f;
}

} // namespace

MediaControllerSkin MediaControllerSkin::read()
{
    // Reads through a skin service for "fmradio"; the overload taking a service lets a caller read
    // any other skin the same way.
    const VxSkinService skin(QStringLiteral("fmradio"));
    return read(skin);
}

MediaControllerSkin MediaControllerSkin::read(const VxSkinService& skin)
{
    MediaControllerSkin s;
    // Every entry here is read under Controller, with the member's initialised value as the
    // default.
    auto num = [&skin](const char* key, int def) {
        return skin.readNumEntryFromSkin(Controller, QLatin1String(key), def);
    };
    s.paddingLeft = qint16(num("Padding_Left", s.paddingLeft));
    s.paddingRight = qint16(num("Padding_Right", s.paddingRight));
    s.paddingTop = qint16(num("Padding_Top", s.paddingTop));
    s.paddingBottom = qint16(num("Padding_Bottom", s.paddingBottom));
    s.spacingH1 = qint16(num("Spacing_H1", s.spacingH1));
    s.spacingV1 = qint16(num("Spacing_V1", s.spacingV1));

    // Read as unsigned: a negative percentage is a large one, and anything
    // above 100 means no strip picture at all.
    const quint32 percent = quint32(num("Bg_Percent", s.bgPercent));
    // Examples: -1 read as unsigned is 4294967295, above 100, so 0; 250 gives 0; 60 stays 60.
    s.bgPercent = percent > 100 ? 0 : int(percent);
    const int type = num("Bg_Type", s.bgType);
    // Any other type, such as 5, becomes BgPicture.
    s.bgType = type == BgNone0 || type == BgNone1 ? type : BgPicture;
    const int stretch = num("Bg_Stretch", s.bgStretch);
    // Outside 0..9 becomes 0, the same range stretchPolicy() accepts.
    s.bgStretch = stretch >= 0 && stretch <= 9 ? stretch : 0;

    s.fontA = readFont(skin, QStringLiteral("Font_MediaControllerAStd"));
    s.fontB = readFont(skin, QStringLiteral("Font_MediaControllerBStd"));
    return s;
}

int MediaControllerSkin::stretchPolicy(int bgStretch)
{
    // Indexed by Bg_Stretch: values 5, 6 and 7 all give 6, and an index outside 0..9 gives 0.
    static const int table[10] = {0, 1, 2, 3, 4, 6, 6, 6, 5, 7};
    return bgStretch >= 0 && bgStretch <= 9 ? table[bgStretch] : 0;
}
