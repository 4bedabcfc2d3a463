// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/toolkit/accessibility/vxaccessiblelistrow.h"

#include "platform/toolkit/lists/vxlistbox.h"
#include "platform/toolkit/lists/vxlistboxitem.h"
#include "platform/toolkit/text/vxtext.h"

// Row interfaces are cached and may outlive rows when the list shrinks, which is why isValid also
// checks the count.
VxAccessibleListRow::VxAccessibleListRow(VxListBox* list, int row) : VxAccessibleChild(list, row)
{}

VxListBox* VxAccessibleListRow::list() const
{
    return static_cast<VxListBox*>(owner());
}

bool VxAccessibleListRow::isValid() const
{
    return VxAccessibleChild::isValid() && index() < list()->count();
}

QString VxAccessibleListRow::text(QAccessible::Text t) const
{
    // Only Name is given, and only for a row still inside the list.
    if (t != QAccessible::Name || !isValid())
        return {};
    const VxListBoxItem* item = list()->item(index());
    // A label such as "3) " is read as its number.
    QString label = item->subItemLabel(0).trimmed();
    // Only one trailing ')' is removed after trimming. "3) " becomes "3", but "(3)" becomes "(3".
    if (label.endsWith(QLatin1Char(')')))
        label.chop(1);
    const QString text = item->subItemText(0).trimmed();
    // Without a label the trimmed text alone is the name, so a row with neither label nor text has
    // an empty name.
    if (label.isEmpty())
        return text;
    if (text.isEmpty())
        return vxTr("FMT_RID_A11Y_1_EMPTY", "%1 empty").arg(label);
    return label + QLatin1Char(' ') + text;
}

QRect VxAccessibleListRow::rect() const
{
    return isValid() ? onScreen(list()->itemRect(index())) : QRect();
}

QAccessible::State VxAccessibleListRow::state() const
{
    QAccessible::State s = VxAccessibleChild::state();
    if (!isValid())
        return s;
    // Every valid row is selectable and focusable. Selected and active follow the current item
    // even without focus, while focused also needs the list to hold focus.
    s.selectable = true;
    s.focusable = true;
    const bool current = list()->currentItem() == index();
    s.selected = current;
    s.focused = current && list()->hasFocus();
    s.active = current;
    // Checkable and checked are set only in a checkable list.
    if (list()->isCheckable()) {
        s.checkable = true;
        s.checked = list()->isChecked(index());
    }
    // A row whose itemRect is empty is reported offscreen.
    if (list()->itemRect(index()).isEmpty())
        s.offscreen = true;
    return s;
}

QStringList VxAccessibleListRow::actionNames() const
{
    // Both actions are always listed, whatever the row's state.
    return {pressAction(), setFocusAction()};
}

void VxAccessibleListRow::doAction(const QString& name)
{
    // The deferred lambdas check the QPointer, as the list may be gone by the time later() runs
    // them.
    QPointer<VxListBox> l(list());
    const int row = index();
    if (name == pressAction()) {
        later([l, row] {
            if (l)
                l->activate(row);
        });
    } else if (name == setFocusAction()) {
        // The list takes focus before the row is made current.
        later([l, row] {
            if (!l)
                return;
            l->setFocus(Qt::OtherFocusReason);
            l->setCurrentItem(row);
        });
    }
}
