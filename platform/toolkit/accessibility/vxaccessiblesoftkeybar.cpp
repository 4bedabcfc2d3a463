// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/toolkit/accessibility/vxaccessiblesoftkeybar.h"

#include "platform/toolkit/accessibility/vxaccessiblesoftkey.h"
#include "platform/toolkit/widgets/vxsoftkey.h"

VxAccessibleSoftKeyBar::VxAccessibleSoftKeyBar(VxSoftKey* bar) : QAccessibleWidget(bar, QAccessible::ToolBar)
{}

VxAccessibleSoftKeyBar::~VxAccessibleSoftKeyBar()
{
    // Hands the key ids in m_keys to VxAccessibleChild::release.
    VxAccessibleChild::release(m_keys);
}

QAccessibleInterface* VxAccessibleSoftKeyBar::child(int index) const
{
    // Only 0 and 1 exist, matching childCount.
    if (index < 0 || index >= 2)
        return nullptr;
    auto* bar = static_cast<VxSoftKey*>(widget());
    // m_keys maps the key index to its accessible id, with this lambda as the factory.
    return VxAccessibleChild::cached(m_keys, index,
                                     [bar, index] { return new VxAccessibleSoftKey(bar, index); });
}

int VxAccessibleSoftKeyBar::indexOfChild(const QAccessibleInterface* child) const
{
    for (auto it = m_keys.cbegin(); it != m_keys.cend(); ++it) {
        if (QAccessible::accessibleInterface(it.value()) == child)
            return it.key();
    }
    return -1;
}

QAccessibleInterface* VxAccessibleSoftKeyBar::childAt(int x, int y) const
{
    // Each key's rect() is compared with x and y as given.
    for (int i = 0; i < 2; ++i) {
        QAccessibleInterface* key = child(i);
        if (key && key->rect().contains(x, y))
            return key;
    }
    return nullptr;
}
