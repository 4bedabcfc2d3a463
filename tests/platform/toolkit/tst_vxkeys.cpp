// SPDX-License-Identifier: GPL-3.0-or-later
// Keys of a phone screen: press-and-hold of keypad keys and of the five-way
// control, soft keys from the keyboard and the pointer.
#include "platform/toolkit/app/vxkbmainwidget.h"
#include "platform/toolkit/input/vxfivewaybutton.h"
#include "platform/toolkit/input/vxkeyobject.h"
#include "platform/toolkit/input/vxkeys.h"
#include "platform/toolkit/lists/vxlistbox.h"
#include "platform/toolkit/lists/vxlistboxitem.h"
#include "platform/toolkit/widgets/vxsoftkey.h"
#include "tests/common/testsupport.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Sends a press, optional auto-repeats, waits, and sends the release, as
// the window system does for a key held down.
void holdKey(QWidget* target, Qt::Key key, int heldMs, int repeats = 0)
{
    // Worked example: 1300 ms with 8 repeats waits 1300/9 = 144 ms before each repeat and once
    // more before the release, about 1300 ms in all; with no repeats it waits the whole heldMs
    // once.
    QTest::keyPress(target, key);
    for (int i = 0; i < repeats; ++i) {
        QTest::qWait(heldMs / (repeats + 1));
        // Both carry the auto-repeat flag and the release goes first, as the window system pairs
        // them, so a receiver can tell these releases from the real one at the end.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(target, &release);
        QApplication::sendEvent(target, &press);
    }
    QTest::qWait(repeats ? heldMs / (repeats + 1) : heldMs);
    QTest::keyRelease(target, key);
}

// A key event as the window system delivers it, with the physical key's
// scan code: press and release of one key carry the same one.
void sendKey(QWidget* target, QEvent::Type type, Qt::Key key, quint32 scanCode)
{
    // Built with the given native scan code and zero native key and modifiers, then sent to
    // target.
    QKeyEvent event(type, key, Qt::NoModifier, scanCode, 0, 0);
    QApplication::sendEvent(target, &event);
}

// The first argument of each recorded emission, in emission order.
QList<int> values(const QSignalSpy& spy)
{
    QList<int> out;
    for (const QList<QVariant>& args : spy)
        out << args.at(0).toInt();
    return out;
}

} // namespace

class TestVxKeys : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void fiveWayPressAndHold_data();
    void fiveWayPressAndHold();
    void fiveWayDisabledDirection();
    void fiveWayDisabledWhileHeld();
    void fiveWayPressedPicturesReadAtFirstPress();
    void keyObjectPressAndHold_data();
    void keyObjectPressAndHold();
    void keyObjectReleaseFollowsThePhysicalKey_data();
    void keyObjectReleaseFollowsThePhysicalKey();
    void keyObjectSeesKeysAFocusedListLeaves();
    void softKeysFromKeyboardAndPointer();
    void fiveWayPointerRegions();

private:
    // Built fresh by init and deleted by cleanup; fiveWay is the window's child, so it goes with
    // it.
    VxKbMainWidget* window = nullptr;
    VxFiveWayButton* fiveWay = nullptr;
};

void TestVxKeys::init()
{
    window = new VxKbMainWidget;
    fiveWay = new VxFiveWayButton(window, "fiveway", 0, true, 21);
    fiveWay->setGeometry(10, 100, 64, 64);
    // Only the four arrows get press-and-hold; the centre keeps none, which the Return and Space
    // rows rely on.
    for (int d : {VxKeys::Up, VxKeys::Down, VxKeys::Left, VxKeys::Right})
        fiveWay->setKeyPressHold(d, true);
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

void TestVxKeys::cleanup()
{
    delete window;
    window = nullptr;
}

void TestVxKeys::fiveWayPressAndHold_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("heldMs");
    QTest::addColumn<int>("repeats");
    QTest::addColumn<QList<int>>("pressed");
    QTest::addColumn<QList<int>>("held");

    // Direction values seen in these rows and in fiveWayPointerRegions: left 0, up 1, right 2,
    // down 3, centre 4.
    QTest::newRow("short up") << int(Qt::Key_Up) << 100 << 0 << QList<int>{1} << QList<int>{};
    // Eight auto-repeat pairs across 1300 ms still make a single hold and no press.
    QTest::newRow("long up, auto-repeats swallowed")
        << int(Qt::Key_Up) << 1300 << 8 << QList<int>{} << QList<int>{1};
    QTest::newRow("long right") << int(Qt::Key_Right) << 1000 << 0 << QList<int>{} << QList<int>{2};
    // Three repeats within 50 ms, 12 ms apart, stay a short press of left.
    QTest::newRow("short left") << int(Qt::Key_Left) << 50 << 3 << QList<int>{0} << QList<int>{};
    // The centre has no hold: pressed at once, however long it is held.
    QTest::newRow("long return is centre")
        << int(Qt::Key_Return) << 1000 << 0 << QList<int>{4} << QList<int>{};
    QTest::newRow("space is centre") << int(Qt::Key_Space) << 50 << 0 << QList<int>{4} << QList<int>{};
}

void TestVxKeys::fiveWayPressAndHold()
{
    QFETCH(int, key);
    QFETCH(int, heldMs);
    QFETCH(int, repeats);
    QFETCH(QList<int>, pressed);
    QFETCH(QList<int>, held);

    QSignalSpy pressSpy(fiveWay, &VxFiveWayButton::keyPressed);
    QSignalSpy holdSpy(fiveWay, &VxFiveWayButton::keyPressAndHold);
    QSignalSpy releaseSpy(fiveWay, &VxFiveWayButton::keyReleased);

    // The press alone must report nothing for a direction with hold and report at once for the
    // centre.
    QTest::keyPress(window, Qt::Key(key));
    const bool hasHold = fiveWay->keyPressHold(VxKeys::fiveWayDirection(key));
    // A key with hold reports nothing at the press.
    QCOMPARE(pressSpy.count(), hasHold ? 0 : 1);
    QTest::keyRelease(window, Qt::Key(key));
    // Clears only the press spy, so the release of this first pair stays counted.
    pressSpy.clear();

    holdKey(window, Qt::Key(key), heldMs, repeats);
    QCOMPARE(values(pressSpy), pressed);
    QCOMPARE(values(holdSpy), held);
    const int direction = VxKeys::fiveWayDirection(key);
    // Two releases, one from the first pair and one from holdKey; the auto-repeat releases in
    // between add none.
    QCOMPARE(values(releaseSpy), (QList<int>{direction, direction}));
}

void TestVxKeys::fiveWayDisabledDirection()
{
    QSignalSpy pressSpy(fiveWay, &VxFiveWayButton::keyPressed);
    QSignalSpy holdSpy(fiveWay, &VxFiveWayButton::keyPressAndHold);
    QSignalSpy releaseSpy(fiveWay, &VxFiveWayButton::keyReleased);
    fiveWay->setDisable(VxKeys::Down, true);
    QVERIFY(fiveWay->isDisable(VxKeys::Down));
    QVERIFY(!fiveWay->isDisable(VxKeys::Up));

    // Both a short and a long press of a disabled direction leave all three spies empty.
    holdKey(window, Qt::Key_Down, 50);
    holdKey(window, Qt::Key_Down, 1000);
    QCOMPARE(pressSpy.count() + holdSpy.count() + releaseSpy.count(), 0);

    fiveWay->setDisable(VxKeys::Down, false);
    holdKey(window, Qt::Key_Down, 50);
    // Once re-enabled, a short Down reports direction 3 again.
    QCOMPARE(values(pressSpy), QList<int>{3});
}

void TestVxKeys::fiveWayDisabledWhileHeld()
{
    // A hold in progress must still end with its release, or its listener
    // would keep stepping for ever.
    QSignalSpy pressSpy(fiveWay, &VxFiveWayButton::keyPressed);
    QSignalSpy holdSpy(fiveWay, &VxFiveWayButton::keyPressAndHold);
    QSignalSpy releaseSpy(fiveWay, &VxFiveWayButton::keyReleased);

    QTest::keyPress(window, Qt::Key_Up);
    // Up has hold, so this waits up to 2 s for the hold signal before disabling the direction.
    QVERIFY(holdSpy.wait(2000));
    fiveWay->setDisable(VxKeys::Up, true);
    QTest::keyRelease(window, Qt::Key_Up);
    // The release still arrives although the direction was disabled mid-hold.
    QCOMPARE(values(releaseSpy), QList<int>{1});

    // Disabled before the hold was recognised: neither press nor hold.
    fiveWay->setDisable(VxKeys::Up, false);
    holdSpy.clear();
    releaseSpy.clear();
    QTest::keyPress(window, Qt::Key_Up);
    QTest::qWait(100);
    // Disabled 100 ms after the press; the further second of holding must not produce a hold.
    fiveWay->setDisable(VxKeys::Up, true);
    QTest::qWait(1000);
    QTest::keyRelease(window, Qt::Key_Up);
    QCOMPARE(pressSpy.count(), 0);
    QCOMPARE(holdSpy.count(), 0);
    // Up has hold, so the first part's press gave no press signal either, and the count of 0
    // covers both parts.
    QCOMPARE(values(releaseSpy), QList<int>{1});
}

void TestVxKeys::fiveWayPressedPicturesReadAtFirstPress()
{
    int loads = 0;
    // The loader must run on the first press of an enabled direction only, and not again on later
    // presses.
    fiveWay->setPressedPicturesLoader([&loads] { ++loads; });
    fiveWay->setDisable(VxKeys::Down, true);
    fiveWay->pressDirection(VxKeys::Down);
    fiveWay->releaseDirection(VxKeys::Down);
    QCOMPARE(loads, 0); // a disabled direction shows no pressed state

    fiveWay->pressDirection(VxKeys::Left);
    QCOMPARE(loads, 1);
    fiveWay->releaseDirection(VxKeys::Left);
    fiveWay->pressDirection(VxKeys::Centre);
    fiveWay->releaseDirection(VxKeys::Centre);
    QCOMPARE(loads, 1);
}

void TestVxKeys::keyObjectPressAndHold_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("heldMs");
    QTest::addColumn<int>("repeats");
    QTest::addColumn<QList<int>>("pressed");
    QTest::addColumn<QList<int>>("held");

    QTest::newRow("short 5") << int(Qt::Key_5) << 100 << 0 << QList<int>{0x35} << QList<int>{};
    QTest::newRow("held 5 with repeats") << int(Qt::Key_5) << 1200 << 6 << QList<int>{} << QList<int>{0x35};
    // With no repeats at all, 950 ms of holding still makes a hold of 9.
    QTest::newRow("held 9 just past 800 ms")
        << int(Qt::Key_9) << 950 << 0 << QList<int>{} << QList<int>{0x39};
    // '#' is added without hold, so a full second of holding gives only a press.
    QTest::newRow("hash, no hold") << int(Qt::Key_NumberSign) << 1000 << 0 << QList<int>{0x23}
                                   << QList<int>{};
    QTest::newRow("star") << int(Qt::Key_Asterisk) << 50 << 0 << QList<int>{0x2a} << QList<int>{};
    // Backspace and F3 are both expected to report as the clear key.
    QTest::newRow("backspace is clear")
        << int(Qt::Key_Backspace) << 50 << 0 << QList<int>{0x1032} << QList<int>{};
    QTest::newRow("F3 is clear") << int(Qt::Key_F3) << 50 << 0 << QList<int>{0x1032} << QList<int>{};
    QTest::newRow("key not added") << int(Qt::Key_0) << 50 << 0 << QList<int>{} << QList<int>{};
}

void TestVxKeys::keyObjectPressAndHold()
{
    QFETCH(int, key);
    QFETCH(int, heldMs);
    QFETCH(int, repeats);
    QFETCH(QList<int>, pressed);
    QFETCH(QList<int>, held);

    // The window is the parent, so cleanup's delete of the window also deletes the key object.
    auto* keys = new VxKeyObject(window, nullptr, nullptr);
    QCOMPARE(keys->parent(), window); // lives as long as the window
    // Digits 1 to 9, 0x31 to 0x39, the same values as Qt's digit keys, get hold; '#', '*' and the
    // clear key do not, and 0 is never added.
    for (int code = 0x31; code <= 0x39; ++code)
        keys->addKey(code, true);
    keys->addKey(0x23, false);
    keys->addKey(0x2a, false);
    keys->addKey(VxKeys::ClearKey, false);
    QSignalSpy pressSpy(keys, &VxKeyObject::keyPressed);
    QSignalSpy holdSpy(keys, &VxKeyObject::keyPressAndHold);

    holdKey(window, Qt::Key(key), heldMs, repeats);
    QCOMPARE(values(pressSpy), pressed);
    QCOMPARE(values(holdSpy), held);
}

void TestVxKeys::keyObjectReleaseFollowsThePhysicalKey_data()
{
    // A key typed with Shift whose Shift is let go first is released as the
    // unshifted key of the same physical key.
    QTest::addColumn<int>("pressKey");
    QTest::addColumn<int>("releaseKey");
    QTest::addColumn<QList<int>>("pressed");
    QTest::addColumn<QList<int>>("held");

    // '#' is Shift+3: without its release a second '#' would be lost.
    QTest::newRow("hash released as 3, twice")
        << int(Qt::Key_NumberSign) << int(Qt::Key_3) << QList<int>{0x23, 0x23} << QList<int>{};
    // A digit typed with Shift (as on a French keyboard), short: a press,
    // never a hold that would store a preset.
    QTest::newRow("shifted 5 released as its base key, twice")
        << int(Qt::Key_5) << int(Qt::Key_ParenLeft) << QList<int>{0x35, 0x35} << QList<int>{};
}

void TestVxKeys::keyObjectReleaseFollowsThePhysicalKey()
{
    QFETCH(int, pressKey);
    QFETCH(int, releaseKey);
    QFETCH(QList<int>, pressed);
    QFETCH(QList<int>, held);

    auto* keys = new VxKeyObject(window);
    keys->addKey(0x23, false);
    keys->addKey(0x33, true);
    keys->addKey(0x35, true);
    QSignalSpy pressSpy(keys, &VxKeyObject::keyPressed);
    QSignalSpy holdSpy(keys, &VxKeyObject::keyPressAndHold);

    // The press and release share one scan code but carry different keys, so the key object has to
    // match them by the physical key.
    const quint32 scanCode = 12;
    for (int i = 0; i < 2; ++i) {
        sendKey(window, QEvent::KeyPress, Qt::Key(pressKey), scanCode);
        QTest::qWait(50);
        sendKey(window, QEvent::KeyRelease, Qt::Key(releaseKey), scanCode);
    }
    // Waits past the hold time, so a press whose release went unmatched would turn into a hold and
    // show up in held.
    QTest::qWait(VxKeys::HoldMilliseconds + 200);
    QCOMPARE(values(pressSpy), pressed);
    QCOMPARE(values(holdSpy), held);
}

void TestVxKeys::keyObjectSeesKeysAFocusedListLeaves()
{
    // The preset list has the focus in its window; digits still reach the
    // window's key object, while the arrows move the list.
    auto* list = new VxListBox(QStringLiteral("%M"), window);
    for (int i = 0; i < 3; ++i) {
        auto* row = new VxListBoxItem(list);
        row->appendSubItem(0, QStringLiteral("%1) ").arg(i + 1), QString());
        list->insertItem(row);
    }
    window->setContentWidget(list);
    list->setFocus();
    auto* keys = new VxKeyObject(window);
    keys->addKey(0x32, true);
    QSignalSpy pressSpy(keys, &VxKeyObject::keyPressed);
    QSignalSpy fivePress(fiveWay, &VxFiveWayButton::keyPressed);

    // Both keys go straight to the focused list: the digit still reaches the window's key object,
    // and Down moves the list to row 1 without reaching the five-way control.
    QTest::keyClick(list, Qt::Key_2);
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(values(pressSpy), QList<int>{0x32});
    QCOMPARE(list->currentItem(), 1);
    QCOMPARE(fivePress.count(), 0);
}

class ClickCounter : public QObject
{
    Q_OBJECT
public:
    // Count the calls of onLeft and onRight made through the soft key.
    int left = 0;
    int right = 0;
public slots:
    void onLeft() { ++left; }
    void onRight() { ++right; }
};

void TestVxKeys::softKeysFromKeyboardAndPointer()
{
    auto* softKey = new VxSoftKey(QStringLiteral("CST_2A"), window, 0);
    softKey->setText(0, QStringLiteral("Left"), 0);
    softKey->setText(1, QStringLiteral("Back"), 0);
    window->setCSTWidget(softKey);
    ClickCounter counter;
    // One binding uses a SLOT string and the other a member function pointer, so both forms of
    // setClickedSlot are exercised.
    softKey->setClickedSlot(0, &counter, SLOT(onLeft()));
    softKey->setClickedSlot(1, &counter, &ClickCounter::onRight);

    // F1 counts left; F2, Escape and a click 10 px from the right edge all count right, giving 1
    // and 3.
    QTest::keyClick(window, Qt::Key_F1);
    QTest::keyClick(window, Qt::Key_F2);
    QTest::keyClick(window, Qt::Key_Escape);
    QTest::mouseClick(softKey, Qt::LeftButton, {}, QPoint(softKey->width() - 10, 10));
    QCOMPARE(counter.left, 1);
    QCOMPARE(counter.right, 3);

    // Rebinding replaces the old binding; a disabled key does nothing.
    softKey->setClickedSlot(1, &counter, SLOT(onLeft()));
    QTest::keyClick(window, Qt::Key_F2);
    QCOMPARE(counter.right, 3);
    QCOMPARE(counter.left, 2);
    softKey->setButtonEnable(0, false);
    // Soft key 0 is disabled, so a click near the left edge changes nothing.
    QTest::mouseClick(softKey, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(counter.left, 2);

    // The text of the highest priority shows.
    softKey->setText(1, QStringLiteral("Save"), 2);
    QCOMPARE(softKey->text(1), QStringLiteral("Save"));
    // Clearing the priority 2 text brings back the priority 0 "Back".
    softKey->setText(1, QString(), 2);
    QCOMPARE(softKey->text(1), QStringLiteral("Back"));
}

void TestVxKeys::fiveWayPointerRegions()
{
    QSignalSpy pressSpy(fiveWay, &VxFiveWayButton::keyPressed);
    QSignalSpy releaseSpy(fiveWay, &VxFiveWayButton::keyReleased);
    const QPoint c = fiveWay->rect().center();
    // Points 25 px left of, above, right of and below the centre, then the centre itself, in the
    // order that yields 0 to 4.
    const QList<QPoint> points = {c + QPoint(-25, 0), c + QPoint(0, -25), c + QPoint(25, 0),
                                  c + QPoint(0, 25), c};
    for (const QPoint& p : points)
        QTest::mouseClick(fiveWay, Qt::LeftButton, {}, p);
    QCOMPARE(values(pressSpy), (QList<int>{0, 1, 2, 3, 4}));
    QCOMPARE(values(releaseSpy), (QList<int>{0, 1, 2, 3, 4}));
}

QTEST_MAIN(TestVxKeys)
#include "tst_vxkeys.moc"
