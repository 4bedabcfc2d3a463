// SPDX-License-Identifier: GPL-3.0-or-later
// The skin file reader: the input is the user's skin file.
#include "fuzz/fuzzsupport.h"
#include "platform/toolkit/skin/vxskinservice.h"
#include "ui/player/mediacontrollerskin.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::setUp();
    static const QString path = VxSkinService::userSkinDirectory() + QStringLiteral("fmradio.ini");
    fuzzsupport::writeFile(path, fuzzsupport::bytes(data, size));
    const VxSkinService service;
    const MediaControllerSkin skin = MediaControllerSkin::read(service);
    // Out-of-range values are brought back into range as they are read.
    if (skin.bgPercent < 0 || skin.bgPercent > 100 || skin.bgStretch < 0 || skin.bgStretch > 9)
        fuzzsupport::fail("strip picture values are held to their range");
    if (skin.bgType != MediaControllerSkin::BgNone0 && skin.bgType != MediaControllerSkin::BgNone1 &&
        skin.bgType != MediaControllerSkin::BgPicture)
        fuzzsupport::fail("the strip type is one of the known ones");
    return 0;
}
