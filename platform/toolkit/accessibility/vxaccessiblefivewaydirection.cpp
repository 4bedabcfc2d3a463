// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/toolkit/accessibility/vxaccessiblefivewaydirection.h"

#include "platform/toolkit/input/vxfivewaybutton.h"
#include "platform/toolkit/input/vxkeys.h"
#include "platform/toolkit/text/vxtext.h"

#include <QTimer>

// The direction is the child index, and rect and keyBindingsForAction use it to index five-entry
// tables. So it is expected to lie in 0 to 4.
VxAccessibleFiveWayDirection::VxAccessibleFiveWayDirection(VxFiveWayButton* control, int direction)
    : VxAccessibleChild(control, direction)
{}

VxFiveWayButton* VxAccessibleFiveWayDirection::control() const
{
    return static_cast<VxFiveWayButton*>(owner());
}

QString VxAccessibleFiveWayDirection::holdAction()
{
    return QStringLiteral("Hold");
}

QString VxAccessibleFiveWayDirection::text(QAccessible::Text t) const
{
    // Without a control there is nothing to read. Any text type other than Name and Description is
    // empty.
    if (!control())
        return {};
    if (t == QAccessible::Name)
        return control()->directionName(index());
    if (t == QAccessible::Description)
        return control()->directionDescription(index());
    return {};
}

QRect VxAccessibleFiveWayDirection::rect() const
{
    if (!control())
        return {};
    // The directions sit as a cross in a three by three grid.
    static const QPoint Cells[] = {{0, 1}, {1, 0}, {2, 1}, {1, 2}, {1, 1}};
    // Each cell is a third of the control, rounded down by integer division. For example, a 100 by
    // 60 control gives 33 by 20 cells, and index 2, cell (2,1), becomes QRect(66, 20, 33, 20)
    // before onScreen maps it.
    const int w = control()->width() / 3;
    const int h = control()->height() / 3;
    // Cells follow the same order as Keys in keyBindingsForAction: 0 left, 1 up, 2 right, 3 down,
    // 4 centre.
    const QPoint cell = Cells[index()];
    return onScreen(QRect(cell.x() * w, cell.y() * h, w, h));
}

QAccessible::State VxAccessibleFiveWayDirection::state() const
{
    QAccessible::State s = VxAccessibleChild::state();
    if (control()) {
        // Disabled if either the base state or the control says so. Pressed mirrors whether the
        // direction is down right now.
        s.disabled = s.disabled || control()->isDisable(index());
        s.pressed = control()->isDirectionDown(index());
    }
    return s;
}

QStringList VxAccessibleFiveWayDirection::actionNames() const
{
    // A disabled direction offers no action. Hold is added only where the control reports
    // keyPressHold for this direction.
    if (state().disabled)
        return {};
    QStringList names{pressAction()};
    if (control()->keyPressHold(index()))
        names << holdAction();
    return names;
}

QString VxAccessibleFiveWayDirection::localizedActionName(const QString& name) const
{
    if (name == holdAction())
        return vxTr("TXT_RID_A11Y_ACTION_HOLD", "Hold");
    return QAccessibleActionInterface::localizedActionName(name);
}

QString VxAccessibleFiveWayDirection::localizedActionDescription(const QString& name) const
{
    if (name == holdAction())
        return vxTr("TXT_RID_A11Y_ACTION_HOLD_DESCRIPTION", "Press and hold");
    return QAccessibleActionInterface::localizedActionDescription(name);
}

void VxAccessibleFiveWayDirection::doAction(const QString& name)
{
    // Names not offered right now are ignored, so Hold on a direction without press-and-hold does
    // nothing.
    if (state().disabled || !actionNames().contains(name))
        return;
    // The QPointer and the copied index let the deferred lambdas skip their work if the control
    // was destroyed before later() runs them.
    QPointer<VxFiveWayButton> c(control());
    const int d = index();
    if (name == pressAction()) {
        // Press and release run back to back inside one deferred call.
        later([c, d] {
            if (!c)
                return;
            c->pressDirection(d);
            c->releaseDirection(d);
        });
        return;
    }
    later([c, d] {
        if (!c)
            return;
        c->pressDirection(d);
        // The release comes VxKeys::HoldMilliseconds plus 100 ms after the press, so the hold time
        // has passed first. The timer's context is c, so it goes away with the control. The
        // release is skipped if the direction is no longer down by then.
        QTimer::singleShot(VxKeys::HoldMilliseconds + 100, c, [c, d] {
            if (c && c->isDirectionDown(d))
                c->releaseDirection(d);
        });
    });
}

QStringList VxAccessibleFiveWayDirection::keyBindingsForAction(const QString& name) const
{
    // Only the press action has a key binding.
    static const char* const Keys[] = {"Left", "Up", "Right", "Down", "Return"};
    if (name != pressAction())
        return {};
    return {QLatin1String(Keys[index()])};
}
