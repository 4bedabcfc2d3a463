// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/toolkit/lists/vxlistbox.h"

#include "platform/toolkit/accessibility/vxaccessibility.h"
#include "platform/toolkit/input/vxkeys.h"
#include "platform/toolkit/lists/vxlistboxitem.h"
#include "platform/toolkit/skin/vxtheme.h"
#include "platform/toolkit/skin/vxtouch.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {
// SidePad is the space at each end of a row. CheckRoom is kept free at the right for the check
// mark when the list is checkable.
constexpr int SidePad = 10;
constexpr int CheckRoom = 26;
// A marquee cycle is the text's width plus MarqueeGap, and each tick every MarqueeInterval ms
// moves it MarqueeStep pixels. For example, a 200-pixel text repeats every 240 pixels, which is
// 120 ticks or 14.4 s.
constexpr int MarqueeGap = 40;
constexpr int MarqueeStep = 2;
constexpr int MarqueeInterval = 120;
} // namespace

// The layout and the two ints are ignored. The font set here drives rowHeight() and every text
// measurement, so changing it changes the row pitch.
VxListBox::VxListBox(const QString&, QWidget* parent, int, int) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setFont(VxTheme::font(15));
}

void VxListBox::insertItem(VxListBoxItem* item, int index, bool doUpdate)
{
    // A null item or one already in the list is ignored. Reparenting makes the list the owner, so
    // removeItem() and clear() delete it.
    if (!item || m_items.contains(item))
        return;
    if (item->parent() != this)
        item->setParent(this);
    if (index < 0 || index > count())
        index = count();
    m_items.insert(index, item);
    // The first row ever inserted becomes current and is announced. After that, inserting at or
    // before the current row shifts the index so the same row stays current. For example, with
    // current 2, an insert at 1 makes it 3.
    if (m_current < 0) {
        m_current = 0;
        emit highlighted(0);
    } else if (index <= m_current) {
        ++m_current;
    }
    // The checked row shifts the same way. While nothing is checked (-1) this never fires, because
    // index is at least 0 here.
    if (m_checked >= index)
        ++m_checked;
    updateMarquee();
    if (doUpdate)
        update();
    VxAccessibility::notify(this, QAccessible::ObjectReorder);
}

void VxListBox::removeItem(int index)
{
    if (index < 0 || index >= count())
        return;
    // The row is deleted, not handed back to the caller.
    delete m_items.takeAt(index);
    if (m_checked == index)
        m_checked = -1;
    else if (m_checked > index)
        --m_checked;
    // The current index drops by one when it was after the removed row, or when it was the last
    // row. For example, with 3 rows and current 2, removing row 2 leaves current 1. If the current
    // row itself is removed and it was not last, the next row takes its index and becomes current.
    // No highlighted signal is emitted on this path.
    if (m_current > index || m_current >= count())
        --m_current;
    // This keeps the rule that a non-empty list always has a current row. It reaches -1 only when
    // the last remaining row goes.
    if (count() > 0 && m_current < 0)
        m_current = 0;
    ensureVisible();
    updateMarquee();
    update();
    VxAccessibility::notify(this, QAccessible::ObjectReorder);
}

void VxListBox::clear()
{
    qDeleteAll(m_items);
    m_items.clear();
    // Both indexes go back to -1, so the next insertItem() makes its row current again and emits
    // highlighted(0).
    m_current = -1;
    m_checked = -1;
    m_top = 0;
    updateMarquee();
    update();
    VxAccessibility::notify(this, QAccessible::ObjectReorder);
}

VxListBoxItem* VxListBox::item(int index) const
{
    return index >= 0 && index < count() ? m_items[index] : nullptr;
}

void VxListBox::setCurrentItem(int index)
{
    if (index < 0 || index >= count() || index == m_current)
        return;
    m_current = index;
    // Resetting the offset makes the new row's text start scrolling from its beginning.
    // ensureVisible() runs before updateMarquee() so the marquee check sees the list already
    // scrolled.
    m_marqueeOffset = 0;
    ensureVisible();
    updateMarquee();
    update();
    if (hasFocus())
        VxAccessibility::notifyFocus(this, index);
    emit highlighted(index);
}

QRect VxListBox::itemRect(int index) const
{
    // Only whole rows count as visible, and at least one. With height 100 and rows of 28, rows
    // m_top to m_top+2 get a rect, while paintEvent also draws the top of a fourth.
    const int visible = std::max(1, height() / rowHeight());
    if (index < m_top || index >= m_top + visible || index >= count())
        return {};
    return QRect(0, (index - m_top) * rowHeight(), width(), rowHeight());
}

void VxListBox::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // Qt reports the list itself as focused once the focus has come; the
    // row the keys act on is reported after that.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // hasFocus() is checked again because focus may have moved on before the queued call
            // runs.
            if (hasFocus() && m_current >= 0)
                VxAccessibility::notifyFocus(this, m_current);
        },
        Qt::QueuedConnection);
}

void VxListBox::enableMarquee(int region, bool enable)
{
    // Region 1 is the text here even though LabelRegion is also 1. No region value turns on a
    // marquee for the label.
    if (region == 1 || region == TextRegion)
        m_marqueeText = enable;
    updateMarquee();
}

void VxListBox::setAlign(int regions, int alignment)
{
    // An alignment without a vertical part is vertically centred. For example, 1 (left) becomes
    // left | AlignVCenter.
    if (!(alignment & Qt::AlignVertical_Mask))
        alignment |= Qt::AlignVCenter;
    if (regions & LabelRegion)
        m_labelAlign = alignment;
    if (regions & TextRegion)
        m_textAlign = alignment;
    update();
}

void VxListBox::setCheckable(bool checkable)
{
    m_checkable = checkable;
    update();
}

void VxListBox::checkItem(int index, bool check)
{
    if (index < 0 || index >= count())
        return;
    const int before = m_checked;
    // Checking a row also makes it current, which may scroll the list. Unchecking acts only on the
    // row that is checked.
    if (check) {
        m_checked = index;
        setCurrentItem(index);
    } else if (m_checked == index) {
        m_checked = -1;
    }
    update();
    QAccessible::State changed;
    changed.checked = true;
    // A checked-state notice goes to the row that lost the mark and to the row that gained it,
    // only when the checked row actually changed.
    if (before != m_checked && before >= 0)
        VxAccessibility::notifyState(this, changed, before);
    if (before != m_checked && m_checked >= 0)
        VxAccessibility::notifyState(this, changed, m_checked);
}

int VxListBox::rowHeight() const
{
    // The row is the font's height plus 10, but never under 28 or under the touch target size.
    return std::max({QFontMetrics(font()).height() + 10, 28, VxTouch::targetSize()});
}

QSize VxListBox::sizeHint() const
{
    // An empty list still asks for one row of height.
    return QSize(VxTheme::ScreenWidth, std::max(1, count()) * rowHeight());
}

void VxListBox::itemChanged(VxListBoxItem* item)
{
    // A row made for this list but not yet inserted is ignored, so it does not trigger repaints or
    // notices.
    if (m_items.contains(item)) {
        updateMarquee();
        update();
        VxAccessibility::notify(this, QAccessible::NameChanged, int(m_items.indexOf(item)));
    }
}

void VxListBox::choose(int index)
{
    if (index < 0 || index >= count())
        return;
    setCurrentItem(index);
    // In a checkable list, choosing also checks the row. setCurrentItem() already ran, so
    // checkItem()'s own call to it returns at once.
    if (m_checkable)
        checkItem(index, true);
    emit selected(index);
}

void VxListBox::ensureVisible()
{
    const int visible = std::max(1, height() / rowHeight());
    // The view scrolls only as far as needed. For example, with 4 visible rows, m_top 0 and
    // current 6, m_top becomes 3.
    if (m_current < m_top)
        m_top = std::max(0, m_current);
    else if (m_current >= m_top + visible)
        m_top = m_current - visible + 1;
    // The clamp keeps the last row at the bottom rather than leaving blank rows under it. With 5
    // rows and 4 visible, m_top is at most 1.
    m_top = std::clamp(m_top, 0, std::max(0, count() - visible));
}

int VxListBox::rowAt(const QPoint& pos) const
{
    // Only y is tested. A point below the last row gives -1, and any x counts.
    if (pos.y() < 0)
        return -1;
    const int row = m_top + pos.y() / rowHeight();
    return row < count() ? row : -1;
}

int VxListBox::textRoom(int index) const
{
    const VxListBoxItem* row = item(index);
    if (!row)
        return 0;
    const QFontMetrics fm(font());
    const int labelWidth = fm.horizontalAdvance(row->subItemLabel(0));
    // The result can be negative when the label is wide; paintEvent clamps the text rect to 0
    // width.
    return width() - 2 * SidePad - labelWidth - (m_checkable ? CheckRoom : 0);
}

void VxListBox::updateMarquee()
{
    const VxListBoxItem* row = item(m_current);
    // A minimised window keeps its widgets visible: nothing of it is on the screen.
    const bool run = m_marqueeText && isVisible() && !window()->isMinimized() && row &&
                     QFontMetrics(font()).horizontalAdvance(row->subItemText(0)) > textRoom(m_current);
    // The timer starts or stops only on a change of state. Repeated calls while it runs keep the
    // offset, so resizes and sub-item edits do not restart the scroll.
    if (run && !m_marquee.isActive()) {
        m_marqueeOffset = 0;
        m_marquee.start(MarqueeInterval, this);
    } else if (!run && m_marquee.isActive()) {
        m_marquee.stop();
        m_marqueeOffset = 0;
    }
}

void VxListBox::timerEvent(QTimerEvent* event)
{
    // Both timers arrive here. The hold timer is stopped on its first tick so it fires once, and
    // the row is checked again because rows may have been removed during the hold.
    if (event->timerId() == m_hold.timerId()) {
        m_hold.stop();
        if (m_holdRow >= 0 && m_holdRow < count())
            emit pressAndHold(m_holdRow);
        return;
    }
    if (event->timerId() != m_marquee.timerId())
        return QWidget::timerEvent(event);
    const VxListBoxItem* row = item(m_current);
    // Adding MarqueeGap keeps the cycle above zero even with no current row, so the modulo is
    // always defined.
    const int cycle = (row ? QFontMetrics(font()).horizontalAdvance(row->subItemText(0)) : 0) + MarqueeGap;
    m_marqueeOffset = (m_marqueeOffset + MarqueeStep) % cycle;
    update();
}

void VxListBox::keyPressEvent(QKeyEvent* event)
{
    // An empty list ignores every key so that its parent gets them.
    if (count() == 0)
        return event->ignore();
    switch (event->key()) {
    case Qt::Key_Up:
        // Up wraps from the first row to the last. For example, with current 0 of 5, (0 - 1 + 5) %
        // 5 gives 4.
        setCurrentItem((m_current - 1 + count()) % count());
        return;
    case Qt::Key_Down:
        setCurrentItem((m_current + 1) % count());
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Select:
        // Auto-repeats are dropped, so a held centre key chooses once.
        if (!event->isAutoRepeat())
            choose(m_current);
        return;
    default:
        // Any other key is ignored so it propagates to the parent.
        event->ignore();
    }
}

void VxListBox::mousePressEvent(QMouseEvent* event)
{
    // A click makes a row current; a double click chooses it, as the
    // centre key does.
    const int row = rowAt(event->position().toPoint());
    // Other buttons, and clicks below the last row, do nothing and start no hold.
    if (event->button() != Qt::LeftButton || row < 0)
        return;
    if (row != m_current)
        setCurrentItem(row);
    m_holdRow = row;
    m_holdStart = event->position().toPoint();
    // The press point is kept so that mouseMoveEvent can measure how far the pointer has gone.
    m_hold.start(VxKeys::HoldMilliseconds, this);
}

void VxListBox::mouseMoveEvent(QMouseEvent* event)
{
    // Moving more than the drag distance, by Manhattan length, cancels the pending long press.
    if (m_hold.isActive() &&
        (event->position().toPoint() - m_holdStart).manhattanLength() > QApplication::startDragDistance())
        m_hold.stop();
}

void VxListBox::mouseReleaseEvent(QMouseEvent* event)
{
    // Releasing before the timer fires cancels the long press, so a plain click emits no
    // pressAndHold.
    if (event->button() == Qt::LeftButton)
        m_hold.stop();
}

void VxListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    const int row = rowAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || row < 0)
        return;
    if (row != m_current)
        setCurrentItem(row);
    choose(row);
}

void VxListBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ensureVisible();
    updateMarquee();
}

void VxListBox::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    ensureVisible();
    updateMarquee();
}

void VxListBox::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // A hidden list stops a pending long press, and updateMarquee() stops the scroll because the
    // list is no longer visible.
    m_hold.stop();
    updateMarquee();
}

void VxListBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), VxTheme::background());
    p.setFont(font());
    const QFontMetrics fm(font());
    const int h = rowHeight();
    // Drawing stops at the first row whose top is below the widget, so a partly visible last row
    // is drawn and clipped.
    for (int i = m_top; i < count() && (i - m_top) * h < height(); ++i) {
        const VxListBoxItem* row = m_items[i];
        const QRect r(0, (i - m_top) * h, width(), h);
        const bool current = i == m_current;
        if (current) {
            QPainterPath band;
            // The current row gets an inset rounded band; every other row gets a one-pixel divider
            // along its bottom.
            band.addRoundedRect(QRectF(r.adjusted(3, 2, -3, -2)), 5, 5);
            p.fillPath(band, VxTheme::accent());
        } else {
            p.fillRect(QRect(SidePad, r.bottom(), width() - 2 * SidePad, 1), VxTheme::surfaceRaised());
        }
        const QString label = row->subItemLabel(0);
        const QString text = row->subItemText(0);
        const int labelWidth = fm.horizontalAdvance(label);
        const QRect labelRect(r.left() + SidePad, r.top(), labelWidth, h);
        p.setPen(current ? VxTheme::accentText() : VxTheme::textDim());
        p.drawText(labelRect, m_labelAlign, label);

        const int room = textRoom(i);
        // The text starts right after the label's measured width, so labels of different widths
        // give text columns that do not line up.
        const QRect textRect(labelRect.right() + 1, r.top(), std::max(0, room), h);
        p.setPen(current ? VxTheme::accentText() : VxTheme::text());
        if (current && m_marquee.isActive()) {
            p.save();
            p.setClipRect(textRect);
            const int cycle = fm.horizontalAdvance(text) + MarqueeGap;
            // Copies are drawn one cycle apart, starting m_marqueeOffset pixels left of the text
            // area, and clipped to it. For example, with left 50, offset 100 and cycle 240, copies
            // start at -50 and 190.
            for (int x = textRect.left() - m_marqueeOffset; x < textRect.right(); x += cycle)
                p.drawText(QRect(x, r.top(), cycle, h), Qt::AlignVCenter | Qt::AlignLeft, text);
            p.restore();
        } else {
            // The text is elided to the room it has and uses the alignment from setAlign(). The
            // marquee path above always aligns left.
            p.drawText(textRect, m_textAlign, fm.elidedText(text, Qt::ElideRight, textRect.width()));
        }

        if (m_checkable) {
            const QPointF centre(r.right() - SidePad - 7, r.center().y() + 0.5);
            const QColor ink = current ? VxTheme::accentText() : VxTheme::textDim();
            p.setPen(QPen(ink, 1.5));
            p.setBrush(Qt::NoBrush);
            // The mark is a 7-pixel ring at the right edge, inside CheckRoom; the checked row also
            // gets a filled 4-pixel dot.
            p.drawEllipse(centre, 7, 7);
            if (i == m_checked) {
                p.setPen(Qt::NoPen);
                p.setBrush(current ? VxTheme::accentText() : VxTheme::accent());
                p.drawEllipse(centre, 4, 4);
            }
        }
    }
}
