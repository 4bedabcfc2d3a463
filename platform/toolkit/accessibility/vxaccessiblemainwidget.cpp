// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/toolkit/accessibility/vxaccessiblemainwidget.h"

#include "platform/toolkit/app/vxkbmainwidget.h"

VxAccessibleMainWidget::VxAccessibleMainWidget(VxKbMainWidget* screen)
    : QAccessibleWidget(screen, QAccessible::Window)
{}

QString VxAccessibleMainWidget::text(QAccessible::Text t) const
{
    // An accessible name set on the widget wins. Only when it is empty does appTitle name the
    // screen; other text types come from the base class.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
        return static_cast<VxKbMainWidget*>(widget())->appTitle();
    return QAccessibleWidget::text(t);
}
