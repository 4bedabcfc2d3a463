// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/toolkit/skin/vxskinbase.h"

#include <QPainter>

// The object name is set only when `name` is non-null.
VxSkinBase::VxSkinBase(QWidget* parent, const char* name) : QWidget(parent)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
}

void VxSkinBase::setVxBackground(const QPixmap& pixmap)
{
    m_background = pixmap;
    // Each setter schedules a repaint so the change shows without the caller asking.
    update();
}

void VxSkinBase::setBackgroundColor(const QColor& color)
{
    m_color = color;
    update();
}

void VxSkinBase::setParentBackground(bool on)
{
    m_parentBackground = on;
    update();
}

void VxSkinBase::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintBackground(painter);
}

void VxSkinBase::paintBackground(QPainter& painter)
{
    // A default QColor is invalid, so nothing is filled until a colour is set.
    if (!m_parentBackground && m_color.isValid())
        painter.fillRect(rect(), m_color);
    if (m_background.isNull())
        return;
    // The logical size is compared, so a 480x640 picture at pixel ratio 2 counts as 240x320.
    const QSize pictureSize = m_background.deviceIndependentSize().toSize();
    if (pictureSize == size()) {
        painter.drawPixmap(0, 0, m_background);
        return;
    }
    // A 240x320 picture in a 240x400 widget scales to 300x400 and is drawn at x = -30, cropping 30
    // on each side.
    const QSize scaled = pictureSize.scaled(size(), Qt::KeepAspectRatioByExpanding);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRect((width() - scaled.width()) / 2, (height() - scaled.height()) / 2, scaled.width(),
                             scaled.height()),
                       m_background);
}
