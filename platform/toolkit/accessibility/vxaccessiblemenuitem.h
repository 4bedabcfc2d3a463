// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/toolkit/accessibility/vxaccessiblechild.h"

class VxOptionsMenu;

// One item of an options menu, named by its text: disabled, checkable and
// checked as the item is, focused while it is the current item of the open
// menu, with a pop-up where it opens a submenu. Its press action chooses
// it (opening its submenu, if it has one).
class VxAccessibleMenuItem : public VxAccessibleChild
{
public:
    VxAccessibleMenuItem(VxOptionsMenu* menu, int index);

    bool isValid() const override;
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    void doAction(const QString& name) override;

protected:
    QWidget* openMenu() const override;

private:
    VxOptionsMenu* menu() const;
    int id() const;
};
