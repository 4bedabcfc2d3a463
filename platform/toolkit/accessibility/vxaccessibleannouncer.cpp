// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/toolkit/accessibility/vxaccessibleannouncer.h"

#include "platform/toolkit/accessibility/vxannouncer.h"

// Exposes a VxAnnouncer as a Notification whose name is the announcer's current text. Other texts
// come from QAccessibleWidget, and the state is always read-only and not focusable.
VxAccessibleAnnouncer::VxAccessibleAnnouncer(VxAnnouncer* announcer)
    : QAccessibleWidget(announcer, QAccessible::Notification)
{}

QString VxAccessibleAnnouncer::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name)
        return static_cast<VxAnnouncer*>(widget())->text();
    return QAccessibleWidget::text(t);
}

QAccessible::State VxAccessibleAnnouncer::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = true;
    s.focusable = false;
    return s;
}
