// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

class VxAnnouncer;

// The announcer is a notification whose name is the text announced last.
class VxAccessibleAnnouncer : public QAccessibleWidget
{
public:
    explicit VxAccessibleAnnouncer(VxAnnouncer* announcer);
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
};
