// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/toolkit/accessibility/vxaccessiblechild.h"

#include <QMetaObject>

// Accessible interface for a non-widget part of a toolkit widget, tied to its owner through a
// QPointer, so queries return empty values once the owner is deleted. Parent, window and on-screen
// rectangles come from the owner. The only child is a menu that the subclass reports open. cached
// and release let owners keep registered child interfaces by index and delete them all together.
VxAccessibleChild::VxAccessibleChild(QWidget* owner, int index) : m_owner(owner), m_index(index)
{}

bool VxAccessibleChild::isValid() const
{
    return m_owner != nullptr;
}

QWindow* VxAccessibleChild::window() const
{
    // This is the native window of the owner's top-level widget, which is null until that window
    // has been created.
    return m_owner ? m_owner->window()->windowHandle() : nullptr;
}

QAccessibleInterface* VxAccessibleChild::parent() const
{
    return m_owner ? QAccessible::queryAccessibleInterface(m_owner) : nullptr;
}

QAccessibleInterface* VxAccessibleChild::child(int index) const
{
    QWidget* menu = openMenu();
    // Only index 0 exists, and only while the menu shows; every other index gives null.
    return index == 0 && menu ? QAccessible::queryAccessibleInterface(menu) : nullptr;
}

int VxAccessibleChild::childCount() const
{
    return openMenu() ? 1 : 0;
}

int VxAccessibleChild::indexOfChild(const QAccessibleInterface* child) const
{
    QWidget* menu = openMenu();
    return menu && child && child->object() == menu ? 0 : -1;
}

QAccessible::State VxAccessibleChild::state() const
{
    QAccessible::State s;
    // The part is invisible when its owner is gone or hidden, and disabled exactly when the owner
    // is disabled.
    if (!m_owner || !m_owner->isVisible())
        s.invisible = true;
    if (m_owner && !m_owner->isEnabled())
        s.disabled = true;
    return s;
}

void* VxAccessibleChild::interface_cast(QAccessible::InterfaceType type)
{
    // Only the action interface is offered; subclasses provide the actions.
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

QRect VxAccessibleChild::onScreen(const QRect& local) const
{
    // A null rectangle means the part has no area, and the answer is an empty rect. Otherwise only
    // the corner is mapped: local (10,20,30,40) on an owner at global (100,200) gives
    // (110,220,30,40).
    if (!m_owner || local.isNull())
        return {};
    return QRect(m_owner->mapToGlobal(local.topLeft()), local.size());
}

void VxAccessibleChild::later(std::function<void()> action) const
{
    // Queueing on the owner as context means Qt drops the call if the owner is deleted before it
    // runs.
    if (m_owner)
        QMetaObject::invokeMethod(m_owner, std::move(action), Qt::QueuedConnection);
}

QAccessibleInterface* VxAccessibleChild::cached(QHash<int, QAccessible::Id>& cache, int index,
                                                const std::function<QAccessibleInterface*()>& make)
{
    const auto found = cache.constFind(index);
    if (found != cache.cend()) {
        // A cached id whose interface Qt has already deleted falls through, and a new interface is
        // made.
        if (QAccessibleInterface* iface = QAccessible::accessibleInterface(*found))
            return iface;
    }
    QAccessibleInterface* iface = make();
    // insert overwrites any stale id for this index.
    cache.insert(index, QAccessible::registerAccessibleInterface(iface));
    return iface;
}

void VxAccessibleChild::release(QHash<int, QAccessible::Id>& cache)
{
    // Deleting through Qt also unregisters each id; the emptied cache then makes cached build
    // fresh interfaces.
    for (QAccessible::Id id : std::as_const(cache))
        QAccessible::deleteAccessibleInterface(id);
    cache.clear();
}
