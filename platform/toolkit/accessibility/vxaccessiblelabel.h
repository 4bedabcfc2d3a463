// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

class VxLabel;

// A label is static text named by its text; an accessible name given to the
// label (the words a screen reader should say instead of what it shows)
// wins. A scrolling label is one text: its marquee changes nothing here.
class VxAccessibleLabel : public QAccessibleWidget
{
public:
    explicit VxAccessibleLabel(VxLabel* label);
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

private:
    VxLabel* label() const;
};
