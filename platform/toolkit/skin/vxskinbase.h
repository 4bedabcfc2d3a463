// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

// Base of the toolkit's skinned widgets: an optional background picture and
// an optional background colour of its own.
//
// The picture is drawn at the top left when it has the widget's size and
// scaled to cover the widget otherwise. With setParentBackground(true) the
// widget fills no colour of its own and its parent shows through.
class VxSkinBase : public QWidget
{
    Q_OBJECT
public:
    explicit VxSkinBase(QWidget* parent = nullptr, const char* name = nullptr);

    void setVxBackground(const QPixmap& pixmap);
    QPixmap vxBackground() const { return m_background; }

    void setBackgroundColor(const QColor& color);
    QColor backgroundColor() const { return m_color; }

    void setParentBackground(bool on);
    bool parentBackground() const { return m_parentBackground; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void paintBackground(QPainter& painter);

private:
    QPixmap m_background;
    QColor m_color;
    bool m_parentBackground = false;
};
