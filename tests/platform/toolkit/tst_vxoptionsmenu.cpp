// SPDX-License-Identifier: GPL-3.0-or-later
// The options menu: rebuilt before each showing, items by fixed id, submenus,
// disabled items, keys and pointer.
#include "platform/toolkit/app/vxkbmainwidget.h"
#include "platform/toolkit/lists/vxoptionsmenu.h"
#include "platform/toolkit/widgets/vxsoftkey.h"
#include "tests/common/testsupport.h"

#include <QSignalSpy>
#include <QTest>

// Drives an options menu attached to the first soft key of a keyboard main window through keys,
// pointer clicks and direct calls, and checks what it shows and emits. init builds a fresh window,
// soft key and empty menu before each test, and cleanup deletes the window, so every test starts
// from an empty menu. open presses F1 on the window, which the tests expect to show the menu.
// Receiver records which of its slots an item called, while QSignalSpy records the ids carried by
// activated. Tests fill the menu either before opening or from an aboutToShow handler that runs on
// each opening.
class Receiver : public QObject
{
    Q_OBJECT
public:
    // Each slot call appends one entry, in call order; slotCancel appends -100 so that it can be
    // told apart from any id passed to slotWithId.
    QList<int> calls;
public slots:
    void slotCancel() { calls << -100; }
    void slotWithId(int id) { calls << id; }
};

class TestVxOptionsMenu : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void aboutToShowRunsBeforeEveryShowing();
    void insertAtIndexOfId();
    void activationCarriesIdAndCallsMember();
    void disabledItemsCannotBeChosen();
    void submenuChoiceClosesBothMenus();
    void emptyMenuDoesNotOpen();
    void longTextsFitOnThePhoneScreen_data();
    void longTextsFitOnThePhoneScreen();

private:
    void open();

    // Set afresh by init for each test; the soft key and the menu are both given the window at
    // construction.
    VxKbMainWidget* window = nullptr;
    VxSoftKey* softKey = nullptr;
    VxOptionsMenu* menu = nullptr;
};

void TestVxOptionsMenu::init()
{
    window = new VxKbMainWidget(nullptr, nullptr, 0);
    softKey = new VxSoftKey(QStringLiteral("CST_2A"), window, 0);
    softKey->setText(0, QStringLiteral("Options"), 0);
    // Starts empty; each test adds its own items, and emptyMenuDoesNotOpen relies on it staying
    // empty.
    menu = new VxOptionsMenu(QRect(), window, nullptr, 0, 54);
    // Ties the menu to the soft key's first position, the one the tests open with F1 on the
    // window.
    softKey->setOptMenu(0, menu);
    window->setCSTWidget(softKey);
    window->show();
    // Every test sends keys to the window, so it waits here until the window is shown.
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

void TestVxOptionsMenu::cleanup()
{
    // Only the window is deleted here; the soft key, the menu and any submenu built in a test were
    // all handed the window at construction.
    delete window;
}

void TestVxOptionsMenu::open()
{
    // aboutToShow is emitted on each press, even when the menu then stays shut (see
    // emptyMenuDoesNotOpen).
    QTest::keyClick(window, Qt::Key_F1);
}

void TestVxOptionsMenu::aboutToShowRunsBeforeEveryShowing()
{
    // The receiver of aboutToShow rebuilds the menu; the showing already
    // reflects that rebuild.
    int showings = 0;
    // The handler runs before the menu becomes visible, so the clear and inserts here shape what
    // is shown; the n-th opening shows n items.
    connect(menu, &VxOptionsMenu::aboutToShow, this, [&] {
        QVERIFY(!menu->isVisible());
        ++showings;
        // Clearing first keeps items from piling up across openings: without it the second showing
        // would hold 1 + 2 = 3 items.
        menu->clear();
        for (int i = 0; i < showings; ++i)
            menu->insertItem(QStringLiteral("Item %1").arg(i), nullptr, window, nullptr, true, false, false,
                             i, -1);
    });
    open();
    QVERIFY(menu->isVisible());
    QCOMPARE(menu->count(), 1);
    QTest::keyClick(menu, Qt::Key_Escape);
    QVERIFY(!menu->isVisible());
    open();
    QCOMPARE(showings, 2);
    QCOMPARE(menu->count(), 2);
    // The menu is resized to the rebuilt content: after the second showing its height matches the
    // size hint for two items, not the one-item height of the first showing.
    QCOMPARE(menu->height(), menu->sizeHint().height());
    menu->close(false);
}

void TestVxOptionsMenu::insertAtIndexOfId()
{
    // Tune, Store, Rename Band appended; Rename Preset put before Rename Band.
    menu->insertItem(QStringLiteral("Tune"), nullptr, window, nullptr, true, false, false, 0, -1);
    menu->insertItem(QStringLiteral("Store"), nullptr, window, nullptr, true, false, false, 1, -1);
    menu->insertItem(QStringLiteral("Rename Band"), nullptr, window, nullptr, true, false, false, 3, -1);
    // At this point getIndexFromId(3) is 2 (Tune, Store, Rename Band), so Rename Preset goes in at
    // index 2 and pushes Rename Band to 3; an index of -1 elsewhere appends.
    menu->insertItem(QStringLiteral("Rename Preset"), nullptr, window, nullptr, true, false, false, 2,
                     menu->getIndexFromId(3));
    menu->insertItem(QStringLiteral("Clear"), nullptr, window, nullptr, true, false, false, 4, -1);
    QList<int> ids;
    // idAt maps a row to its item's id, so this lists the ids in display order.
    for (int i = 0; i < menu->count(); ++i)
        ids << menu->idAt(i);
    QCOMPARE(ids, (QList<int>{0, 1, 2, 3, 4}));
    // An id that was never inserted gives -1.
    QCOMPARE(menu->getIndexFromId(42), -1);
    // changeItem and text take an id, not a row; id 3 sits at row 3 here, and renaming it leaves
    // it in that row.
    menu->changeItem(3, QStringLiteral("Band umbenennen"));
    QCOMPARE(menu->text(3), QStringLiteral("Band umbenennen"));
    QCOMPARE(menu->getIndexFromId(3), 3);
}

void TestVxOptionsMenu::activationCarriesIdAndCallsMember()
{
    Receiver receiver;
    // Hide (id 0) and Scan (id 4) name no slot; only the two receiver items call anything when
    // chosen.
    menu->insertItem(QStringLiteral("Hide"), nullptr, window, nullptr, true, false, false, 0, -1);
    menu->insertItem(QStringLiteral("Scan"), nullptr, window, nullptr, true, false, false, 4, -1);
    // With no id given, insertItem makes one up and returns it; the check below needs it to be
    // distinct from -1 and from every explicit id.
    const int autoId = menu->insertItem(QStringLiteral("Cancel"), nullptr, &receiver, SLOT(slotCancel()),
                                        true, false, false);
    menu->insertItem(QStringLiteral("With id"), nullptr, &receiver, SLOT(slotWithId(int)), true, false, false,
                     7);
    QVERIFY(autoId != -1 && autoId != 0 && autoId != 4 && autoId != 7);
    QSignalSpy spy(menu, &VxOptionsMenu::activated);

    open();
    // Down moves from Hide to Scan, and Return activates Scan (id 4) and closes the menu.
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    QVERIFY(!menu->isVisible());
    open();
    // The third row is Cancel, so this emits the made-up id and calls slotCancel, which records
    // -100.
    QTest::keyClick(menu, Qt::Key_3); // third item by its number
    open();
    // The pointer chooses the item it is released on (the fourth row).
    QTest::mouseClick(menu, Qt::LeftButton, {}, QPoint(20, 4 + 3 * 30 + 15));
    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy.at(0).at(0).toInt(), 4);
    QCOMPARE(spy.at(1).at(0).toInt(), autoId);
    QCOMPARE(spy.at(2).at(0).toInt(), 7);
    // slotWithId received 7, the item's id, as its int argument.
    QCOMPARE(receiver.calls, (QList<int>{-100, 7}));
}

void TestVxOptionsMenu::disabledItemsCannotBeChosen()
{
    // Item 1 is inserted disabled (the enabled argument is id != 1); item 2 is disabled just
    // after, so only items 0 and 3 stay enabled.
    for (int id = 0; id < 4; ++id)
        menu->insertItem(QStringLiteral("Item %1").arg(id), nullptr, window, nullptr, id != 1, false, false,
                         id);
    menu->setItemEnabled(2, false);
    // Enabling and then disabling again checks that the last call wins.
    menu->setItemEnabled(1, true);
    menu->setItemEnabled(1, false);
    QVERIFY(!menu->isItemEnabled(1));
    QSignalSpy spy(menu, &VxOptionsMenu::activated);

    open();
    // The first row, which is enabled, is current when the menu opens.
    QCOMPARE(menu->currentIndex(), 0);
    QTest::keyClick(menu, Qt::Key_Down); // skips 1 and 2
    QCOMPARE(menu->currentIndex(), 3);
    QTest::keyClick(menu, Qt::Key_2);                                     // digit of a disabled item
    // The point 4 + 30 + 15 = 49 falls in the second row, item 1, which is disabled.
    QTest::mouseClick(menu, Qt::LeftButton, {}, QPoint(20, 4 + 30 + 15)); // pointer on a disabled item
    // activateIndex reports failure for a disabled row instead of emitting.
    QVERIFY(!menu->activateIndex(2));
    QCOMPARE(spy.count(), 0);
    // None of the three refused attempts closed the menu.
    QVERIFY(menu->isVisible());
    // Return activates the current row, index 3, whose id is also 3.
    QTest::keyClick(menu, Qt::Key_Return);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 3);
}

void TestVxOptionsMenu::submenuChoiceClosesBothMenus()
{
    // The submenu fills itself only on its first showing, but it sets the check mark on every
    // showing.
    auto* bands = new VxOptionsMenu(QRect(), window, nullptr, 0, 54);
    int bandShowings = 0;
    connect(bands, &VxOptionsMenu::aboutToShow, this, [&] {
        ++bandShowings;
        if (bands->count() == 0) {
            for (int i = 0; i < 3; ++i)
                bands->insertItem(QStringLiteral("FM %1").arg(i + 1), nullptr, window, nullptr, true, true,
                                  false, i);
        }
        // setItemChecked takes id 1, the second band, which here is also its row.
        bands->setItemChecked(1, true);
    });
    menu->insertItem(QStringLiteral("Hide"), nullptr, window, nullptr, true, false, false, 0, -1);
    // This insertItem overload takes a submenu in place of a receiver and slot; the item gets id
    // 3.
    menu->insertItem(QStringLiteral("Switch Bands [#]"), bands, nullptr, true, 3, -1);
    QCOMPARE(menu->submenu(3), bands);
    QSignalSpy mainSpy(menu, &VxOptionsMenu::activated);
    QSignalSpy bandSpy(bands, &VxOptionsMenu::activated);

    open();
    // Down selects the submenu item, and Right opens its submenu.
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Right);
    QVERIFY(bands->isVisible());
    QVERIFY(bands->isItemChecked(1));
    // Left closes only the submenu and leaves the main menu open.
    QTest::keyClick(bands, Qt::Key_Left); // back to the main menu
    QVERIFY(!bands->isVisible());
    QVERIFY(menu->isVisible());
    // Return on the submenu item opens the submenu again, which is the second showing counted
    // below; it emits nothing on the main menu.
    QTest::keyClick(menu, Qt::Key_Return);
    QTest::keyClick(bands, Qt::Key_Down);
    QTest::keyClick(bands, Qt::Key_Down);
    // Two Downs from the first band reach id 2, and Return chooses it.
    QTest::keyClick(bands, Qt::Key_Return);
    QCOMPARE(bandShowings, 2);
    // A choice inside the submenu is emitted only by the submenu, and it closes both menus.
    QCOMPARE(mainSpy.count(), 0);
    QCOMPARE(bandSpy.count(), 1);
    QCOMPARE(bandSpy.at(0).at(0).toInt(), 2);
    QVERIFY(!bands->isVisible());
    QVERIFY(!menu->isVisible());
}

void TestVxOptionsMenu::emptyMenuDoesNotOpen()
{
    // aboutToShow is emitted even for an empty menu, so a handler could still fill it; with
    // nothing added the menu stays hidden.
    QSignalSpy shown(menu, &VxOptionsMenu::aboutToShow);
    open();
    QCOMPARE(shown.count(), 1);
    QVERIFY(!menu->isVisible());
}

void TestVxOptionsMenu::longTextsFitOnThePhoneScreen_data()
{
    // Each row gives a plain item text and an optional submenu item text; an empty submenu text
    // adds no submenu item.
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("submenu");
    // The longest items of the player's German menu: a plain item gets the
    // room a check mark or submenu arrow would take.
    QTest::newRow("player") << "Zum Lautsprecher wechseln" << "Band wechseln [#]";
    // The preset list's, its widest item a plain one: whole to the last
    // fraction of a pixel of its width.
    QTest::newRow("preset list") << "Automatisch speichern" << QString();
}

void TestVxOptionsMenu::longTextsFitOnThePhoneScreen()
{
    QFETCH(QString, plain);
    QFETCH(QString, submenu);
    // The menu stays on the 240-pixel screen.
    menu->insertItem(plain, nullptr, window, nullptr, true, false, false, 2);
    // The item gets a fresh empty submenu only so that it is laid out as a submenu entry.
    if (!submenu.isEmpty())
        menu->insertItem(submenu, new VxOptionsMenu(QRect(), window, nullptr, 0, 54), nullptr, true, 3);
    open();
    QVERIFY(menu->isVisible());
    // Widths are compared in fractional pixels, so a text even a fraction of a pixel wider than
    // its text rectangle fails.
    const QFontMetricsF fm(menu->font());
    for (int i = 0; i < menu->count(); ++i) {
        // text takes an id, so each row's id is looked up first.
        const QString text = menu->text(menu->idAt(i));
        QVERIFY2(fm.horizontalAdvance(text) <= menu->textRect(i).width(), qPrintable(text));
    }
    // The screen is the window's area in global coordinates, and the menu's geometry must lie
    // wholly inside it.
    const QRect screen(window->mapToGlobal(QPoint(0, 0)), window->size());
    QVERIFY(screen.contains(menu->geometry()));
    menu->close(false);
}

QTEST_MAIN(TestVxOptionsMenu)
#include "tst_vxoptionsmenu.moc"
