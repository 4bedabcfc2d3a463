// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

class VxListBox;

// A list box is a list whose children are its rows.
class VxAccessibleListBox : public QAccessibleWidget
{
public:
    explicit VxAccessibleListBox(VxListBox* list);
    ~VxAccessibleListBox() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

private:
    VxListBox* list() const;
    mutable QHash<int, QAccessible::Id> m_rows;
};
