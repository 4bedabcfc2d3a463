// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/toolkit/accessibility/vxaccessiblechild.h"

class VxListBox;

// One row of a list box: a list item named by its label and text ("3 CITY
// FM"; a row without text says so: "3 empty"), selected and focused while
// it is the current row, checked in a single-choice list. Its press action
// chooses it, as Return on it does.
class VxAccessibleListRow : public VxAccessibleChild
{
public:
    VxAccessibleListRow(VxListBox* list, int row);

    bool isValid() const override;
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    void doAction(const QString& name) override;

private:
    VxListBox* list() const;
};
