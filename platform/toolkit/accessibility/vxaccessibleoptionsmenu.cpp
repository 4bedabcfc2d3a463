// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/toolkit/accessibility/vxaccessibleoptionsmenu.h"

#include "platform/toolkit/accessibility/vxaccessiblemenuitem.h"
#include "platform/toolkit/lists/vxoptionsmenu.h"

VxAccessibleOptionsMenu::VxAccessibleOptionsMenu(VxOptionsMenu* menu)
    : QAccessibleWidget(menu, QAccessible::PopupMenu)
{}

VxAccessibleOptionsMenu::~VxAccessibleOptionsMenu()
{
    // Hands the item ids in m_items to VxAccessibleChild::release.
    VxAccessibleChild::release(m_items);
}

VxOptionsMenu* VxAccessibleOptionsMenu::menu() const
{
    return static_cast<VxOptionsMenu*>(widget());
}

int VxAccessibleOptionsMenu::childCount() const
{
    return menu()->count();
}

QAccessibleInterface* VxAccessibleOptionsMenu::child(int index) const
{
    // An out-of-range index gives null.
    if (index < 0 || index >= menu()->count())
        return nullptr;
    VxOptionsMenu* m = menu();
    // m_items maps item positions to accessible ids, with this lambda as the factory for the
    // position.
    return VxAccessibleChild::cached(m_items, index,
                                     [m, index] { return new VxAccessibleMenuItem(m, index); });
}

int VxAccessibleOptionsMenu::indexOfChild(const QAccessibleInterface* child) const
{
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it) {
        if (QAccessible::accessibleInterface(it.value()) == child)
            return it.key() < menu()->count() ? it.key() : -1;
    }
    return -1;
}

QAccessibleInterface* VxAccessibleOptionsMenu::childAt(int x, int y) const
{
    // The hit test compares x and y directly with each item's rect(), which is built by onScreen.
    for (int i = 0; i < menu()->count(); ++i) {
        QAccessibleInterface* item = child(i);
        if (item && item->rect().contains(x, y))
            return item;
    }
    return nullptr;
}

QAccessibleInterface* VxAccessibleOptionsMenu::focusChild() const
{
    // There is a focus child only while the menu is visible. child() gives null for an
    // out-of-range current index.
    return menu()->isVisible() ? child(menu()->currentIndex()) : nullptr;
}
