// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/toolkit/accessibility/vxaccessiblechild.h"

class VxFiveWayButton;

// One direction of the five-way control: a button named by what it does
// (VxFiveWayButton::directionName). Its press action presses and releases
// it; a direction with press-and-hold also offers "Hold", which keeps it
// down until the hold is recognised. A disabled direction offers nothing.
class VxAccessibleFiveWayDirection : public VxAccessibleChild
{
public:
    VxAccessibleFiveWayDirection(VxFiveWayButton* control, int direction);

    QAccessible::Role role() const override { return QAccessible::PushButton; }
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    QString localizedActionName(const QString& name) const override;
    QString localizedActionDescription(const QString& name) const override;
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString& name) const override;

    // The name of the hold action.
    static QString holdAction();

private:
    VxFiveWayButton* control() const;
};
