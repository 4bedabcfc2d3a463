// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/toolkit/widgets/vxsoftkey.h"

#include "platform/toolkit/accessibility/vxaccessibility.h"
#include "platform/toolkit/lists/vxoptionsmenu.h"
#include "platform/toolkit/skin/vxtheme.h"
#include "platform/toolkit/toolkitlog.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

// The skin name only becomes the object name, and the third argument is unnamed and dropped; the
// height is fixed to the theme's bar height whatever layout holds the bar.
VxSoftKey::VxSoftKey(const QString& skinName, QWidget* parent, int) : QWidget(parent)
{
    setObjectName(skinName);
    setFont(VxTheme::font(15, true));
    setFixedHeight(VxTheme::SoftKeyBarHeight);
}

// Each priority holds one text, and an empty text removes that priority, so a lower one shows
// again: with "Back" at 0 and "Stop" at 5 the key shows "Stop", and setText(i, "", 5) brings
// "Back" back. NameChanged is sent only when the shown text changes, so setting a text under a
// higher priority repaints and notifies nothing.
void VxSoftKey::setText(int index, const QString& text, int priority)
{
    if (!valid(index))
        return;
    const QString before = this->text(index);
    if (text.isEmpty())
        m_texts[index].remove(priority);
    else
        m_texts[index].insert(priority, text);
    update();
    if (this->text(index) != before)
        VxAccessibility::notify(this, QAccessible::NameChanged, index);
}

QString VxSoftKey::text(int index) const
{
    if (!valid(index) || m_texts[index].isEmpty())
        return QString();
    // QMap keeps its keys in ascending order, so the last entry belongs to the largest priority
    // number.
    return m_texts[index].last(); // highest priority
}

void VxSoftKey::setOptMenu(int index, VxOptionsMenu* menu)
{
    // The QPointer reads as null once the menu is deleted, and click() then falls back to the
    // key's signal.
    if (valid(index))
        m_menus[index] = menu;
}

VxOptionsMenu* VxSoftKey::optMenu(int index) const
{
    return valid(index) ? m_menus[index].data() : nullptr;
}

void VxSoftKey::setClickedSlot(int index, QObject* receiver, const char* member)
{
    if (!valid(index))
        return;
    // The old binding is cut first, so a null receiver or member simply leaves the key unbound.
    QObject::disconnect(m_binding[index]);
    m_binding[index] = QMetaObject::Connection();
    if (!receiver || !member)
        return;
    // The caller names its slot as a string, so this is the one place where
    // the string form of connect is needed.
    m_binding[index] =
        connect(this, index == 0 ? SIGNAL(leftClicked()) : SIGNAL(rightClicked()), receiver, member);
    // member + 1 skips the code character SLOT() puts in front of the name. A failed connect
    // leaves an invalid connection, so the key's signal then reaches nothing.
    if (!m_binding[index])
        qCWarning(lcToolkit, "soft key %d: the slot %s of %s cannot be bound", index, member + 1,
                  receiver->metaObject()->className());
}

void VxSoftKey::setButtonEnable(int index, bool enabled)
{
    if (valid(index) && m_enabled[index] != enabled) {
        m_enabled[index] = enabled;
        update();
        QAccessible::State changed;
        // The state set only marks which state changed; the new value is read from the key itself.
        changed.disabled = true;
        VxAccessibility::notifyState(this, changed, index);
    }
}

bool VxSoftKey::isButtonEnabled(int index) const
{
    return valid(index) && m_enabled[index];
}

bool VxSoftKey::click(int index)
{
    if (!valid(index) || !m_enabled[index] || text(index).isEmpty())
        return false;
    // A menu takes precedence over the signal: the result is then whatever popup() returns, and no
    // clicked signal is sent. The left menu opens 4 px from the left edge, the right one ends 4 px
    // from the right edge, both from 2 px above the bar's top.
    if (VxOptionsMenu* menu = m_menus[index]) {
        const QPoint corner = index == 0 ? QPoint(4, -2) : QPoint(width() - menu->sizeHint().width() - 4, -2);
        return menu->popup(mapToGlobal(corner));
    }
    if (index == 0)
        emit leftClicked();
    else
        emit rightClicked();
    return true;
}

QSize VxSoftKey::sizeHint() const
{
    return QSize(VxTheme::ScreenWidth, VxTheme::SoftKeyBarHeight);
}

int VxSoftKey::keyAt(const QPoint& pos) const
{
    // With a width of 241, x from 0 to 119 is key 0 and 120 onward is key 1.
    return pos.x() < width() / 2 ? 0 : 1;
}

void VxSoftKey::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = keyAt(event->position().toPoint());
        update();
    }
}

void VxSoftKey::mouseReleaseEvent(QMouseEvent* event)
{
    // The press is cleared on every release, of any button, so the highlight never stays. A click
    // needs the release inside the bar and over the same half, so dragging off the key cancels it.
    const int pressed = m_pressed;
    m_pressed = -1;
    update();
    if (event->button() == Qt::LeftButton && pressed >= 0 && rect().contains(event->position().toPoint()) &&
        keyAt(event->position().toPoint()) == pressed)
        click(pressed);
}

void VxSoftKey::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QLinearGradient bg(0, 0, 0, height());
    bg.setColorAt(0, VxTheme::surfaceRaised());
    bg.setColorAt(1, VxTheme::surface());
    p.fillRect(rect(), bg);
    p.fillRect(QRect(0, 0, width(), 1), VxTheme::divider());
    for (int i = 0; i < 2; ++i) {
        // The top pixel row is the divider, so the halves start at y 1. The right half takes width
        // - width/2 so an odd width loses no pixel: 241 gives 120 and 121.
        const QRect half = i == 0 ? QRect(0, 1, width() / 2, height() - 1)
                                  : QRect(width() / 2, 1, width() - width() / 2, height() - 1);
        if (m_pressed == i && m_enabled[i])
            p.fillRect(half, VxTheme::divider());
        const QString t = text(i);
        if (t.isEmpty())
            continue;
        p.setPen(m_enabled[i] ? VxTheme::text() : VxTheme::textDisabled());
        p.setFont(textFont(i));
        const QRect area = textArea(i);
        // Eliding only trims text that stays too wide even at the smallest font textFont() allows.
        p.drawText(area, Qt::AlignVCenter | (i == 0 ? Qt::AlignLeft : Qt::AlignRight),
                   p.fontMetrics().elidedText(t, Qt::ElideRight, area.width()));
    }
}

QRect VxSoftKey::textArea(int index) const
{
    const QRect half = index == 0 ? QRect(0, 1, width() / 2, height() - 1)
                                  : QRect(width() / 2, 1, width() - width() / 2, height() - 1);
    return half.adjusted(12, 0, -12, 0);
}

QFont VxSoftKey::textFont(int index) const
{
    const QString t = text(index);
    const int room = textArea(index).width();
    QFont f = font();
    // Shrinks one pixel at a time while the text is wider than the room: at size 13 it sets 12,
    // and the loop then stops, so 12 is the smallest size.
    for (int size = f.pixelSize(); size > 12 && QFontMetrics(f).horizontalAdvance(t) > room; --size)
        f.setPixelSize(size - 1);
    return f;
}
