// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/toolkit/widgets/vxscrollpanel.h"

#include <QWheelEvent>

#include <algorithm>

VxScrollPanel::VxScrollPanel(QWidget* parent, const char* name, int, int) : VxSkinBase(parent, name)
{}

void VxScrollPanel::setHScrollMode(int mode)
{
    // Any value other than NeverScroll counts as ScrollWhenNeeded.
    m_hMode = mode == NeverScroll ? NeverScroll : ScrollWhenNeeded;
}

void VxScrollPanel::setVScrollMode(int mode)
{
    m_vMode = mode == NeverScroll ? NeverScroll : ScrollWhenNeeded;
}

void VxScrollPanel::wheelEvent(QWheelEvent* event)
{
    const QRect content = childrenRect();
    // Wheel deltas come in eighths of a degree, so a standard 120 notch moves 30 px.
    const QPoint delta = event->angleDelta() / 4;
    // Example: with the content's top at -50, one notch up moves 30 px and the next only 20. With
    // a height of 200 and a bottom at 299, a notch down moves 30 px of the 100 px available.
    int dx = 0;
    int dy = 0;
    // Move the children no further than their edges allow.
    if (m_vMode == ScrollWhenNeeded && delta.y() != 0)
        dy = delta.y() > 0 ? std::min(delta.y(), std::max(0, -content.top()))
                           : std::max(delta.y(), std::min(0, height() - content.bottom() - 1));
    if (m_hMode == ScrollWhenNeeded && delta.x() != 0)
        dx = delta.x() > 0 ? std::min(delta.x(), std::max(0, -content.left()))
                           : std::max(delta.x(), std::min(0, width() - content.right() - 1));
    if (dx == 0 && dy == 0) {
        // Ignored, so the wheel event goes to the parent.
        event->ignore();
        return;
    }
    // Moves the children together with the painted contents.
    scroll(dx, dy);
    event->accept();
}
