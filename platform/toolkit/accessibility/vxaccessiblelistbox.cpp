// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/toolkit/accessibility/vxaccessiblelistbox.h"

#include "platform/toolkit/accessibility/vxaccessiblelistrow.h"
#include "platform/toolkit/lists/vxlistbox.h"

VxAccessibleListBox::VxAccessibleListBox(VxListBox* list) : QAccessibleWidget(list, QAccessible::List)
{}

VxAccessibleListBox::~VxAccessibleListBox()
{
    // Hands the row ids gathered in m_rows to VxAccessibleChild::release when this interface goes
    // away.
    VxAccessibleChild::release(m_rows);
}

VxListBox* VxAccessibleListBox::list() const
{
    return static_cast<VxListBox*>(widget());
}

int VxAccessibleListBox::childCount() const
{
    return list()->count();
}

QAccessibleInterface* VxAccessibleListBox::child(int index) const
{
    // An out-of-range index gives null instead of a row interface.
    if (index < 0 || index >= list()->count())
        return nullptr;
    VxListBox* l = list();
    // m_rows maps row indexes to accessible ids. The lambda is the factory that
    // VxAccessibleChild::cached is given for this index.
    return VxAccessibleChild::cached(m_rows, index, [l, index] { return new VxAccessibleListRow(l, index); });
}

int VxAccessibleListBox::indexOfChild(const QAccessibleInterface* child) const
{
    for (auto it = m_rows.cbegin(); it != m_rows.cend(); ++it) {
        // A cached row whose index is now past the count, because the list shrank, is reported as
        // no child (-1).
        if (QAccessible::accessibleInterface(it.value()) == child)
            return it.key() < list()->count() ? it.key() : -1;
    }
    return -1;
}

QAccessibleInterface* VxAccessibleListBox::childAt(int x, int y) const
{
    // x and y are global coordinates. They are mapped into the list before being compared with
    // itemRect.
    const QPoint local = list()->mapFromGlobal(QPoint(x, y));
    for (int i = 0; i < list()->count(); ++i) {
        if (list()->itemRect(i).contains(local))
            return child(i);
    }
    return nullptr;
}

QAccessibleInterface* VxAccessibleListBox::focusChild() const
{
    // Only while the list has focus is its current item the focus child. child() turns an
    // out-of-range current item into null.
    return list()->hasFocus() ? child(list()->currentItem()) : nullptr;
}
