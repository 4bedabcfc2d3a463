// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/toolkit/accessibility/vxaccessiblemenuitem.h"

#include "platform/toolkit/lists/vxoptionsmenu.h"

VxAccessibleMenuItem::VxAccessibleMenuItem(VxOptionsMenu* menu, int index) : VxAccessibleChild(menu, index)
{}

VxOptionsMenu* VxAccessibleMenuItem::menu() const
{
    return static_cast<VxOptionsMenu*>(owner());
}

int VxAccessibleMenuItem::id() const
{
    // Lookups by item id go through this mapping: text, enabled, checked and submenu.
    // Position-based calls (textRect, currentIndex, activateIndex) take index() directly.
    return menu()->idAt(index());
}

QWidget* VxAccessibleMenuItem::openMenu() const
{
    // A submenu counts as open only while it is visible. An invalid item, or one with no submenu,
    // gives null.
    VxOptionsMenu* submenu = isValid() ? menu()->submenu(id()) : nullptr;
    return submenu && submenu->isVisible() ? submenu : nullptr;
}

bool VxAccessibleMenuItem::isValid() const
{
    // The cached item may outlive its position when the menu shrinks.
    return VxAccessibleChild::isValid() && index() < menu()->count();
}

QString VxAccessibleMenuItem::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && isValid())
        return menu()->text(id());
    return {};
}

QRect VxAccessibleMenuItem::rect() const
{
    return isValid() ? onScreen(menu()->textRect(index())) : QRect();
}

QAccessible::State VxAccessibleMenuItem::state() const
{
    QAccessible::State s = VxAccessibleChild::state();
    if (!isValid())
        return s;
    const int i = id();
    // Focusable and selectable only while enabled.
    s.disabled = s.disabled || !menu()->isItemEnabled(i);
    s.focusable = !s.disabled;
    s.selectable = !s.disabled;
    // An item is current only while its menu is visible.
    const bool current = menu()->isVisible() && menu()->currentIndex() == index();
    s.focused = current;
    s.selected = current;
    s.checked = menu()->isItemChecked(i);
    // Checkable mirrors checked, so an unchecked item reports neither.
    s.checkable = s.checked;
    if (menu()->submenu(i))
        s.hasPopup = true;
    return s;
}

QStringList VxAccessibleMenuItem::actionNames() const
{
    // Invalid or disabled items offer no actions. showMenu is listed only for items with a
    // submenu.
    if (!isValid() || !menu()->isItemEnabled(id()))
        return {};
    if (menu()->submenu(id()))
        return {pressAction(), showMenuAction()};
    return {pressAction()};
}

void VxAccessibleMenuItem::doAction(const QString& name)
{
    // Both listed actions end in the same deferred activateIndex call.
    if (!actionNames().contains(name))
        return;
    QPointer<VxOptionsMenu> m(menu());
    const int i = index();
    later([m, i] {
        if (m)
            m->activateIndex(i);
    });
}
