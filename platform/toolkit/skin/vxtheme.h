// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>

// Colours, fonts and sizes shared by the toolkit's widgets: a dark screen
// with one warm accent colour, drawn in DejaVu Sans.
namespace VxTheme {

inline QColor background()
{
    return QColor(0x12, 0x16, 0x1c);
}
inline QColor surface()
{
    return QColor(0x1e, 0x24, 0x2c);
}
inline QColor surfaceRaised()
{
    return QColor(0x2a, 0x31, 0x3b);
}
inline QColor accent()
{
    return QColor(0xff, 0xa5, 0x1f);
}
inline QColor accentText()
{
    return QColor(0x1a, 0x12, 0x00);
}
inline QColor text()
{
    return QColor(0xec, 0xef, 0xf3);
}
inline QColor textDim()
{
    return QColor(0x9a, 0xa4, 0xb1);
}
inline QColor textDisabled()
{
    return QColor(0x5c, 0x66, 0x72);
}
inline QColor divider()
{
    return QColor(0x37, 0x40, 0x4c);
}

// Heights of the bars of a phone screen at its default 240 x 320.
constexpr int TitleBarHeight = 28;
constexpr int SoftKeyBarHeight = 36;
constexpr int ScreenWidth = 240;
constexpr int ScreenHeight = 320;

inline QFont font(int pixelSize, bool bold = false)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

} // namespace VxTheme
