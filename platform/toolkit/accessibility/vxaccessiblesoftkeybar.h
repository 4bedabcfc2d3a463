// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

class VxSoftKey;

// The soft-key bar is a tool bar of two buttons, the left key (child 0) and
// the right key (child 1).
class VxAccessibleSoftKeyBar : public QAccessibleWidget
{
public:
    explicit VxAccessibleSoftKeyBar(VxSoftKey* bar);
    ~VxAccessibleSoftKeyBar() override;

    int childCount() const override { return 2; }
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

private:
    mutable QHash<int, QAccessible::Id> m_keys;
};
