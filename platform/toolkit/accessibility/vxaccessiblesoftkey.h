// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/toolkit/accessibility/vxaccessiblechild.h"

class VxSoftKey;

// One soft key: a button named by its text (a menu button where it opens an
// options menu) whose press action clicks it. A key without text is
// invisible and disabled, as it does nothing.
class VxAccessibleSoftKey : public VxAccessibleChild
{
public:
    VxAccessibleSoftKey(VxSoftKey* bar, int index);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString& name) const override;

protected:
    QWidget* openMenu() const override;

private:
    VxSoftKey* bar() const;
};
