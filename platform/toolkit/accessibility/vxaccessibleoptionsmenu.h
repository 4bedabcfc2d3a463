// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

class VxOptionsMenu;

// An options menu is a pop-up menu whose children are its items.
class VxAccessibleOptionsMenu : public QAccessibleWidget
{
public:
    explicit VxAccessibleOptionsMenu(VxOptionsMenu* menu);
    ~VxAccessibleOptionsMenu() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

private:
    VxOptionsMenu* menu() const;
    mutable QHash<int, QAccessible::Id> m_items;
};
