// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs: results, keys, self-closing notices, the entry field's limit,
// the select dialog's choice, the volume slider and the exec hook.
#include "platform/toolkit/app/vxkbmainwidget.h"
#include "platform/toolkit/dialogs/vxmessagedlg.h"
#include "platform/toolkit/dialogs/vxnoticedlg.h"
#include "platform/toolkit/dialogs/vxsinglecapturedlg.h"
#include "platform/toolkit/dialogs/vxsingleselectdlg.h"
#include "platform/toolkit/dialogs/vxslidernotice.h"
#include "platform/toolkit/lists/vxlistbox.h"
#include "platform/toolkit/lists/vxoptionsmenu.h"
#include "platform/toolkit/skin/res_icon_reader.h"
#include "platform/toolkit/skin/vxtheme.h"
#include "platform/toolkit/text/vxtext.h"
#include "platform/toolkit/widgets/vxlineedit.h"
#include "platform/toolkit/widgets/vxslider.h"
#include "platform/toolkit/widgets/vxsoftkey.h"
#include "tests/common/labelroom.h"
#include "tests/common/testsupport.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <memory>

class TestVxDialogs : public QObject
{
    Q_OBJECT

private slots:
    // Clears the static exec hook after every test function, so a hook whose lambda holds
    // references to a finished test's locals is never called by a later exec.
    void cleanup() { VxPopup::setExecHook(nullptr); }
    void noticeWithDisplayTimeClosesItself();
    void noticeWithoutDisplayTimeStays();
    void messageResultsFromKeys_data();
    void messageResultsFromKeys();
    void hookSeesTheDialog();
    void captureRefusesCharactersPastTheMaximum();
    void returnAcceptsAndEscapeCancels_data();
    void returnAcceptsAndEscapeCancels();
    void selectReportsTheCheckedRow_data();
    void selectReportsTheCheckedRow();
    void sliderChangesWithArrowsAndClosesWhenIdle();
    void wholeTextShownOnThePhoneScreen_data();
    void wholeTextShownOnThePhoneScreen();
};

void TestVxDialogs::noticeWithDisplayTimeClosesItself()
{
    // A real modal loop: the notice must end it by itself.
    VxNoticeDlg notice(1, 400, QString(), QStringLiteral("87.5 stored as preset 5"), nullptr, nullptr, true,
                       0);
    // Started just before exec, so the elapsed time is how long the notice kept the modal loop
    // running.
    QElapsedTimer clock;
    clock.start();
    QTimer guard; // ends a notice that never closes, so the test fails instead of hanging
    guard.setSingleShot(true);
    // The lambda's context is the notice, so the connection ends with it; 42 differs from the
    // expected 1, so a notice closed only by this guard fails the result comparison instead of
    // passing.
    connect(&guard, &QTimer::timeout, &notice, [&] { notice.done(42); });
    guard.start(5000);
    // No exec hook is set in this test, so exec runs the dialog's own loop and returns whatever
    // result the notice closed with.
    const int result = notice.exec();
    QCOMPARE(result, 1);
    // At least 350 ms shows the notice did not close at once; the visibility check shows that exec
    // returning also hid it.
    QVERIFY(clock.elapsed() >= 350);
    QVERIFY(!notice.isVisible());
}

void TestVxDialogs::noticeWithoutDisplayTimeStays()
{
    VxNoticeDlg notice(1, QString(), QStringLiteral("The preset was not able to be stored."), nullptr,
                       nullptr, true, 0, true);
    // The hook stands in for the modal loop: after 600 ms it returns -1 if the notice has already
    // gone away by itself, -2 if Escape leaves it open, and otherwise the result Escape gave it,
    // which must be 0.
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
    // Each row gives the value for setType, the key to click once, the expected result and whether
    // that key must close the dialog.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("closed");

    QTest::newRow("yes/no, Return is yes") << 1 << int(Qt::Key_Return) << 1 << true;
    QTest::newRow("yes/no, F2 is no") << 1 << int(Qt::Key_F2) << 0 << true;
    QTest::newRow("yes/no, Escape is no") << 1 << int(Qt::Key_Escape) << 0 << true;
    // Here the dialog stays open, so the hook returns -1 and the row's result of 0 is never
    // compared.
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
    // key is captured by reference from this row's fetch; -1 marks a dialog the key left on
    // screen.
    VxPopup::setExecHook([&](VxPopup& popup) {
        QTest::keyClick(&popup, Qt::Key(key));
        return popup.isVisible() ? -1 : popup.result();
    });
    // A row with closed false expects the hook's -1 marker rather than the row's result.
    QCOMPARE(dlg.exec(), closed ? result : -1);
}

void TestVxDialogs::hookSeesTheDialog()
{
    VxMessageDlg dlg(QStringLiteral("Radio Unavailable"), QStringLiteral("Please plug in radio headset."), 2,
                     0, nullptr, nullptr, true, 0);
    dlg.setTitleIcon(RES_ICON_Reader().getIcon(QStringLiteral("error_pop.gif"), true));
    QString seen;
    // The hook returns 7 without closing the dialog, so the comparison shows exec hands back the
    // hook's value unchanged; before that it joins the title, text, icon name and first soft key
    // text with a bar.
    VxPopup::setExecHook([&](VxPopup& popup) {
        seen = QStringList{popup.title(), popup.instructText(), popup.titleIconName(), popup.softkeyText(0)}
                   .join('|');
        return 7;
    });
    QCOMPARE(dlg.exec(), 7);
    // The icon name is the file name given to the reader, and soft key 0 of this dialog is
    // expected to read OK.
    QCOMPARE(seen, QStringLiteral("Radio Unavailable|Please plug in radio headset.|error_pop.gif|OK"));
}

void TestVxDialogs::captureRefusesCharactersPastTheMaximum()
{
    VxSingleCaptureDlg dlg(QString(), QString(), 0, nullptr, nullptr, true, 0, 0);
    VxLineEdit* edit = dlg.getLineEdit();
    // Worked example: "Radio" takes 5 of the 20 characters, so of the 21 typed characters of "
    // Bremen Eins and more" only the first 15, " Bremen Eins an", are accepted.
    edit->setMaxLength(20);
    edit->setText(QStringLiteral("Radio"));
    VxPopup::setExecHook([&](VxPopup& popup) {
        // Keys go to whatever widget the dialog has focused, falling back to the edit when nothing
        // has focus.
        QTest::keyClicks(popup.focusWidget() ? popup.focusWidget() : edit,
                         QStringLiteral(" Bremen Eins and more"));
        return 1;
    });
    dlg.exec();
    QCOMPARE(edit->text(), QStringLiteral("Radio Bremen Eins an"));
    QCOMPARE(edit->text().size(), 20);
    // A 24-character setText is also cut to 20, so the limit holds for text set in code, not only
    // for typed keys.
    edit->setText(QStringLiteral("123456789012345678901234"));
    QCOMPARE(edit->text().size(), 20);
}

// A capture dialog with an options menu on soft key 0 and slotSave on soft key 1, so
// returnAcceptsAndEscapeCancels can tell through saves whether a key reached the right soft key.
class EditLike : public VxSingleCaptureDlg
{
    Q_OBJECT
public:
    EditLike() : VxSingleCaptureDlg(QString(), QString(), 0, nullptr, nullptr, true, 0, 0)
    {
        menu = new VxOptionsMenu(QRect(), this, nullptr, 0, 54);
        getSoftKey()->setOptMenu(0, menu);
        setSoftkeyText(QStringLiteral("Options"), QStringLiteral("Cancel"));
        // Index 1 is the right soft key; its click runs slotSave, which counts the save and
        // accepts.
        getSoftKey()->setClickedSlot(1, this, SLOT(slotSave()));
        // The menu's only item runs slotCancel, which rejects.
        menu->insertItem(QStringLiteral("Cancel"), nullptr, this, SLOT(slotCancel()), true, false, false);
        enableAia(true);
    }
    VxOptionsMenu* menu;
    int saves = 0;
public slots:
    void slotSave()
    {
        ++saves;
        accept();
    }
    void slotCancel() { reject(); }
};

void TestVxDialogs::returnAcceptsAndEscapeCancels_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("saves"); // the name-like dialog's right key

    const struct
    {
        const char* name;
        Qt::Key key;
        int result;
        int saves;
    } keys[] = {
        {"Return", Qt::Key_Return, 1, 1}, {"Enter", Qt::Key_Enter, 1, 1}, {"Escape", Qt::Key_Escape, 0, 0}};
    // Five kinds times three keys give 15 rows named like "capture, Enter", plus the F2 row below
    // for 16; the saves column is only checked for the name kind.
    for (const char* kind : {"name", "capture", "select", "notice", "slider"})
        for (const auto& k : keys)
            QTest::addRow("%s, %s", kind, k.name)
                << QString::fromLatin1(kind) << int(k.key) << k.result << k.saves;
    // F2 stays the right soft key: in the name-like dialog that is Save.
    QTest::newRow("name, F2") << QStringLiteral("name") << int(Qt::Key_F2) << 1 << 1;
}

void TestVxDialogs::returnAcceptsAndEscapeCancels()
{
    QFETCH(QString, kind);
    QFETCH(int, key);
    QFETCH(int, result);
    QFETCH(int, saves);

    // The unique_ptr owns whichever dialog is built; edit stays null except for the name kind,
    // where it points at the same owned dialog.
    std::unique_ptr<VxPopup> dlg;
    EditLike* edit = nullptr;
    if (kind == QLatin1String("name")) {
        edit = new EditLike;
        dlg.reset(edit);
    } else if (kind == QLatin1String("capture")) {
        dlg.reset(new VxSingleCaptureDlg(QString(), QString(), 0, nullptr, nullptr, true, 0, 0));
    } else if (kind == QLatin1String("select")) {
        auto* select =
            new VxSingleSelectDlg(QStringLiteral("Bands"), QString(), nullptr, nullptr, true, 0, 0);
        select->addItemsList({QStringLiteral("FM 1"), QStringLiteral("FM 2")});
        dlg.reset(select);
    } else if (kind == QLatin1String("notice")) {
        dlg.reset(new VxNoticeDlg(0, QString(), QStringLiteral("Stored."), nullptr, nullptr, true, 0, true));
    } else {
        dlg.reset(new VxSliderNotice(QStringLiteral("Playback Volume"), nullptr, 0, 7, 1, 3, 0, 0));
    }
    VxPopup::setExecHook([&](VxPopup& popup) {
        // The key goes where the keyboard is: the entry field, the list.
        QWidget* target = popup.focusWidget() ? popup.focusWidget() : &popup;
        // Only the name-like dialog gets text typed before the key under test.
        if (edit)
            QTest::keyClicks(target, QStringLiteral("Jazz"));
        QTest::keyClick(target, Qt::Key(key));
        // -1 marks a dialog the key did not close; otherwise the result it closed with.
        return popup.isVisible() ? -1 : popup.result();
    });
    QCOMPARE(dlg->exec(), result);
    if (edit)
        QCOMPARE(edit->saves, saves);
    // Accepting the select dialog without any arrow key is expected to check row 0.
    if (kind == QLatin1String("select") && result == 1)
        QCOMPARE(static_cast<VxSingleSelectDlg*>(dlg.get())->getListBox()->checkedItem(), 0);
}

void TestVxDialogs::selectReportsTheCheckedRow_data()
{
    // keys are clicked in order; row is the expected current row afterwards and, when the dialog
    // is accepted, also the checked row.
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("row");

    QTest::newRow("accept the preset row") << QList<int>{Qt::Key_F1} << 1 << 0;
    QTest::newRow("down twice, Return") << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Return} << 1 << 2;
    // Up from row 0 wraps to row 3, the last of the four rows the test adds.
    QTest::newRow("up wraps to the last") << QList<int>{Qt::Key_Up, Qt::Key_F1} << 1 << 3;
    // The current row still moves to 1, but the dialog is cancelled, so the checked row is not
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
    // Row 0 is checked before exec, so F1 alone accepts with a checked row.
    dlg.getListBox()->checkItem(0, true);
    VxPopup::setExecHook([&](VxPopup& popup) {
        for (int key : keys)
            QTest::keyClick(popup.focusWidget() ? popup.focusWidget() : &popup, Qt::Key(key));
        return popup.isVisible() ? -1 : popup.result();
    });
    QCOMPARE(dlg.exec(), result);
    // Compared in every row, the cancelled one included, since the arrow keys move the current row
    // whatever the result.
    QCOMPARE(dlg.getListBox()->currentItem(), row);
    if (result == 1)
        QCOMPARE(dlg.getListBox()->checkedItem(), row);
}

void TestVxDialogs::sliderChangesWithArrowsAndClosesWhenIdle()
{
    // Worked example: from 6, Right gives 7, Up is refused at 7, Left gives 6 and Down 5, hence
    // three valueChanged emissions and a final value of 5.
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
        // Two seconds is shorter than the idle close, so the notice is still open for the second
        // pair of keys; if keys did not restart the idle time, it would close about one second
        // after the last key and fail the check on closedAfter.
        QTest::qWait(2000);
        QTest::keyClick(target, Qt::Key_Left);
        QTest::keyClick(target, Qt::Key_Down);
        lastKey = clock.elapsed();
        // Waits up to 6 s for the notice to hide itself; closedAfter then records when it went.
        testsupport::waitFor([&] { return !popup.isVisible(); }, 6000);
        closedAfter = clock.elapsed();
        return popup.result();
    });
    // Closing by itself when idle leaves the notice with result 1.
    QCOMPARE(notice.exec(), 1);
    QCOMPARE(slider->value(), 5);
    QCOMPARE(changes.count(), 3); // 7, 6, 5: the refused step emits nothing
    QCOMPARE(changes.at(0).at(0).toInt(), 7);
    // Closed about 3 s after the last key, not 3 s after it opened.
    QVERIFY2(closedAfter - lastKey >= 2900 && closedAfter - lastKey < 5000,
             qPrintable(QString::number(closedAfter)));
    // Stepping the value does not replace the label set with updateLabel before exec.
    QCOMPARE(slider->label(), QStringLiteral("Volume 6"));
}

namespace {
// A dialog of `kind` with the program's own texts in the language installed.
VxPopup* makeDialog(const QString& kind)
{
    const QPixmap error = RES_ICON_Reader().getIcon(QStringLiteral("error_pop.gif"), true);
    if (kind == QLatin1String("message")) {
        auto* dlg = new VxMessageDlg(
            vxTr("TXT_RID_HEADER_DUPLICATE_NAME", "Duplicate Name"),
            vxTr("TXT_RID_INSTRUCTIONALTXT_THE_NAME_YOU_HAVE_SELECTED_IS_ALREADY_IN_USE_PLEASE_ENTER_A_NEW_"
                 "BAND_NAME",
                 "The name you have selected is already in use. Please enter a new band name."),
            2, 0, nullptr, nullptr, true, 0);
        dlg->setTitleIcon(error);
        return dlg;
    }
    if (kind == QLatin1String("question"))
        return new VxMessageDlg(vxTr("TXT_RID_OPTION_CLEAR_ALL", "Clear All"),
                                vxTr("TXT_RID_INSTRUCTIONALTXT_WOULD_YOU_LIKE_TO_CLEAR_ALL_PRESET_STATIONS",
                                     "Would you like to clear all preset stations?"),
                                1, 0, nullptr, nullptr, true, 0);
    if (kind == QLatin1String("notice")) {
        auto* dlg = new VxNoticeDlg(
            1, vxTr("TXT_RID_HEADER_STATIONS_NOT_LOADED", "Stations Not Loaded"),
            vxTr("FMT_RID_INSTRUCTIONALTXT_THE_STATIONS_IN_1_CANNOT_BE_READ",
                 "The stations in %1 cannot be read. The radio starts with empty bands and leaves the file "
                 "as it "
                 "is.")
                .arg(vxBreakablePath(QStringLiteral("/home/someone/.local/share/vesk/fmradio.db"))),
            nullptr, nullptr, true, 0, true);
        dlg->setTitleIcon(error);
        return dlg;
    }
    if (kind == QLatin1String("select")) {
        auto* dlg = new VxSingleSelectDlg(vxTr("TXT_RID_HEADER_STATION_PRESET_LIST", "Station Preset List"),
                                          vxTr("TXT_RID_INSTRUCTIONALTXT_SELECT_BAND_TO_SEE_STORED_PRESETS",
                                               "Select band to see stored presets."),
                                          nullptr, nullptr, true, 0, 0);
        dlg->addItemsList({QStringLiteral("FM 1"), QStringLiteral("FM 2"), QStringLiteral("FM 3")});
        return dlg;
    }
    // Any other kind, "capture" included, gives the capture dialog.
    return new VxSingleCaptureDlg(vxTr("TXT_RID_HEADER_BAND_NAME", "Band Name"),
                                  vxTr("TXT_RID_INSTRUCTIONALTXT_ENTER_BAND_NAME", "Enter Band Name:"), 0,
                                  nullptr, nullptr, true, 0, 0);
}

// Everything the dialog says fits inside it: the title and the soft keys
// are not elided, no text label is cut off at its side or its bottom.
QString cutText(VxPopup& dlg)
{
    // Measured with the dialog's own title font against its title area, so a longer translation
    // shows up as a cut title.
    const QFontMetrics title(dlg.titleFont());
    if (title.horizontalAdvance(dlg.title()) > dlg.titleArea().width())
        return QStringLiteral("title: ") + dlg.title();
    for (VxSoftKey* keys : dlg.findChildren<VxSoftKey*>()) {
        // Both soft key texts of each VxSoftKey child, indexes 0 and 1, are measured against their
        // own text areas.
        for (int i = 0; i < 2; ++i) {
            if (QFontMetrics(keys->textFont(i)).horizontalAdvance(keys->text(i)) > keys->textArea(i).width())
                return QStringLiteral("soft key: ") + keys->text(i);
        }
    }
    // The first cut label, if any, as reported by labelCut; an empty result means everything fits.
    const QString label = testsupport::labelCut(dlg);
    if (!label.isEmpty())
        return label;
    return QString();
}
} // namespace

void TestVxDialogs::wholeTextShownOnThePhoneScreen_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("fromDialog");
    QTest::addColumn<QString>("locale");
    // Five kinds, two ways of opening and two locales give 20 rows.
    for (const char* kind : {"message", "question", "notice", "select", "capture"})
        for (bool fromDialog : {false, true})
            for (const char* locale : {"en_GB", "de_DE"})
                QTest::addRow("%s from the %s, %s", kind, fromDialog ? "name dialog" : "screen", locale)
                    << QString::fromLatin1(kind) << fromDialog << QString::fromLatin1(locale);
}

void TestVxDialogs::wholeTextShownOnThePhoneScreen()
{
    QFETCH(QString, kind);
    QFETCH(bool, fromDialog);
    QFETCH(QString, locale);
    // Installed before any dialog is built, so the vxTr calls in makeDialog return the translated
    // texts.
    vxInstallTranslations(QLocale(locale));
    VxKbMainWidget screen;
    screen.setAppTitle(QStringLiteral("FM Radio"));
    screen.move(100, 50);
    screen.show();
    screen.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&screen));
    const QRect screenArea(screen.mapToGlobal(QPoint(0, 0)), screen.size());

    // Stays "not shown" if no hook ever measured a dialog, so the test then fails with that
    // message.
    QString cut = QStringLiteral("not shown");
    QRect placed;
    QRect nameDialog;
    // Records where the dialog sits on screen and what is cut, then returns 1 as if it had been
    // accepted.
    auto measure = [&](VxPopup& popup) {
        placed = QRect(popup.mapToGlobal(QPoint(0, 0)), popup.size());
        cut = cutText(popup);
        return 1;
    };
    if (fromDialog) {
        // Opened while the (short) name dialog has the keyboard, without a parent.
        VxSingleCaptureDlg outer(QStringLiteral("outer"), QString(), 0, nullptr, nullptr, true, 0, 0);
        // The hook sees both dialogs: for outer it records its rect and runs the inner dialog's
        // exec, which re-enters the hook and is measured, so outer.exec returns the inner 1.
        VxPopup::setExecHook([&](VxPopup& popup) {
            if (&popup != &outer)
                return measure(popup);
            popup.activateWindow();
            if (!QTest::qWaitForWindowActive(&popup))
                return -1;
            nameDialog = QRect(popup.mapToGlobal(QPoint(0, 0)), popup.size());
            std::unique_ptr<VxPopup> inner(makeDialog(kind));
            return inner->exec();
        });
        QCOMPARE(outer.exec(), 1);
        // Less than half the screen height, so the inner dialog is opened over a short one.
        QVERIFY(nameDialog.height() < screenArea.height() / 2);
    } else {
        VxPopup::setExecHook(measure);
        std::unique_ptr<VxPopup> dlg(makeDialog(kind));
        QCOMPARE(dlg->exec(), 1);
    }
    // Removed before the final checks, so a failure in them does not leave these translations
    // installed for the next row.
    vxRemoveTranslations();
    QVERIFY2(cut.isEmpty(), qPrintable(cut));
    QVERIFY2(screenArea.contains(placed), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                         .arg(placed.x())
                                                         .arg(placed.y())
                                                         .arg(placed.width())
                                                         .arg(placed.height())));
    // Each dialog is expected to be 12 pixels narrower than the screen.
    QCOMPARE(placed.width(), screenArea.width() - 12);
}

QTEST_MAIN(TestVxDialogs)
#include "tst_vxdialogs.moc"
