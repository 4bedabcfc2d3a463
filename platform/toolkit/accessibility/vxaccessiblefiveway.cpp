// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/toolkit/accessibility/vxaccessiblefiveway.h"

#include "platform/toolkit/accessibility/vxaccessiblefivewaydirection.h"
#include "platform/toolkit/input/vxfivewaybutton.h"
#include "platform/toolkit/input/vxkeys.h"

// Gives a VxFiveWayButton one accessible child per direction. Each is made on first request
// through VxAccessibleChild::cached and kept in m_directions, which the destructor releases. Hit
// testing maps a screen point to widget coordinates and asks the button which direction lies
// there.
VxAccessibleFiveWay::VxAccessibleFiveWay(VxFiveWayButton* control)
    : QAccessibleWidget(control, QAccessible::Grouping)
{}

VxAccessibleFiveWay::~VxAccessibleFiveWay()
{
    VxAccessibleChild::release(m_directions);
}

int VxAccessibleFiveWay::childCount() const
{
    return VxKeys::DirectionCount;
}

QAccessibleInterface* VxAccessibleFiveWay::child(int index) const
{
    // An out-of-range index gives null and caches nothing.
    if (index < 0 || index >= VxKeys::DirectionCount)
        return nullptr;
    auto* control = static_cast<VxFiveWayButton*>(widget());
    return VxAccessibleChild::cached(
        m_directions, index, [control, index] { return new VxAccessibleFiveWayDirection(control, index); });
}

int VxAccessibleFiveWay::indexOfChild(const QAccessibleInterface* child) const
{
    // Only children already made by child() are found; a direction never asked for gives -1.
    for (auto it = m_directions.cbegin(); it != m_directions.cend(); ++it) {
        if (QAccessible::accessibleInterface(it.value()) == child)
            return it.key();
    }
    return -1;
}

QAccessibleInterface* VxAccessibleFiveWay::childAt(int x, int y) const
{
    // Qt passes screen coordinates, so they are mapped to the widget first; a negative direction
    // means no key lies at that point.
    const QPoint local = widget()->mapFromGlobal(QPoint(x, y));
    const int d = static_cast<VxFiveWayButton*>(widget())->directionAt(local);
    return d >= 0 ? child(d) : nullptr;
}
