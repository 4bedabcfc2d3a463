// The dialogs: results, keys, self-closing notices, the entry field's limit,
// the select dialog's choice, the volume slider and the exec hook.
#include "platform/toolkit/res_icon_reader.h"
#include "platform/toolkit/vxkbmainwidget.h"
#include "platform/toolkit/vxlineedit.h"
#include "platform/toolkit/vxlistbox.h"
#include "platform/toolkit/vxmessagedlg.h"
#include "platform/toolkit/vxnoticedlg.h"
#include "platform/toolkit/vxoptionsmenu.h"
#include "platform/toolkit/vxsinglecapturedlg.h"
#include "platform/toolkit/vxsingleselectdlg.h"
#include "platform/toolkit/vxslider.h"
#include "platform/toolkit/vxslidernotice.h"
#include "platform/toolkit/vxsoftkey.h"
#include "tests/common/testsupport.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

// Each private slot is run by QtTest as a test function; a slot with a matching `_data` slot runs
// once per row added there, and the hook set by a test decides what each `exec()` returns.
class TestVxDialogs : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls `cleanup()` after every test function and every data row, so an exec hook
    // installed by one test never answers the dialogs of the next one.
    void cleanup() { VxPopup::setExecHook(nullptr); }
    void noticeWithDisplayTimeClosesItself();
    void noticeWithoutDisplayTimeStays();
    void messageResultsFromKeys_data();
    void messageResultsFromKeys();
    void hookSeesTheDialog();
    void captureRefusesCharactersPastTheMaximum();
    void captureRebindsItsSoftKeys();
    void selectReportsTheCheckedRow_data();
    void selectReportsTheCheckedRow();
    void sliderChangesWithArrowsAndClosesWhenIdle();
};

// Expects `exec()` to return 1 no earlier than 350 ms after it started, with the notice hidden
// afterwards.
void TestVxDialogs::noticeWithDisplayTimeClosesItself()
{
    // A real modal loop: the notice must end it by itself.
    VxNoticeDlg notice(1, 400, QString(), QStringLiteral("87.5 stored as preset  5"), nullptr, nullptr, true,
                       0);
    QElapsedTimer clock;
    clock.start();
    QTimer guard; // ends a notice that never closes, so the test fails instead of hanging
    guard.setSingleShot(true);
    // A hang would end with 42, which the comparison with 1 then reports. Because `&notice` is the
    // context object, the connection is dropped if the notice goes first.
    connect(&guard, &QTimer::timeout, &notice, [&] { notice.done(42); });
    guard.start(5000);
    // No hook is installed here, since `cleanup()` cleared it, so this `exec()` runs the real
    // modal loop.
    const int result = notice.exec();
    QCOMPARE(result, 1);
    QVERIFY(clock.elapsed() >= 350);
    QVERIFY(!notice.isVisible());
}

void TestVxDialogs::noticeWithoutDisplayTimeStays()
{
    VxNoticeDlg notice(1, QString(), QStringLiteral("The preset was not able to be stored."), nullptr,
                       nullptr, true, 0, true);
    // The value the hook returns becomes `exec()`'s result. The two negative codes mark the two
    // failures apart from the expected 0: -1 if the notice closed by itself during the wait, -2 if
    // Escape left it open.
    VxPopup::setExecHook([](VxPopup& dlg) {
        QTest::qWait(600);
        if (!dlg.isVisible())
            return -1;
        QTest::keyClick(&dlg, Qt::Key_Escape); // closes a notice as Return does
        return dlg.isVisible() ? -2 : dlg.result();
    });
    QCOMPARE(notice.exec(), 0);
}

void TestVxDialogs::messageResultsFromKeys_data()
{
    // The `type` values 1 and 2 are the dialog kinds named in the row titles: yes/no and
    // information.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("closed");

    QTest::newRow("yes/no, Return is yes") << 1 << int(Qt::Key_Return) << 1 << true;
    QTest::newRow("yes/no, F2 is no") << 1 << int(Qt::Key_F2) << 0 << true;
    QTest::newRow("yes/no, Escape is no") << 1 << int(Qt::Key_Escape) << 0 << true;
    // `result` is not compared in this row: `closed` is false, so the expected `exec()` value is
    // -1.
    QTest::newRow("yes/no, other keys do nothing") << 1 << int(Qt::Key_A) << 0 << false;
    QTest::newRow("information, Return") << 2 << int(Qt::Key_Enter) << 1 << true;
    QTest::newRow("information, Escape closes too") << 2 << int(Qt::Key_Escape) << 0 << true;
}

void TestVxDialogs::messageResultsFromKeys()
{
    QFETCH(int, type);
    QFETCH(int, key);
    QFETCH(int, result);
    QFETCH(bool, closed);

    VxMessageDlg dlg(nullptr, nullptr, true, 0);
    dlg.setInstructText(QStringLiteral("Would you like to clear all preset stations?"));
    dlg.setType(type);
    dlg.setTitle(QStringLiteral("Clear All"));
    // One key is sent to the dialog. The hook answers -1 while the dialog is still shown and
    // otherwise passes on the result that the key set.
    VxPopup::setExecHook([&](VxPopup& popup) {
        QTest::keyClick(&popup, Qt::Key(key));
        return popup.isVisible() ? -1 : popup.result();
    });
    QCOMPARE(dlg.exec(), closed ? result : -1);
}

void TestVxDialogs::hookSeesTheDialog()
{
    VxMessageDlg dlg(QStringLiteral("Radio Unavailable"), QStringLiteral("Please plug in radio headset."), 2,
                     0, nullptr, nullptr, true, 0);
    dlg.setTitleIcon(RES_ICON_Reader().getIcon(QStringLiteral("error_pop.gif"), true));
    QString seen;
    // The hook runs in place of the modal loop and sees the dialog as it was configured. Returning
    // 7 checks that `exec()` hands back the hook's value unchanged.
    VxPopup::setExecHook([&](VxPopup& popup) {
        seen = QStringList{popup.title(), popup.instructText(), popup.titleIconName(), popup.softkeyText(0)}
                   .join('|');
        return 7;
    });
    QCOMPARE(dlg.exec(), 7);
    // No soft key text is set in this test, so the "OK" comes from the dialog itself. The icon is
    // reported by the file name it was loaded from.
    QCOMPARE(seen, QStringLiteral("Radio Unavailable|Please plug in radio headset.|error_pop.gif|OK"));
}

void TestVxDialogs::captureRefusesCharactersPastTheMaximum()
{
    VxSingleCaptureDlg dlg(QString(), QString(), 0, nullptr, nullptr, true, 0, 0);
    VxLineEdit* edit = dlg.getLineEdit();
    edit->setMaxLength(20);
    // "Radio" takes 5 of the 20 characters, so only 15 of the 20 typed characters fit: " Bremen
    // Eins an".
    edit->setText(QStringLiteral("Radio"));
    VxPopup::setExecHook([&](VxPopup& popup) {
        // Keys go to the focused widget when there is one, otherwise straight to the line edit.
        QTest::keyClicks(popup.focusWidget() ? popup.focusWidget() : edit,
                         QStringLiteral(" Bremen Eins and more"));
        // The hook leaves the dialog open and its return value is not checked; only the text typed
        // into the line edit matters.
        return 1;
    });
    dlg.exec();
    QCOMPARE(edit->text(), QStringLiteral("Radio Bremen Eins an"));
    QCOMPARE(edit->text().size(), 20);
    // The limit also holds for `setText()`: a string of 24 characters is kept at 20.
    edit->setText(QStringLiteral("123456789012345678901234"));
    QCOMPARE(edit->text().size(), 20);
}

// A capture dialog whose left soft key carries an options menu and whose right soft key is rebound
// to `slotSave`.
class EditLike : public VxSingleCaptureDlg
{
    Q_OBJECT
public:
    EditLike() : VxSingleCaptureDlg(QString(), QString(), 0, nullptr, nullptr, true, 0, 0)
    {
        menu = new VxOptionsMenu(QRect(), this, nullptr, 0, 54);
        getSoftKey()->setOptMenu(0, menu);
        setSoftkeyText(QStringLiteral("Options"), QStringLiteral("Cancel"));
        getSoftKey()->setClickedSlot(1, this, SLOT(slotSave()));
        // The menu's only item, "Cancel", rejects the dialog, so choosing it makes `exec()` return
        // 0.
        menu->insertItem(QStringLiteral("Cancel"), nullptr, this, SLOT(slotCancel()), true, false, false);
        enableAia(true);
    }
    VxOptionsMenu* menu;
    // Counts the calls to `slotSave`, so the test can tell an accept through the right key from
    // any other way of closing.
    int saves = 0;
public slots:
    void slotSave()
    {
        ++saves;
        accept();
    }
    void slotCancel() { reject(); }
};

void TestVxDialogs::captureRebindsItsSoftKeys()
{
    // Return is the left key: with a menu on it, the menu opens instead of
    // the dialog being accepted. The rebound right key runs the new slot.
    EditLike dlg;
    // If the menu did not open, the second key is not sent and the hook returns -1 or a nonzero
    // result, either of which fails the comparison with 0.
    VxPopup::setExecHook([&](VxPopup& popup) {
        QTest::keyClick(&popup, Qt::Key_Return);
        if (popup.isVisible() && dlg.menu->isVisible())
            QTest::keyClick(dlg.menu, Qt::Key_Return); // "Cancel"
        return popup.isVisible() ? -1 : popup.result();
    });
    QCOMPARE(dlg.exec(), 0);
    QCOMPARE(dlg.saves, 0);
    // The test expects Escape to act as the rebound right key: `slotSave` counts once and accepts
    // with 1.
    VxPopup::setExecHook([&](VxPopup& popup) {
        QTest::keyClick(&popup, Qt::Key_Escape);
        return popup.result();
    });
    // The same dialog object is run a second time; `saves` stays at 0 from the first run until
    // this one.
    QCOMPARE(dlg.exec(), 1);
    QCOMPARE(dlg.saves, 1);
}

void TestVxDialogs::selectReportsTheCheckedRow_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("row");

    // Row 0 is checked before `exec()`, so F1 alone accepts with row 0.
    QTest::newRow("accept the preset row") << QList<int>{Qt::Key_F1} << 1 << 0;
    QTest::newRow("down twice, Return") << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Return} << 1 << 2;
    // Up from row 0 wraps around to row 3, the last of the four items.
    QTest::newRow("up wraps to the last") << QList<int>{Qt::Key_Up, Qt::Key_F1} << 1 << 3;
    // Down moves the current row to 1, but Escape cancels with 0, so the checked row is not
    // compared.
    QTest::newRow("cancel") << QList<int>{Qt::Key_Down, Qt::Key_Escape} << 0 << 1;
}

void TestVxDialogs::selectReportsTheCheckedRow()
{
    QFETCH(QList<int>, keys);
    QFETCH(int, result);
    QFETCH(int, row);

    VxSingleSelectDlg dlg(QStringLiteral("Station Preset List"), QStringLiteral("Select band."), nullptr,
                          nullptr, true, 0, 0);
    dlg.addItemsList(
        {QStringLiteral("FM 1"), QStringLiteral("FM 2"), QStringLiteral("FM 3"), QStringLiteral("FM 4")});
    dlg.getListBox()->checkItem(0, true);
    VxPopup::setExecHook([&](VxPopup& popup) {
        for (int key : keys)
            QTest::keyClick(popup.focusWidget() ? popup.focusWidget() : &popup, Qt::Key(key));
        return popup.isVisible() ? -1 : popup.result();
    });
    QCOMPARE(dlg.exec(), result);
    QCOMPARE(dlg.getListBox()->currentItem(), row);
    // The checked row must follow the current row only when the dialog was accepted.
    if (result == 1)
        QCOMPARE(dlg.getListBox()->checkedItem(), row);
}

void TestVxDialogs::sliderChangesWithArrowsAndClosesWhenIdle()
{
    // The test relies on the slider starting at 6 with 7 as its maximum: Right raises it to 7 and
    // Up then changes nothing.
    VxSliderNotice notice(QStringLiteral("Playback Volume"), nullptr, 0, 7, 1, 6, 0, 0);
    VxSlider* slider = notice.getSlider();
    slider->updateLabel(QStringLiteral("Volume 6"));
    QSignalSpy changes(slider, &VxSlider::valueChanged);
    qint64 closedAfter = -1;
    qint64 lastKey = 0;
    VxPopup::setExecHook([&](VxPopup& popup) {
        QElapsedTimer clock;
        clock.start();
        QWidget* target = popup.focusWidget() ? popup.focusWidget() : &popup;
        QTest::keyClick(target, Qt::Key_Right);
        QTest::keyClick(target, Qt::Key_Up); // at the maximum: no change, but input
        // Two seconds is shorter than the idle time, so the notice must still be open for the next
        // keys. Its idle countdown has to restart with each key.
        QTest::qWait(2000);
        QTest::keyClick(target, Qt::Key_Left);
        QTest::keyClick(target, Qt::Key_Down);
        lastKey = clock.elapsed();
        // The wait allows up to 6 s after the last key for the notice to close by itself.
        testsupport::waitFor([&] { return !popup.isVisible(); }, 6000);
        closedAfter = clock.elapsed();
        return popup.result();
    });
    QCOMPARE(notice.exec(), 1);
    QCOMPARE(slider->value(), 5);
    QCOMPARE(changes.count(), 3); // 7, 6, 5: the refused step emits nothing
    QCOMPARE(changes.at(0).at(0).toInt(), 7);
    // Closed about 3 s after the last key, not 3 s after it opened.
    QVERIFY2(closedAfter - lastKey >= 2900 && closedAfter - lastKey < 5000,
             qPrintable(QString::number(closedAfter)));
    // The value changed three times, yet the label keeps the text set before `exec()`.
    QCOMPARE(slider->label(), QStringLiteral("Volume 6"));
}

QTEST_MAIN(TestVxDialogs)
#include "tst_vxdialogs.moc"
