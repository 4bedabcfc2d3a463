// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

class VxPopup;

// A dialog named by its title, described by its instruction text. Notices
// and messages are alerts; a notice without a title is named by its text,
// so that what a screen reader says first is what the notice says.
class VxAccessiblePopup : public QAccessibleWidget
{
public:
    explicit VxAccessiblePopup(VxPopup* popup);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

private:
    VxPopup* popup() const;
};
