// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <memory>

class QSettings;

// Reads numbers from a skin: an INI file with one group per skin class.
//
// The skin of an application is built in as ":/skin/<app>.ini" and can be
// overridden key by key by $XDG_CONFIG_HOME/vesk/skin/<app>.ini. A name that
// already ends in ".ini" names the file itself (for screen skins such as
// "fmradio_p.ini"). The files are read once, when the service is created.
class VxSkinService
{
public:
    explicit VxSkinService(const QString& appName = QStringLiteral("fmradio"));
    ~VxSkinService();
    VxSkinService(const VxSkinService&) = delete;
    VxSkinService& operator=(const VxSkinService&) = delete;

    // The integer under `key` of group `skinClass`, or `def` when no file has
    // it or its value is not an integer. Values may be decimal or "0x" hex; a
    // value between 2^31 and 2^32 - 1 reads as the 32-bit pattern it spells.
    int readNumEntryFromSkin(const QString& skinClass, const QString& key, int def) const;

    // True when the user's file or the built-in file could be read.
    bool hasSkin() const { return m_user || m_builtIn; }

    // $XDG_CONFIG_HOME/vesk/skin/
    static QString userSkinDirectory();
    static QString fileNameFor(const QString& appName);

private:
    static std::unique_ptr<QSettings> open(const QString& path);

    std::unique_ptr<QSettings> m_user;
    std::unique_ptr<QSettings> m_builtIn;
};
