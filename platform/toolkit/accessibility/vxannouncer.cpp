// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/toolkit/accessibility/vxannouncer.h"

#include "platform/toolkit/accessibility/vxaccessibility.h"

VxAnnouncer::VxAnnouncer(QWidget* screen) : QWidget(screen)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
}

bool VxAnnouncer::announce(const QString& text)
{
    if (text.isEmpty() || text == m_text)
        return false;
    m_text = text;
    ++m_count;
    // Screen readers read a notification out as it comes up: the new text
    // comes up as a new notification.
    VxAccessibility::notify(this, QAccessible::NameChanged);
    VxAccessibility::notify(this, QAccessible::ObjectShow);
    return true;
}
