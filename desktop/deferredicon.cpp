// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/deferredicon.h"

#include <QPainter>

// The QIcon takes ownership of the engine; `make` runs at most once per engine, at the first call
// that needs the picture.
QIcon DeferredIcon::icon(Maker make)
{
    return QIcon(new DeferredIcon(std::move(make)));
}

DeferredIcon::DeferredIcon(Maker make) : m_make(std::move(make))
{}

// m_made is set before m_make() runs, so a maker that returns a null icon is not called again.
const QIcon& DeferredIcon::made()
{
    if (!m_made) {
        m_made = true;
        m_icon = m_make();
    }
    return m_icon;
}

void DeferredIcon::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    made().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QSize DeferredIcon::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return made().actualSize(size, mode, state);
}

QPixmap DeferredIcon::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return made().pixmap(size, mode, state);
}

// `scale` is passed to QIcon::pixmap as the device pixel ratio.
QPixmap DeferredIcon::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale)
{
    return made().pixmap(size, scale, mode, state);
}

QList<QSize> DeferredIcon::availableSizes(QIcon::Mode mode, QIcon::State state)
{
    return made().availableSizes(mode, state);
}

QString DeferredIcon::iconName()
{
    return made().name();
}

// Asking whether the icon is null also makes it.
bool DeferredIcon::isNull()
{
    return made().isNull();
}

QIconEngine* DeferredIcon::clone() const
{
    // A copy made before the first use makes its own; after it, shares the pictures.
    auto* copy = new DeferredIcon(m_make);
    copy->m_icon = m_icon;
    copy->m_made = m_made;
    return copy;
}
