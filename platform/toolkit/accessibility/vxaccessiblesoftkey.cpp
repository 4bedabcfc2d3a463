// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/toolkit/accessibility/vxaccessiblesoftkey.h"

#include "platform/toolkit/lists/vxoptionsmenu.h"
#include "platform/toolkit/widgets/vxsoftkey.h"

VxAccessibleSoftKey::VxAccessibleSoftKey(VxSoftKey* bar, int index) : VxAccessibleChild(bar, index)
{}

VxSoftKey* VxAccessibleSoftKey::bar() const
{
    return static_cast<VxSoftKey*>(owner());
}

QWidget* VxAccessibleSoftKey::openMenu() const
{
    // The menu counts as open only while the key's options menu is visible.
    VxOptionsMenu* menu = bar() ? bar()->optMenu(index()) : nullptr;
    return menu && menu->isVisible() ? menu : nullptr;
}

QAccessible::Role VxAccessibleSoftKey::role() const
{
    // A key with an options menu is a menu button; any other key is a push button.
    return bar() && bar()->optMenu(index()) ? QAccessible::ButtonMenu : QAccessible::PushButton;
}

QString VxAccessibleSoftKey::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && bar())
        return bar()->text(index());
    return {};
}

QRect VxAccessibleSoftKey::rect() const
{
    // The key's textArea serves as its bounds.
    return bar() ? onScreen(bar()->textArea(index())) : QRect();
}

QAccessible::State VxAccessibleSoftKey::state() const
{
    QAccessible::State s = VxAccessibleChild::state();
    if (!bar())
        return s;
    // A key with empty text is invisible and disabled. A key with text may still be disabled
    // through isButtonEnabled.
    if (bar()->text(index()).isEmpty()) {
        s.invisible = true;
        s.disabled = true;
    }
    if (!bar()->isButtonEnabled(index()))
        s.disabled = true;
    if (bar()->optMenu(index())) {
        // Expanded and collapsed mirror the menu: a visible menu gives expanded true and collapsed
        // false.
        s.hasPopup = true;
        s.expanded = bar()->optMenu(index())->isVisible();
        s.collapsed = !s.expanded;
    }
    return s;
}

QStringList VxAccessibleSoftKey::actionNames() const
{
    // Disabled keys, including those without text, offer no action.
    if (state().disabled)
        return {};
    return {pressAction()};
}

void VxAccessibleSoftKey::doAction(const QString& name)
{
    // State is checked again here, since it can change between listing the action and running it.
    if (name != pressAction() || state().disabled)
        return;
    // The deferred click checks the QPointer, so a destroyed bar is skipped.
    QPointer<VxSoftKey> key(bar());
    const int i = index();
    later([key, i] {
        if (key)
            key->click(i);
    });
}

QStringList VxAccessibleSoftKey::keyBindingsForAction(const QString& name) const
{
    if (name != pressAction())
        return {};
    // Index 0 binds to F1, and any other index to F2.
    return {index() == 0 ? QStringLiteral("F1") : QStringLiteral("F2")};
}
