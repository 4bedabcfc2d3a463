// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/toolkit/accessibility/vxaccessiblelabel.h"

#include "platform/toolkit/widgets/vxlabel.h"

VxAccessibleLabel::VxAccessibleLabel(VxLabel* label) : QAccessibleWidget(label, QAccessible::StaticText)
{}

VxLabel* VxAccessibleLabel::label() const
{
    return static_cast<VxLabel*>(widget());
}

QString VxAccessibleLabel::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name) {
        // A non-empty accessible name wins. Otherwise the shown text is the name, so a label
        // showing "87.5" with no accessible name is named "87.5".
        const QString own = label()->accessibleName();
        return own.isEmpty() ? label()->text() : own;
    }
    return QAccessibleWidget::text(t);
}

QAccessible::State VxAccessibleLabel::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    // Read-only is set whatever the base state says.
    s.readOnly = true;
    return s;
}
