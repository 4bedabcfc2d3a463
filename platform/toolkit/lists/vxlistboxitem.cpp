// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/toolkit/lists/vxlistboxitem.h"

#include "platform/toolkit/lists/vxlistbox.h"

// The list becomes the parent, so the row is deleted with it. The layout is only stored.
VxListBoxItem::VxListBoxItem(VxListBox* list, const QString& layout) : QObject(list), m_layout(layout)
{}

VxListBox* VxListBoxItem::listBox() const
{
    return qobject_cast<VxListBox*>(parent());
}

VxListBoxItem::SubItem& VxListBoxItem::at(int index)
{
    // A negative index means sub-item 0.
    if (index < 0)
        index = 0;
    // The vector grows with empty sub-items up to the index. For example, at(2) on an empty row
    // creates three.
    if (index >= int(m_subItems.size()))
        m_subItems.resize(index + 1);
    return m_subItems[index];
}

void VxListBoxItem::appendSubItem(int index, const QString& label, const QString& text, const QPixmap* pixmap,
                                  int, int)
{
    SubItem& sub = at(index);
    sub.label = label;
    sub.text = text;
    sub.pixmap = pixmap ? *pixmap : QPixmap();
    changed();
}

void VxListBoxItem::setSubItemLabel(int index, const QString& label)
{
    at(index).label = label;
    changed();
}

void VxListBoxItem::setSubItemText(int index, const QString& text)
{
    at(index).text = text;
    changed();
}

QString VxListBoxItem::subItemLabel(int index) const
{
    // Out-of-range indexes give empty values, so a row with no sub-items paints as blank.
    return index >= 0 && index < subItemCount() ? m_subItems[index].label : QString();
}

QString VxListBoxItem::subItemText(int index) const
{
    return index >= 0 && index < subItemCount() ? m_subItems[index].text : QString();
}

QPixmap VxListBoxItem::subItemPixmap(int index) const
{
    return index >= 0 && index < subItemCount() ? m_subItems[index].pixmap : QPixmap();
}

void VxListBoxItem::changed()
{
    // A row whose parent is not a VxListBox changes silently.
    if (VxListBox* list = listBox())
        list->itemChanged(this);
}
