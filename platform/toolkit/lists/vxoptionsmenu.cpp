// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/toolkit/lists/vxoptionsmenu.h"

#include "platform/toolkit/accessibility/vxaccessibility.h"
#include "platform/toolkit/input/vxkeys.h"
#include "platform/toolkit/skin/vxtheme.h"
#include "platform/toolkit/skin/vxtouch.h"
#include "platform/toolkit/toolkitlog.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {
// A row's height: 30, or a finger's width on a touch screen.
int rowHeight()
{
    // A touch screen may raise the row height above 30, and sizeHint, textRect and indexAt all
    // follow it.
    return std::max(30, VxTouch::targetSize());
}
// Margin is the padding between the frame and the rows on every side, and all row geometry is
// offset by it.
constexpr int Margin = 4;
constexpr int MinWidth = 150;
// A menu opens 4 pixels in from the screen's edge and keeps as far from
// the other one.
constexpr int MaxWidth = VxTheme::ScreenWidth - 8;
// TextIndent sits before the icon or text, IconRoom is added for an icon, and TextEndPad ends the
// text of rows with no mark.
constexpr int TextIndent = 10;
constexpr int IconRoom = 22;
constexpr int MarkRoom = 26; // check mark or submenu arrow
constexpr int TextEndPad = 8;
} // namespace

// The rect and two ints are ignored. The translucent background lets the rounded corners drawn in
// paintEvent show what lies behind them. Mouse tracking lets hover move the current item without a
// button held.
VxOptionsMenu::VxOptionsMenu(const QRect&, QWidget* parent, const char* name, int, int)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    setAttribute(Qt::WA_TranslucentBackground);
    setFont(VxTheme::font(14));
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

VxOptionsMenu::~VxOptionsMenu() = default;

int VxOptionsMenu::insertItem(const QString& text, const QPixmap* icon, QObject* receiver, const char* member,
                              bool enabled, bool checkable, bool checked, int id, int index)
{
    // The icon is copied, and the member string is kept as bytes to be looked up by invokeMember()
    // when the item is activated.
    Item item{id,        text,   icon ? *icon : QPixmap(), receiver, QByteArray(member), nullptr, enabled,
              checkable, checked};
    return addItem(std::move(item), index);
}

int VxOptionsMenu::insertItem(const QString& text, VxOptionsMenu* submenu, const QPixmap* icon, bool enabled,
                              int id, int index)
{
    // A submenu item has no receiver; activating it opens the submenu instead.
    Item item{id, text, icon ? *icon : QPixmap(), nullptr, QByteArray(), submenu, enabled, false, false};
    return addItem(std::move(item), index);
}

int VxOptionsMenu::addItem(Item item, int index)
{
    // An id of -1 asks for a generated one. Generated ids count down from m_nextAutoId and skip
    // any value already taken.
    if (item.id == -1) {
        while (find(m_nextAutoId))
            --m_nextAutoId;
        item.id = m_nextAutoId--;
    } else if (find(item.id)) {
        qCWarning(lcToolkit, "options menu: a second item with id %d; the first one answers to it", item.id);
    }
    const int id = item.id;
    if (index < 0 || index > count())
        index = count();
    m_items.insert(m_items.begin() + index, std::move(item));
    // The current index shifts so the same item stays current.
    if (m_current >= index)
        ++m_current;
    // Only a visible menu resizes here; a hidden one is sized by popup().
    if (isVisible())
        resize(sizeHint());
    update();
    VxAccessibility::notify(this, QAccessible::ObjectReorder);
    return id;
}

VxOptionsMenu::Item* VxOptionsMenu::find(int id)
{
    auto it = std::find_if(m_items.begin(), m_items.end(), [id](const Item& i) { return i.id == id; });
    return it == m_items.end() ? nullptr : &*it;
}

const VxOptionsMenu::Item* VxOptionsMenu::find(int id) const
{
    auto it = std::find_if(m_items.begin(), m_items.end(), [id](const Item& i) { return i.id == id; });
    return it == m_items.end() ? nullptr : &*it;
}

void VxOptionsMenu::changeItem(int id, const QString& text)
{
    if (Item* item = find(id)) {
        // An unchanged text returns early, so no needless repaint or notice is sent.
        if (item->text == text)
            return;
        item->text = text;
        update();
        VxAccessibility::notify(this, QAccessible::NameChanged, getIndexFromId(id));
    }
}

void VxOptionsMenu::removeItem(int id)
{
    const int index = getIndexFromId(id);
    if (index < 0)
        return;
    m_items.erase(m_items.begin() + index);
    // If the current index fell off the end, it moves to the last item, or to -1 once the menu is
    // empty.
    if (m_current >= count())
        m_current = count() - 1;
    update();
    VxAccessibility::notify(this, QAccessible::ObjectReorder);
}

void VxOptionsMenu::clear()
{
    m_items.clear();
    m_current = -1;
    update();
    VxAccessibility::notify(this, QAccessible::ObjectReorder);
}

void VxOptionsMenu::setItemEnabled(int id, bool enabled)
{
    if (Item* item = find(id)) {
        if (item->enabled == enabled)
            return;
        item->enabled = enabled;
        update();
        QAccessible::State changed;
        changed.disabled = true;
        VxAccessibility::notifyState(this, changed, getIndexFromId(id));
    }
}

bool VxOptionsMenu::isItemEnabled(int id) const
{
    const Item* item = find(id);
    return item && item->enabled;
}

void VxOptionsMenu::setItemChecked(int id, bool checked)
{
    if (Item* item = find(id)) {
        if (item->checked == checked)
            return;
        item->checked = checked;
        update();
        QAccessible::State changed;
        changed.checked = true;
        VxAccessibility::notifyState(this, changed, getIndexFromId(id));
    }
}

bool VxOptionsMenu::isItemChecked(int id) const
{
    const Item* item = find(id);
    return item && item->checked;
}

int VxOptionsMenu::getIndexFromId(int id) const
{
    for (int i = 0; i < count(); ++i) {
        if (m_items[i].id == id)
            return i;
    }
    return -1;
}

int VxOptionsMenu::idAt(int index) const
{
    return index >= 0 && index < count() ? m_items[index].id : -1;
}

QString VxOptionsMenu::text(int id) const
{
    const Item* item = find(id);
    return item ? item->text : QString();
}

VxOptionsMenu* VxOptionsMenu::submenu(int id) const
{
    const Item* item = find(id);
    return item ? item->submenu.data() : nullptr;
}

namespace {

// Horizontal room around an item's text: before it (and its icon), after it.
int roomBefore(bool hasIcon)
{
    return TextIndent + (hasIcon ? IconRoom : 0);
}

int roomAfter(bool hasMark)
{
    return hasMark ? MarkRoom : TextEndPad;
}

} // namespace

QRect VxOptionsMenu::textRect(int index) const
{
    if (index < 0 || index >= count())
        return QRect();
    const Item& item = m_items[index];
    // The row is the item's slot inside the margins. For example, at width 200 a checkable item
    // without an icon gets text from x 14 to 169, which is 156 pixels.
    const QRect row(Margin, Margin + index * rowHeight(), width() - 2 * Margin, rowHeight());
    const int left = row.left() + roomBefore(!item.icon.isNull());
    const int right = row.right() + 1 - roomAfter(item.submenu || item.checkable);
    return QRect(left, row.top(), std::max(0, right - left), row.height());
}

QSize VxOptionsMenu::sizeHint() const
{
    // The text is drawn at its fractional width: rounded down, it would be
    // elided by the fraction.
    const QFontMetricsF fm(font());
    int w = MinWidth;
    for (const Item& item : m_items) {
        // Each item needs margins, room before, its text rounded up and room after. For example, a
        // 100.3-pixel text with neither icon nor mark needs 8 + 10 + 101 + 8 = 127, which is
        // raised to MinWidth.
        w = std::max(w, 2 * Margin + roomBefore(!item.icon.isNull()) +
                            int(std::ceil(fm.horizontalAdvance(item.text))) +
                            roomAfter(item.submenu || item.checkable));
    }
    return QSize(std::min(w, MaxWidth), count() * rowHeight() + 2 * Margin);
}

bool VxOptionsMenu::popup(const QPoint& bottomLeft)
{
    // aboutToShow comes before the empty check, so a slot may fill the menu. If it is still empty,
    // the menu is not shown and popup returns false.
    emit aboutToShow();
    if (m_items.empty())
        return false;
    const QSize size = sizeHint();
    // The point is taken as the spot just below the menu's bottom-left corner. The menu is then
    // pushed inside the screen's available area, and a menu wider or taller than that area sits at
    // its left or top edge.
    QPoint topLeft(bottomLeft.x(), bottomLeft.y() - size.height());
    if (const QScreen* screen = QGuiApplication::screenAt(bottomLeft)) {
        const QRect area = screen->availableGeometry();
        topLeft.setX(
            std::clamp(topLeft.x(), area.left(), std::max(area.left(), area.right() - size.width())));
        topLeft.setY(
            std::clamp(topLeft.y(), area.top(), std::max(area.top(), area.bottom() - size.height())));
    }
    setGeometry(QRect(topLeft, size));
    // With -1 as the start, moveCurrent(1) lands on the first enabled item.
    m_current = -1;
    moveCurrent(1);
    show();
    raise();
    activateWindow();
    setFocus(Qt::PopupFocusReason);
    // moveCurrent() reports nothing while the menu is hidden, so the current item is reported
    // again now that it is shown.
    reportCurrent();
    return true;
}

bool VxOptionsMenu::close(bool alsoDelete)
{
    // Open submenus close first, and each one closes its own in turn. close() always returns true.
    for (Item& item : m_items) {
        if (item.submenu && item.submenu->isVisible())
            item.submenu->close(false);
    }
    hide();
    if (alsoDelete)
        deleteLater();
    return true;
}

void VxOptionsMenu::hideEvent(QHideEvent* event)
{
    for (Item& item : m_items) {
        // Submenus also hide when this menu is hidden by any other means, such as Qt dismissing
        // the popup.
        if (item.submenu && item.submenu->isVisible())
            item.submenu->hide();
    }
    QWidget::hideEvent(event);
}

void VxOptionsMenu::setCurrentIndex(int index)
{
    // -1 clears the current item. Disabled items are accepted here, and paintEvent then draws no
    // band for them.
    if (index >= -1 && index < count()) {
        m_current = index;
        update();
        reportCurrent();
    }
}

void VxOptionsMenu::reportCurrent()
{
    if (isVisible() && m_current >= 0)
        VxAccessibility::notifyFocus(this, m_current);
}

void VxOptionsMenu::moveCurrent(int step)
{
    const int n = count();
    // Each item is tried at most once, skipping disabled ones. If all are disabled, the current
    // item stays. With no items the loop never runs, so n is never used as a divisor of zero. For
    // example, from current 4 of 5, a step of 1 gives 0.
    for (int tries = 0, i = m_current; tries < n; ++tries) {
        i = (i + step + n) % n;
        if (m_items[i].enabled) {
            m_current = i;
            update();
            reportCurrent();
            return;
        }
    }
}

// The walk follows m_openedFrom, which only activateIndex() sets, up to the menu that opened the
// chain.
void VxOptionsMenu::closeChain()
{
    VxOptionsMenu* menu = this;
    while (menu) {
        menu->close(false);
        menu = menu->m_openedFrom;
    }
}

bool VxOptionsMenu::activateIndex(int index)
{
    if (index < 0 || index >= count() || !m_items[index].enabled)
        return false;
    m_current = index;
    // The item is copied, so the values used below stay fixed even if slots called from here
    // change or clear m_items.
    const Item item = m_items[index];
    if (item.submenu) {
        item.submenu->m_openedFrom = this;
        // popup() puts the submenu's bottom edge on this menu's bottom row and its left edge 16
        // pixels further right. A hidden menu uses a point near the screen origin, which popup()
        // then keeps on screen.
        const QPoint anchor = isVisible() ? geometry().bottomLeft() + QPoint(16, 1) : QPoint(16, 0);
        item.submenu->popup(anchor);
        return true;
    }
    // The whole chain is hidden before activated is emitted and the member is called.
    closeChain();
    emit activated(item.id);
    if (item.receiver && !item.member.isEmpty())
        invokeMember(item.receiver, item.member, item.id);
    return true;
}

void VxOptionsMenu::invokeMember(QObject* receiver, const QByteArray& member, int id)
{
    // A SLOT() string starts with a one-digit code and may carry a location.
    QByteArray signature(member.constData());
    if (!signature.isEmpty() && signature.at(0) >= '0' && signature.at(0) <= '9')
        signature.remove(0, 1);
    signature = QMetaObject::normalizedSignature(signature.constData());
    const int index = receiver->metaObject()->indexOfMethod(signature.constData());
    if (index < 0) {
        qCWarning(lcToolkit, "options menu: %s has no member %s", receiver->metaObject()->className(),
                  signature.constData());
        return;
    }
    const QMetaMethod method = receiver->metaObject()->method(index);
    // The slot runs at once: with the id if it takes one int, or with nothing if it takes no
    // arguments. Any other signature only logs a warning.
    if (method.parameterCount() == 1 && method.parameterType(0) == QMetaType::Int)
        method.invoke(receiver, Qt::DirectConnection, Q_ARG(int, id));
    else if (method.parameterCount() == 0)
        method.invoke(receiver, Qt::DirectConnection);
    else
        qCWarning(lcToolkit, "options menu: member %s takes arguments it cannot be given",
                  signature.constData());
}

int VxOptionsMenu::indexAt(const QPoint& pos) const
{
    // Points in the top margin or beside the menu give -1, and so do points in the bottom margin,
    // through the count check.
    if (pos.x() < 0 || pos.x() >= width() || pos.y() < Margin)
        return -1;
    const int index = (pos.y() - Margin) / rowHeight();
    return index < count() ? index : -1;
}

void VxOptionsMenu::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key >= Qt::Key_1 && key <= Qt::Key_9) {
        // Digits 1 to 9 activate items 0 to 8 directly, whether current or not; activateIndex()
        // ignores disabled or missing ones.
        activateIndex(key - Qt::Key_1);
        return;
    }
    switch (key) {
    case Qt::Key_Up:
        moveCurrent(-1);
        return;
    case Qt::Key_Down:
        moveCurrent(1);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Select:
    case Qt::Key_F1:
    // Right also activates, so on a submenu item it opens the submenu.
    case Qt::Key_Right:
        activateIndex(m_current);
        return;
    case Qt::Key_Left:
        // Left closes only a menu that has an m_openedFrom set; a root menu stays open.
        if (m_openedFrom)
            close(false);
        return;
    case Qt::Key_Escape:
    case Qt::Key_F2:
    case Qt::Key_Back:
        // These keys close only this menu and its submenus, not the menus it was opened from.
        close(false);
        return;
    default:
        event->ignore();
    }
}

void VxOptionsMenu::mouseMoveEvent(QMouseEvent* event)
{
    const int index = indexAt(event->position().toPoint());
    // Hovering moves the current item only onto enabled rows; moving off the rows keeps it where
    // it was.
    if (index >= 0 && m_items[index].enabled && index != m_current) {
        m_current = index;
        update();
        reportCurrent();
    }
}

void VxOptionsMenu::mouseReleaseEvent(QMouseEvent* event)
{
    const int index = indexAt(event->position().toPoint());
    // A release on a row activates it, and activateIndex() ignores disabled rows.
    if (index >= 0)
        activateIndex(index);
}

void VxOptionsMenu::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath frame;
    // The half-pixel inset puts the one-pixel frame line on whole pixels.
    frame.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    p.fillPath(frame, VxTheme::surfaceRaised());
    p.setPen(QPen(VxTheme::divider(), 1));
    p.drawPath(frame);

    p.setFont(font());
    for (int i = 0; i < count(); ++i) {
        const Item& item = m_items[i];
        const QRect row(Margin, Margin + i * rowHeight(), width() - 2 * Margin, rowHeight());
        // A disabled current item, which setCurrentIndex() allows, gets no band.
        const bool current = i == m_current && item.enabled;
        if (current) {
            QPainterPath band;
            band.addRoundedRect(QRectF(row), 4, 4);
            p.fillPath(band, VxTheme::accent());
        }
        const QColor ink = !item.enabled ? VxTheme::textDisabled()
                           : current     ? VxTheme::accentText()
                                         : VxTheme::text();
        // The icon is scaled to 16x16 and centred on the row, inside the IconRoom that textRect
        // leaves before the text.
        if (!item.icon.isNull())
            p.drawPixmap(row.left() + TextIndent, row.center().y() - 8,
                         item.icon.scaled(16, 16, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        const QRect textArea = textRect(i);
        p.setPen(ink);
        p.drawText(textArea, Qt::AlignVCenter | Qt::AlignLeft,
                   p.fontMetrics().elidedText(item.text, Qt::ElideRight, textArea.width()));
        // A submenu item gets a chevron and a checkable item gets a 6-pixel ring, with a 3-pixel
        // dot when checked. Both sit in MarkRoom.
        const QPointF mark(row.right() - 14, row.center().y() + 0.5);
        if (item.submenu) {
            p.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPolyline(QPolygonF({mark + QPointF(-3, -5), mark + QPointF(2, 0), mark + QPointF(-3, 5)}));
        } else if (item.checkable) {
            p.setPen(QPen(ink, 1.5));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(mark, 6, 6);
            if (item.checked) {
                p.setPen(Qt::NoPen);
                p.setBrush(ink);
                p.drawEllipse(mark, 3, 3);
            }
        }
    }
}
