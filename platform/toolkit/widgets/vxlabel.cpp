// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/toolkit/widgets/vxlabel.h"

#include "platform/toolkit/accessibility/vxaccessibility.h"
#include "platform/toolkit/skin/vxtheme.h"

#include <QEvent>
#include <QPainter>
#include <QTimerEvent>

#include <algorithm>

namespace {
// Space between the end of the text and its next round.
constexpr int MarqueeGap = 40;
// The smallest size, in percent of the font's, a text is shrunk to.
constexpr int MinShrinkPercent = 80;
} // namespace

// The height is taken from sizeHint, so it follows the 14 px font, while the width is left as it
// was.
VxLabel::VxLabel(QWidget* parent, const char* name, int, int) : VxSkinBase(parent, name)
{
    m_color = VxTheme::text();
    setFont(VxTheme::font(14));
    resize(width(), sizeHint().height());
}

void VxLabel::setText(const QString& text)
{
    // An unchanged text returns here, so a scrolling text is not sent back to its start.
    if (text == m_text)
        return;
    m_text = text;
    m_offset = 0;
    m_rounds = 0;
    // A new text starts over at offset 0 with its rounds reset, and its new width decides whether
    // the timer runs.
    updateMarquee();
    update();
    // Announced only when no accessible name is set, because a set name does not change with the
    // text.
    if (accessibleName().isEmpty())
        VxAccessibility::notify(this, QAccessible::NameChanged);
}

void VxLabel::setAlignment(int alignment)
{
    m_alignment = alignment;
    // Example: 1 (left) becomes left | vertical centre.
    if (!(m_alignment & Qt::AlignVertical_Mask))
        m_alignment |= Qt::AlignVCenter;
    update();
}

void VxLabel::setFontColor(const QColor& color)
{
    m_color = color;
    update();
}

void VxLabel::setPreferredWidth(int width)
{
    m_preferredWidth = std::max(0, width);
    updateMarquee();
    update();
}

void VxLabel::setMarqueeState(int state)
{
    // Any nonzero value turns the marquee on.
    m_marqueeOn = state != 0;
    m_offset = 0;
    m_rounds = 0;
    updateMarquee();
    update();
}

void VxLabel::setMarqueeStep(int pixels)
{
    // At least 1, so the offset always advances and every round ends.
    m_step = std::max(1, pixels);
}

void VxLabel::setMarqueeDirection(int direction)
{
    // Any value other than MarqueeRight means left.
    m_direction = direction == MarqueeRight ? MarqueeRight : MarqueeLeft;
}

void VxLabel::setMarqueeRepetition(int rounds)
{
    // Resetting the count lets a marquee that has finished its rounds run again.
    m_repetition = rounds;
    m_rounds = 0;
    updateMarquee();
}

void VxLabel::setMarqueeSpeed(int milliseconds)
{
    // Restarting a running timer applies the new interval at once.
    m_speed = std::max(20, milliseconds);
    if (m_timer.isActive())
        m_timer.start(m_speed, this);
}

QSize VxLabel::sizeHint() const
{
    const QFontMetrics fm(font());
    // The 4 px are a margin added to the text's own width and to the font's height.
    const int w = m_preferredWidth > 0 ? m_preferredWidth : fm.horizontalAdvance(m_text) + 4;
    return QSize(w, fm.height() + 4);
}

int VxLabel::availableWidth() const
{
    // A preferred width never reaches past the label's own width.
    return m_preferredWidth > 0 ? std::min(m_preferredWidth, width()) : width();
}

int VxLabel::textWidth() const
{
    return QFontMetrics(font()).horizontalAdvance(m_text);
}

void VxLabel::updateMarquee()
{
    // Any negative repetition means endless.
    const bool roundsLeft = m_repetition < 0 || m_rounds < m_repetition;
    // A minimised window keeps its widgets visible: nothing of it is on the screen.
    const bool run = m_marqueeOn && isVisible() && !window()->isMinimized() && roundsLeft &&
                     textWidth() > availableWidth();
    if (run && !m_timer.isActive())
        m_timer.start(m_speed, this);
    else if (!run && m_timer.isActive()) {
        // Stopping puts the text back at its start. Starting keeps the offset, which callers reset
        // beforehand.
        m_timer.stop();
        m_offset = 0;
    }
}

void VxLabel::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timer.timerId())
        return VxSkinBase::timerEvent(event);
    // Example: a 150 px text makes a 190 px cycle. At step 2 a round takes 95 ticks, or 19 s at
    // 200 ms per tick.
    const int cycle = textWidth() + MarqueeGap;
    m_offset += m_step;
    if (m_offset >= cycle) {
        m_offset = 0;
        ++m_rounds;
        // At the end of a round the count is checked, and after the last round the timer stops.
        updateMarquee();
    }
    update();
}

QFont VxLabel::drawnFont() const
{
    const int avail = availableWidth();
    // A scrolling text always uses the label's own font.
    if (m_timer.isActive() || avail <= 0 || textWidth() <= avail)
        return font();
    // Sizes in steps of a pixel, or of half a point, down to the smallest.
    QFont smaller = font();
    const bool pixels = smaller.pixelSize() > 0;
    const qreal size = pixels ? smaller.pixelSize() : smaller.pointSizeF();
    const qreal step = pixels ? 1.0 : 0.5;
    // Example: a 14 px font tries 13 and 12, stopping above 11.2; if neither fits, 12 is returned
    // and paintEvent elides it. A 4 px font tries nothing, because 3 is below 3.2, so the own font
    // is returned.
    for (qreal s = size - step; s >= size * MinShrinkPercent / 100; s -= step) {
        if (pixels)
            smaller.setPixelSize(int(s));
        else
            smaller.setPointSizeF(s);
        if (QFontMetrics(smaller).horizontalAdvance(m_text) <= avail)
            return smaller;
    }
    return smaller;
}

void VxLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintBackground(painter);
    painter.setPen(m_color);
    const int avail = availableWidth();
    const QRect area(0, 0, avail, height());
    if (!m_timer.isActive()) {
        const QFont shown = drawnFont();
        painter.setFont(shown);
        // Only a static text is elided, and only in the size drawnFont chose.
        painter.drawText(area, m_alignment, QFontMetrics(shown).elidedText(m_text, Qt::ElideRight, avail));
        return;
    }
    painter.setFont(font());
    // Scrolling: the text starts at the left edge and repeats after a gap.
    painter.setClipRect(area);
    const int cycle = textWidth() + MarqueeGap;
    // Example: with cycle 190 and offset 10, the left direction starts the text at -10, while the
    // right direction starts it at -180 so that it enters from the left.
    const int x = m_direction == MarqueeLeft ? -m_offset : m_offset - cycle;
    const int vAlign = m_alignment & Qt::AlignVertical_Mask;
    // A copy is drawn every cycle until past the available width, so the gap after the text is
    // followed by its next round.
    for (int start = x; start < avail; start += cycle)
        painter.drawText(QRect(start, 0, cycle, height()), Qt::AlignLeft | vAlign, m_text);
}

void VxLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        // A new font changes both the label's height and the text's width, so the marquee is
        // checked again.
        resize(width(), sizeHint().height());
        updateMarquee();
    }
    VxSkinBase::changeEvent(event);
}

void VxLabel::resizeEvent(QResizeEvent* event)
{
    VxSkinBase::resizeEvent(event);
    // Width and visibility both decide whether the marquee runs, so each of these events checks it
    // again.
    updateMarquee();
}

void VxLabel::showEvent(QShowEvent* event)
{
    VxSkinBase::showEvent(event);
    updateMarquee();
}

void VxLabel::hideEvent(QHideEvent* event)
{
    VxSkinBase::hideEvent(event);
    updateMarquee();
}
