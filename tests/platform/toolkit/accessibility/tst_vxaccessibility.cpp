// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's widgets as assistive technology sees them: role, name and
// state of each, their actions, and the events they report.
#include "platform/toolkit/accessibility/vxaccessibility.h"
#include "platform/toolkit/accessibility/vxannouncer.h"
#include "platform/toolkit/app/vxkbmainwidget.h"
#include "platform/toolkit/dialogs/vxmessagedlg.h"
#include "platform/toolkit/dialogs/vxnoticedlg.h"
#include "platform/toolkit/dialogs/vxsinglecapturedlg.h"
#include "platform/toolkit/dialogs/vxslidernotice.h"
#include "platform/toolkit/input/vxfivewaybutton.h"
#include "platform/toolkit/input/vxkeys.h"
#include "platform/toolkit/lists/vxlistbox.h"
#include "platform/toolkit/lists/vxlistboxitem.h"
#include "platform/toolkit/lists/vxoptionsmenu.h"
#include "platform/toolkit/widgets/vxlabel.h"
#include "platform/toolkit/widgets/vxlineedit.h"
#include "platform/toolkit/widgets/vxscrollpanel.h"
#include "platform/toolkit/widgets/vxslider.h"
#include "platform/toolkit/widgets/vxsoftkey.h"

#include <QAccessible>
#include <QApplication>
#include <QMap>
#include <QSignalSpy>
#include <QTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

// One recorded accessibility update. It holds the object, the event type and the child index the
// event reported, which is -1 when the event concerns the object itself.
struct Seen
{
    QObject* object;
    QAccessible::Event type;
    int child;
};
// Filled by record() for the whole run. It is cleared at the end of init(), in cleanup() and
// inside tests, so each count only sees the step under test.
QList<Seen> g_events;

// Installed as the update handler in initTestCase(). It keeps only the object pointer, type and
// child of each event, not the event itself.
void record(QAccessibleEvent* event)
{
    g_events.append({event->object(), event->type(), event->child()});
}

// Names the set flags in the fixed order of the list below, so expected lists must use that order.
// For example, a disabled hidden menu item gives {"disabled", "invisible"}, never the reverse.
QStringList stateNames(const QAccessible::State& s)
{
    QStringList names;
    // The bool() casts turn the one-bit State fields into plain bools for the pairs. Only these
    // eight flags are ever named, so others such as focusable never make a comparison fail.
    const QList<QPair<bool, const char*>> flags{
        {bool(s.disabled), "disabled"}, {bool(s.invisible), "invisible"}, {bool(s.focused), "focused"},
        {bool(s.selected), "selected"}, {bool(s.checked), "checked"},     {bool(s.checkable), "checkable"},
        {bool(s.hasPopup), "hasPopup"}, {bool(s.modal), "modal"}};
    for (const auto& [on, name] : flags) {
        if (on)
            names << QLatin1String(name);
    }
    return names;
}

} // namespace

// Each test gets a fresh radio screen from init(), and cleanup() deletes it. The _data tables name
// widgets by the keys of elements, and find() turns those keys into accessibility interfaces.
class TestVxAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void interfaces_data();
    void interfaces();
    void actions_data();
    void actions();
    void disabledPartsOfferNoAction();
    void tuningWithTheSliderValue();
    void eventsOnlyForRealChanges();
    void focusFollowsTheCurrentRowAndItem();

private:
    // Looks up the element by name. A child of -1 returns the element's own interface; any other
    // index returns that child of it.
    QAccessibleInterface* find(const QString& element, int child) const;
    // Registers the popup under "popup" and waits until it is exposed.
    void open(VxPopup* popup);

    VxKbMainWidget* screen = nullptr;
    VxLabel* label = nullptr;
    VxFiveWayButton* fiveWay = nullptr;
    VxListBox* list = nullptr;
    VxSoftKey* softKeys = nullptr;
    VxOptionsMenu* menu = nullptr;
    VxOptionsMenu* submenu = nullptr;
    VxAnnouncer* announcer = nullptr;
    // Maps each table key to its widget. init() rebuilds it, and open() adds "popup".
    QMap<QString, QObject*> elements;
};

void TestVxAccessibility::initTestCase()
{
    VxAccessibility::install();
    // As a screen reader would: accessibility on, its events recorded.
    QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(platform);
    platform->setActive(true);
    // From here every accessibility update lands in g_events, for every test in the run.
    QAccessible::installUpdateHandler(record);
}

void TestVxAccessibility::init()
{
    screen = new VxKbMainWidget(nullptr, nullptr, 0);
    screen->setAppTitle(QStringLiteral("FM Radio"));
    auto* content = new VxScrollPanel(screen);
    screen->setContentWidget(content);
    label = new VxLabel(content);
    label->setText(QStringLiteral("87.5 FM"));
    label->setGeometry(60, 10, 170, 24);
    auto* spoken = new VxLabel(content);
    spoken->setText(QStringLiteral("FM CITY"));
    // The accessible name overrides the shown text, and the table expects "FM CITY, preset 2", not
    // "FM CITY".
    spoken->setAccessibleName(QStringLiteral("FM CITY, preset 2"));
    spoken->setGeometry(60, 40, 170, 24);
    fiveWay = new VxFiveWayButton(content);
    fiveWay->setGeometry(4, 10, 50, 50);
    // Giving Left a hold lets its child offer the "Hold" action that the actions table triggers.
    fiveWay->setKeyPressHold(VxKeys::Left, true);
    // Up is then read as "Next preset" instead of its direction name.
    fiveWay->setDirectionName(VxKeys::Up, QStringLiteral("Next preset"));
    // A disabled Down shows the disabled state and, in disabledPartsOfferNoAction, no actions.
    fiveWay->setDisable(VxKeys::Down, true);
    list = new VxListBox(QStringLiteral("%M"), content);
    list->setGeometry(0, 70, 240, 120);
    list->setCheckable(true);
    // Rows 0 and 2 have empty text. The prefixes "1) " to "3) " come from r + 1, and the table
    // expects "1 empty" and "2 CITY FM" as the names made from them.
    const QStringList texts{QString(), QStringLiteral("CITY FM"), QString()};
    for (int r = 0; r < texts.size(); ++r) {
        auto* row = new VxListBoxItem(list);
        row->appendSubItem(0, QStringLiteral("%1) ").arg(r + 1), texts[r]);
        list->insertItem(row);
    }
    // Row 1 is checked. The table also expects it to be the current, focused and selected row once
    // the list has focus.
    list->checkItem(1, true);
    softKeys = new VxSoftKey(QStringLiteral("CST_2A"), screen);
    softKeys->setText(0, QStringLiteral("Options"));
    softKeys->setText(1, QStringLiteral("Back"));
    // Both menus are owned by the screen, so deleting the screen in cleanup() removes them too.
    menu = new VxOptionsMenu(QRect(), screen);
    submenu = new VxOptionsMenu(QRect(), screen);
    // The trailing number is the id the menu reports. The actions table expects activated(1) from
    // item 0. Mute has true where Scan Presets has false, and only Scan Presets is expected
    // disabled.
    menu->insertItem(QStringLiteral("Mute [*]"), nullptr, nullptr, nullptr, true, false, false, 1);
    menu->insertItem(QStringLiteral("Scan Presets"), nullptr, nullptr, nullptr, false, false, false, 5);
    // Linking the submenu gives this item the hasPopup state.
    menu->insertItem(QStringLiteral("Switch Bands [#]"), submenu, nullptr, true, 3);
    // FM and FM 2 differ only in the last flag, and the table expects FM checked.
    submenu->insertItem(QStringLiteral("FM"), nullptr, nullptr, nullptr, true, true, true, 0);
    submenu->insertItem(QStringLiteral("FM 2"), nullptr, nullptr, nullptr, true, true, false, 1);
    // Attaching the menu to soft key 0 turns that key into a ButtonMenu with hasPopup.
    softKeys->setOptMenu(0, menu);
    screen->setCSTWidget(softKeys);
    announcer = new VxAnnouncer(screen);
    screen->show();
    // The screen must be exposed before it can take focus.
    QVERIFY(QTest::qWaitForWindowExposed(screen));
    // List focus gives the list and its current row the focused state checked in interfaces().
    list->setFocus();
    elements = {{"screen", screen},   {"label", label},     {"spoken", spoken},
                {"fiveway", fiveWay}, {"list", list},       {"softkeys", softKeys},
                {"menu", menu},       {"submenu", submenu}, {"announcer", announcer}};
    // Events from building the screen are dropped so they cannot count in the tests.
    g_events.clear();
}

void TestVxAccessibility::cleanup()
{
    // Resets the popup exec hook to empty, so a hook set in one test cannot carry into the next.
    VxPopup::setExecHook({});
    // This takes the screen's child widgets with it, including popups created with the screen as
    // parent.
    delete screen;
    g_events.clear();
}

QAccessibleInterface* TestVxAccessibility::find(const QString& element, int child) const
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(elements.value(element));
    if (iface && child >= 0)
        iface = iface->child(child);
    return iface;
}

void TestVxAccessibility::open(VxPopup* popup)
{
    elements.insert(QStringLiteral("popup"), popup);
    popup->show();
    QVERIFY(QTest::qWaitForWindowExposed(popup));
}

void TestVxAccessibility::interfaces_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<int>("child");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("states");

    const QStringList none;
    // Each row gives the element key and a child index, where -1 means the element itself. The
    // remaining columns are the expected role, name and state names in stateNames() order.
    QTest::newRow("screen") << "screen" << -1 << int(QAccessible::Window) << "FM Radio" << none;
    QTest::newRow("label") << "label" << -1 << int(QAccessible::StaticText) << "87.5 FM" << none;
    QTest::newRow("label with spoken words")
        << "spoken" << -1 << int(QAccessible::StaticText) << "FM CITY, preset 2" << none;
    QTest::newRow("left soft key with its menu")
        << "softkeys" << 0 << int(QAccessible::ButtonMenu) << "Options" << QStringList{"hasPopup"};
    QTest::newRow("right soft key") << "softkeys" << 1 << int(QAccessible::PushButton) << "Back" << none;
    QTest::newRow("five-way control") << "fiveway" << -1 << int(QAccessible::Grouping) << "" << none;
    // The five-way children are 0 Left, 1 Up, 3 Down and 4 Centre, as these rows show.
    QTest::newRow("five-way left") << "fiveway" << 0 << int(QAccessible::PushButton) << "Left" << none;
    QTest::newRow("five-way up, named")
        << "fiveway" << 1 << int(QAccessible::PushButton) << "Next preset" << none;
    QTest::newRow("five-way down, disabled")
        << "fiveway" << 3 << int(QAccessible::PushButton) << "Down" << QStringList{"disabled"};
    QTest::newRow("five-way centre") << "fiveway" << 4 << int(QAccessible::PushButton) << "Centre" << none;
    QTest::newRow("list") << "list" << -1 << int(QAccessible::List) << "" << QStringList{"focused"};
    QTest::newRow("empty row") << "list" << 0 << int(QAccessible::ListItem) << "1 empty"
                               << QStringList{"checkable"};
    QTest::newRow("current, checked row") << "list" << 1 << int(QAccessible::ListItem) << "2 CITY FM"
                                          << QStringList{"focused", "selected", "checked", "checkable"};
    // A menu that has not popped up is invisible, and so are all its items.
    QTest::newRow("menu") << "menu" << -1 << int(QAccessible::PopupMenu) << "" << QStringList{"invisible"};
    QTest::newRow("menu item") << "menu" << 0 << int(QAccessible::MenuItem) << "Mute [*]"
                               << QStringList{"invisible"};
    QTest::newRow("disabled menu item") << "menu" << 1 << int(QAccessible::MenuItem) << "Scan Presets"
                                        << QStringList{"disabled", "invisible"};
    QTest::newRow("submenu item") << "menu" << 2 << int(QAccessible::MenuItem) << "Switch Bands [#]"
                                  << QStringList{"invisible", "hasPopup"};
    QTest::newRow("checked item") << "submenu" << 0 << int(QAccessible::MenuItem) << "FM"
                                  << QStringList{"invisible", "checked", "checkable"};
    QTest::newRow("announcer") << "announcer" << -1 << int(QAccessible::Notification) << "" << none;
}

void TestVxAccessibility::interfaces()
{
    QFETCH(QString, element);
    QFETCH(int, child);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(QStringList, states);

    QAccessibleInterface* iface = find(element, child);
    QVERIFY(iface);
    QVERIFY(iface->isValid());
    QCOMPARE(int(iface->role()), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(stateNames(iface->state()), states);
    // For children it also checks the way back: the parent is the element's interface, and
    // indexOfChild returns the same index.
    if (child >= 0) {
        QCOMPARE(iface->parent(), find(element, -1));
        QCOMPARE(iface->parent()->indexOfChild(iface), child);
    }
}

void TestVxAccessibility::actions_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<int>("child");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<int>("argument");

    const QString press = QAccessibleActionInterface::pressAction();
    // The signal column is a bare name. An argument of -1 means the signal takes none.
    QTest::newRow("right soft key") << "softkeys" << 1 << press << "rightClicked" << -1;
    QTest::newRow("five-way up") << "fiveway" << 1 << press << "keyPressed" << int(VxKeys::Up);
    QTest::newRow("five-way left held")
        << "fiveway" << 0 << QString("Hold") << "keyPressAndHold" << int(VxKeys::Left);
    QTest::newRow("list row") << "list" << 2 << press << "selected" << 2;
    QTest::newRow("menu item") << "menu" << 0 << press << "activated" << 1;
}

void TestVxAccessibility::actions()
{
    QFETCH(QString, element);
    QFETCH(int, child);
    QFETCH(QString, action);
    QFETCH(QString, signal);
    QFETCH(int, argument);

    QObject* object = elements.value(element);
    // The leading "2" is what Qt's SIGNAL() macro puts before a signature. For example,
    // "keyPressed" with an argument gives "2keyPressed(int)", and "rightClicked" with -1 gives
    // "2rightClicked()".
    const QByteArray signature =
        QByteArray("2") + signal.toLatin1() + (argument >= 0 ? QByteArray("(int)") : QByteArray("()"));
    QSignalSpy spy(object, signature.constData());
    QAccessibleActionInterface* actions = find(element, child)->actionInterface();
    QVERIFY(actions);
    // On failure it prints the action names that were offered.
    QVERIFY2(actions->actionNames().contains(action), qPrintable(actions->actionNames().join(',')));
    actions->doAction(action);
    // A screen reader's request returns before the widget acts on it.
    QCOMPARE(spy.count(), 0);
    // The timeout also covers the hold row, which may only signal after VxKeys::HoldMilliseconds.
    QVERIFY(spy.wait(VxKeys::HoldMilliseconds + 1000));
    if (argument >= 0)
        QCOMPARE(spy.first().first().toInt(), argument);
}

void TestVxAccessibility::disabledPartsOfferNoAction()
{
    // VxKeys::Down is used directly as the child index of the button disabled in init().
    QVERIFY(find("fiveway", VxKeys::Down)->actionInterface()->actionNames().isEmpty());
    // Item 1 is Scan Presets, inserted disabled.
    QVERIFY(find("menu", 1)->actionInterface()->actionNames().isEmpty());
    softKeys->setButtonEnable(0, false);
    QVERIFY(find("softkeys", 0)->actionInterface()->actionNames().isEmpty());
    // A soft key with no text is reported as invisible.
    softKeys->setText(1, QString());
    QVERIFY(find("softkeys", 1)->state().invisible);
}

void TestVxAccessibility::tuningWithTheSliderValue()
{
    // From the checks below, the range is 0 to 7 with step 1 and start value 3.
    auto* notice = new VxSliderNotice(QStringLiteral("Volume"), screen, 0, 7, 1, 3);
    open(notice);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(notice->getSlider());
    QCOMPARE(iface->role(), QAccessible::Slider);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Volume"));
    QAccessibleValueInterface* value = iface->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->currentValue().toInt(), 3);
    QCOMPARE(value->maximumValue().toInt(), 7);
    QCOMPARE(value->minimumStepSize().toInt(), 1);
    // Events from opening the notice are dropped, so only the value change is counted.
    g_events.clear();
    // The value 9 lies above the maximum, so the slider ends at 7 and reports exactly one
    // ValueChanged.
    value->setCurrentValue(9);
    QCOMPARE(notice->getSlider()->value(), 7);
    QCOMPARE(g_events.size(), 1);
    QCOMPARE(g_events.first().type, QAccessible::ValueChanged);

    auto* message =
        new VxMessageDlg(QStringLiteral("Clear All"), QStringLiteral("Clear all presets?"), 1, 0, screen);
    // With an empty title, the notice's name is its message text.
    auto* notice2 = new VxNoticeDlg(1, QString(), QStringLiteral("87.5 stored as preset  5"), screen);
    // The capture dialog has no parent, so the screen's deletion would not take it. It is deleted
    // at the end of this test.
    auto* capture =
        new VxSingleCaptureDlg(QStringLiteral("Preset Name"), QStringLiteral("Enter Preset Name:"));
    capture->setAttribute(Qt::WA_DeleteOnClose);
    QAccessibleInterface* m = QAccessible::queryAccessibleInterface(message);
    QCOMPARE(m->role(), QAccessible::AlertMessage);
    QCOMPARE(m->text(QAccessible::Name), QStringLiteral("Clear All"));
    QCOMPARE(m->text(QAccessible::Description), QStringLiteral("Clear all presets?"));
    QAccessibleInterface* n = QAccessible::queryAccessibleInterface(notice2);
    QCOMPARE(n->role(), QAccessible::AlertMessage);
    QCOMPARE(n->text(QAccessible::Name), QStringLiteral("87.5 stored as preset  5"));
    QAccessibleInterface* c = QAccessible::queryAccessibleInterface(capture);
    QCOMPARE(c->role(), QAccessible::Dialog);
    QCOMPARE(c->text(QAccessible::Name), QStringLiteral("Preset Name"));
    // The field's name is the dialog's prompt.
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(capture->getLineEdit());
    QCOMPARE(field->role(), QAccessible::EditableText);
    QCOMPARE(field->text(QAccessible::Name), QStringLiteral("Enter Preset Name:"));
    QVERIFY(field->editableTextInterface());
    delete capture;
}

void TestVxAccessibility::eventsOnlyForRealChanges()
{
    // Counts the recorded events of one type for one object.
    auto count = [](QObject* object, QAccessible::Event type) {
        return std::count_if(g_events.cbegin(), g_events.cend(),
                             [&](const Seen& e) { return e.object == object && e.type == type; });
    };
    // The text is the same as in init(), so no NameChanged may follow.
    label->setText(QStringLiteral("87.5 FM"));
    QCOMPARE(count(label, QAccessible::NameChanged), 0);
    label->setText(QStringLiteral("96.7 FM"));
    QCOMPARE(count(label, QAccessible::NameChanged), 1);

    // A scrolling text is one text: its marquee reports nothing.
    label->setMarqueeState(1);
    label->setText(QStringLiteral("A RadioText far too long for the width of this line, so it scrolls"));
    // The marquee starts only because this text is too long for the label's width.
    QTRY_VERIFY(label->isMarqueeRunning());
    // Events are cleared once the marquee runs. During the next half second the offset must move,
    // which proves it scrolled, while no NameChanged may come.
    g_events.clear();
    QTest::qWait(500);
    QVERIFY(label->marqueeOffset() != 0);
    QCOMPARE(count(label, QAccessible::NameChanged), 0);

    // An announcement of the text already announced returns false and shows nothing again. So only
    // one ObjectShow is counted, and the name stays "CITY FM".
    QVERIFY(announcer->announce(QStringLiteral("CITY FM")));
    QVERIFY(!announcer->announce(QStringLiteral("CITY FM")));
    QCOMPARE(count(announcer, QAccessible::ObjectShow), 1);
    QCOMPARE(QAccessible::queryAccessibleInterface(announcer)->text(QAccessible::Name),
             QStringLiteral("CITY FM"));

    // Soft key events come from the softKeys object, not its child. Setting the same text gives
    // none, and a new one gives exactly one.
    softKeys->setText(1, QStringLiteral("Back"));
    QCOMPARE(count(softKeys, QAccessible::NameChanged), 0);
    softKeys->setText(1, QStringLiteral("Save"));
    QCOMPARE(count(softKeys, QAccessible::NameChanged), 1);
    QCOMPARE(find("softkeys", 1)->text(QAccessible::Name), QStringLiteral("Save"));
}

void TestVxAccessibility::focusFollowsTheCurrentRowAndItem()
{
    // Collects the child index of each Focus event of the object, in order of arrival.
    auto focusedChildren = [](QObject* object) {
        QList<int> children;
        for (const Seen& e : std::as_const(g_events)) {
            if (e.object == object && e.type == QAccessible::Focus)
                children << e.child;
        }
        return children;
    };
    // Down moves the current row from 1 to 2, which gives one Focus event, for child 2.
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(focusedChildren(list), QList<int>{2});
    QVERIFY(find("list", 2)->state().focused);
    QVERIFY(!find("list", 1)->state().focused);

    g_events.clear();
    // Events are cleared first, so only the menu's own focus events are collected.
    QVERIFY(menu->popup(screen->mapToGlobal(QPoint(0, 300))));
    QVERIFY(find("menu", 0)->state().focused);
    QTest::keyClick(menu, Qt::Key_Down); // skips the disabled item
    // The menu takes the focus, then its first item has it, then the next
    // enabled one.
    QCOMPARE(focusedChildren(menu), (QList<int>{-1, 0, 2}));
    QVERIFY(find("menu", 2)->state().focused);
    // The menu is closed before cleanup() deletes the screen.
    menu->close(false);
}

QTEST_MAIN(TestVxAccessibility)
#include "tst_vxaccessibility.moc"
