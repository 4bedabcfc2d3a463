// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/toolkit/accessibility/vxaccessiblepopup.h"

#include "platform/toolkit/dialogs/vxpopup.h"

VxAccessiblePopup::VxAccessiblePopup(VxPopup* popup) : QAccessibleWidget(popup, QAccessible::Dialog)
{}

VxPopup* VxAccessiblePopup::popup() const
{
    return static_cast<VxPopup*>(widget());
}

QAccessible::Role VxAccessiblePopup::role() const
{
    // Checked on each call, so the role follows isAlert as it changes.
    return popup()->isAlert() ? QAccessible::AlertMessage : QAccessible::Dialog;
}

QString VxAccessiblePopup::text(QAccessible::Text t) const
{
    // A non-empty accessible name overrides the name rule below.
    if (!popup()->accessibleName().isEmpty() && t == QAccessible::Name)
        return popup()->accessibleName();
    const QString title = popup()->title();
    const QString instruct = popup()->instructText();
    // For example, title "Delete?" with instruction "Remove all" gives the name "Delete?" and the
    // description "Remove all". With no title, the name is "Remove all" and the description is
    // empty, so the words are not given twice.
    if (t == QAccessible::Name)
        return title.isEmpty() ? instruct : title;
    if (t == QAccessible::Description)
        return title.isEmpty() ? QString() : instruct;
    return QAccessibleWidget::text(t);
}

QAccessible::State VxAccessiblePopup::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    // Modal follows isModal on every call.
    s.modal = popup()->isModal();
    return s;
}
