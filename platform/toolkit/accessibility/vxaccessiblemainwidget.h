// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

class VxKbMainWidget;

// A phone screen is a window named by its title.
class VxAccessibleMainWidget : public QAccessibleWidget
{
public:
    explicit VxAccessibleMainWidget(VxKbMainWidget* screen);
    QString text(QAccessible::Text t) const override;
};
