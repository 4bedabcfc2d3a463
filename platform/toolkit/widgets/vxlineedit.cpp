// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/toolkit/widgets/vxlineedit.h"

#include "platform/toolkit/skin/vxtheme.h"

#include <QFocusEvent>

VxLineEdit::VxLineEdit(QWidget* parent) : QLineEdit(parent)
{
    setFont(VxTheme::font(15));
    setMinimumHeight(30);
    setStyleSheet(QStringLiteral("QLineEdit { background: %1; color: %2; border: 1px solid %3;"
                                 " border-radius: 4px; padding: 2px 6px; selection-background-color: %4;"
                                 " selection-color: %5; }"
                                 "QLineEdit:focus { border: 2px solid %4; }")
                      .arg(VxTheme::background().name(), VxTheme::text().name(), VxTheme::divider().name(),
                           VxTheme::accent().name(), VxTheme::accentText().name()));
}

void VxLineEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // A desktop selects everything on tab focus, which a dialog opening also
    // counts as; one key would then wipe the name being edited.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) {
        deselect();
        end(false);
    }
}
