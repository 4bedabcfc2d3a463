// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/toolkit/accessibility/vxaccessibility.h"

#include "platform/toolkit/accessibility/vxaccessibleannouncer.h"
#include "platform/toolkit/accessibility/vxaccessiblefiveway.h"
#include "platform/toolkit/accessibility/vxaccessiblelabel.h"
#include "platform/toolkit/accessibility/vxaccessiblelistbox.h"
#include "platform/toolkit/accessibility/vxaccessiblemainwidget.h"
#include "platform/toolkit/accessibility/vxaccessibleoptionsmenu.h"
#include "platform/toolkit/accessibility/vxaccessiblepopup.h"
#include "platform/toolkit/accessibility/vxaccessibleslider.h"
#include "platform/toolkit/accessibility/vxaccessiblesoftkeybar.h"
#include "platform/toolkit/accessibility/vxannouncer.h"
#include "platform/toolkit/app/vxkbmainwidget.h"
#include "platform/toolkit/dialogs/vxpopup.h"
#include "platform/toolkit/input/vxfivewaybutton.h"
#include "platform/toolkit/lists/vxlistbox.h"
#include "platform/toolkit/lists/vxoptionsmenu.h"
#include "platform/toolkit/widgets/vxlabel.h"
#include "platform/toolkit/widgets/vxpanel.h"
#include "platform/toolkit/widgets/vxscrollpanel.h"
#include "platform/toolkit/widgets/vxslider.h"
#include "platform/toolkit/widgets/vxsoftkey.h"

#include <QAccessibleWidget>
#include <QHash>

namespace {

// This guards install, so the classes and the factory are registered only once.
bool g_installed = false;

QHash<QString, VxAccessibility::Creator>& creators()
{
    // Maps an exact class name to its creator; addClass fills it.
    static QHash<QString, VxAccessibility::Creator> table;
    return table;
}

template <typename Widget, typename Interface> QAccessibleInterface* make(QObject* object)
{
    // The cast depends on this creator being found only under Widget's own class name, so the
    // object is a Widget or a subclass of it.
    return new Interface(static_cast<Widget*>(object));
}

QAccessibleInterface* pane(QObject* object)
{
    // Panels get a plain Qt pane with no interface class of their own.
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Pane);
}

// Qt asks with the name of the object's class and then of each base class in
// turn, so a subclass of a toolkit class (a screen, a dialog) gets the
// toolkit class's interface unless it was added itself.
QAccessibleInterface* factory(const QString& key, QObject* object)
{
    // Non-widget objects get nullptr, which leaves them to Qt's other factories.
    if (!object || !object->isWidgetType())
        return nullptr;
    // Only an exact key matches. Returning nullptr lets Qt retry with the base class name, so a
    // screen derived from VxKbMainWidget finds the main-widget creator on the next try.
    const auto found = creators().constFind(key);
    return found == creators().cend() ? nullptr : (*found)(object);
}

void addToolkitClasses()
{
    using namespace VxAccessibility;
    // The toolkit classes are registered before the factory is installed, so the first query Qt
    // makes already finds them.
    addClass("VxLabel", make<VxLabel, VxAccessibleLabel>);
    addClass("VxKbMainWidget", make<VxKbMainWidget, VxAccessibleMainWidget>);
    addClass("VxSoftKey", make<VxSoftKey, VxAccessibleSoftKeyBar>);
    addClass("VxFiveWayButton", make<VxFiveWayButton, VxAccessibleFiveWay>);
    addClass("VxListBox", make<VxListBox, VxAccessibleListBox>);
    addClass("VxOptionsMenu", make<VxOptionsMenu, VxAccessibleOptionsMenu>);
    addClass("VxSlider", make<VxSlider, VxAccessibleSlider>);
    addClass("VxPopup", make<VxPopup, VxAccessiblePopup>);
    addClass("VxAnnouncer", make<VxAnnouncer, VxAccessibleAnnouncer>);
    addClass("VxPanel", pane);
    addClass("VxScrollPanel", pane);
}

} // namespace

namespace VxAccessibility {

void install()
{
    if (g_installed)
        return;
    g_installed = true;
    addToolkitClasses();
    QAccessible::installFactory(factory);
}

void addClass(const char* className, Creator create)
{
    // QHash::insert replaces an existing entry, which is why a class added twice keeps its later
    // creator.
    creators().insert(QLatin1String(className), create);
}

bool reporting()
{
    // Every notify function checks this first, so no event is built while nothing listens.
    return QAccessible::isActive();
}

void notify(QObject* object, QAccessible::Event type, int child)
{
    if (!object || !reporting())
        return;
    QAccessibleEvent event(object, type);
    // A negative child leaves the event about the object itself; child 2 names the object's third
    // child interface.
    if (child >= 0)
        event.setChild(child);
    QAccessible::updateAccessibility(&event);
}

void notifyState(QObject* object, const QAccessible::State& changed, int child)
{
    if (!object || !reporting())
        return;
    // `changed` holds the state flags that changed, not the object's whole new state.
    QAccessibleStateChangeEvent event(object, changed);
    if (child >= 0)
        event.setChild(child);
    QAccessible::updateAccessibility(&event);
}

void notifyFocus(QObject* object, int child)
{
    // Focus is sent as an ordinary event, with the same child rule as notify.
    notify(object, QAccessible::Focus, child);
}

} // namespace VxAccessibility
