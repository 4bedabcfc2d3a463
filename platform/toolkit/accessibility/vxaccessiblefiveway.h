// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

class VxFiveWayButton;

// The five-way control is a group of five buttons, one per direction, in
// the order of the directions (left, up, right, down, centre).
class VxAccessibleFiveWay : public QAccessibleWidget
{
public:
    explicit VxAccessibleFiveWay(VxFiveWayButton* control);
    ~VxAccessibleFiveWay() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

private:
    mutable QHash<int, QAccessible::Id> m_directions;
};
