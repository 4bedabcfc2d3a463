// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleInterface>
#include <QHash>
#include <QPointer>
#include <QWidget>

#include <functional>

// A part of a toolkit widget that is not a widget of its own (a soft key, a
// five-way direction, a list row, a menu item), seen by assistive technology
// as the widget's child number `index`. It has no children and offers the
// actions of its subclass.
class VxAccessibleChild : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    VxAccessibleChild(QWidget* owner, int index);

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    // A part that opens a menu has the menu as its child while it is open:
    // pop-up windows are no children of the application.
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    int index() const { return m_index; }

    // The child interface at `index` out of `cache`, made by `make` and
    // registered with Qt the first time it is asked for.
    static QAccessibleInterface* cached(QHash<int, QAccessible::Id>& cache, int index,
                                        const std::function<QAccessibleInterface*()>& make);
    // Unregisters and deletes every interface in `cache`.
    static void release(QHash<int, QAccessible::Id>& cache);

protected:
    QWidget* owner() const { return m_owner; }
    // The menu this part has opened, if it shows.
    virtual QWidget* openMenu() const { return nullptr; }
    // `local` (owner coordinates) on the screen.
    QRect onScreen(const QRect& local) const;
    // Runs `action` from the event loop: a screen reader's request returns at
    // once, even where the action opens a dialog that waits for the user.
    void later(std::function<void()> action) const;

private:
    QPointer<QWidget> m_owner;
    int m_index;
};
