// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIconEngine>

#include <functional>

// An icon whose pictures are read the first time something asks for them:
// a window icon that only the X11 window system ever draws costs nothing on
// Wayland or offscreen, and nothing before the first window shows on X11.
class DeferredIcon : public QIconEngine
{
public:
    using Maker = std::function<QIcon()>;
    // `make` is called at most once, on the first use.
    static QIcon icon(Maker make);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QString iconName() override;
    bool isNull() override;
    QIconEngine* clone() const override;

private:
    explicit DeferredIcon(Maker make);
    const QIcon& made();

    Maker m_make;
    QIcon m_icon;
    bool m_made = false;
};
