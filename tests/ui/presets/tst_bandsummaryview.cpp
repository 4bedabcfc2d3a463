// SPDX-License-Identifier: GPL-3.0-or-later
// The preset list view against the real store: rows, menu, keys and the
// operations with their dialogs.
#include "platform/toolkit/dialogs/vxpopup.h"
#include "platform/toolkit/dialogs/vxsinglecapturedlg.h"
#include "platform/toolkit/input/vxkeys.h"
#include "platform/toolkit/lists/vxlistbox.h"
#include "platform/toolkit/lists/vxoptionsmenu.h"
#include "platform/toolkit/widgets/vxlineedit.h"
#include "platform/tuner/simulated/simulatedtuner.h"
#include "radio/fmradio_ui_manager.h"
#include "rds/rdsreception.h"
#include "store/fmradio_band.h"
#include "store/fmradio_datamanager.h"
#include "tests/common/rdsblocks.h"
#include "tests/common/testsupport.h"
#include "tests/store/storefixture.h"
#include "tests/ui/presets/presetsfixture.h"
#include "ui/presets/fmradio_ui_bandsummaryview.h"

#include <QPointer>

#include <QPointingDevice>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

using namespace presetsfixture;
using View = FMRADIO_UI_BandSummaryView;

namespace {

// A preset placed by rows_data: slot is 0-based, so slot 1 fills the second row, labelled "2) ".
struct PresetRow
{
    int slot;
    int kHz;
    QString name; // null: never named
};

// Nine rows, one for each preset slot of a band; null strings compare equal to the empty row
// texts.
QStringList nineEmpty()
{
    return QStringList(9, QString());
}

// For example, "%d) " gives "1) " through "9) "; "%d)" gives the labels without the trailing
// space.
QStringList labels(const char* format)
{
    QStringList result;
    for (int i = 1; i <= 9; ++i)
        result << QString::asprintf(format, i);
    return result;
}

// Waits until the view is gone (it deletes itself on close).
bool deleted(const QPointer<View>& view)
{
    // deleteLater only posts an event, so the deferred deletes are run first; after that the
    // QPointer is null exactly when the view deleted itself.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return view.isNull();
}

QList<QStringList> presetRows()
{
    // In the expectations below, channel is ten times the band plus the slot: band 1, slot 3 is
    // "13", band 2, slot 0 is "20".
    return storefixture::rows("SELECT channel, freq, name FROM fmradio_table_4 ORDER BY channel");
}

// Answers a name dialog: replaces the text, presses the right key and
// returns the dialog's result.
Answer saveText(const QString& text)
{
    return [text](VxPopup& popup) {
        // A dialog that is not a capture dialog gets -1, which none of the tests expects, so its
        // assertions fail.
        auto* dlg = qobject_cast<VxSingleCaptureDlg*>(&popup);
        if (!dlg)
            return -1;
        dlg->getLineEdit()->setText(text);
        // Index 1 is the right soft key, which saves; the dialog's result is read after that
        // click.
        dlg->getSoftKey()->click(1);
        return dlg->result();
    };
}

} // namespace

// Registers the row list as a metatype, which QTest needs to fetch it as test data.
Q_DECLARE_METATYPE(QList<PresetRow>)

class TestBandSummaryView : public QObject
{
    Q_OBJECT

private:
    FMRADIO_DataManager* store = nullptr;
    // A QPointer, so that cleanup and deleted() see null once the view has deleted itself.
    QPointer<View> view;

private slots:
    void initTestCase() { installDialogHook(); }
    void init() { store = freshStore(); }
    void cleanup()
    {
        delete view.data();
        answers().clear();
        // Only a test that made the radio quit leaves a quit manager behind, as
        // radioQuitDuringDialog does.
        if (FMRADIO_UI_Manager::instance()->hasQuit())
            delete FMRADIO_UI_Manager::instance(); // the next test gets a running one
    }

    void rows_data();
    void rows();
    void menu_data();
    void menu();
    void pathEnableGreysTune();
    void tune_data();
    void tune();
    void backReturns();
    void digitKeys();
    void storeFromMenu_data();
    void storeFromMenu();
    void storeByHoldingDigit();
    void longPressOnARow_data();
    void longPressOnARow();
    void clearOne_data();
    void clearOne();
    void clearAll_data();
    void clearAll();
    void failuresChangeNothing_data();
    void failuresChangeNothing();
    void renamePreset_data();
    void renamePreset();
    void renameBand_data();
    void renameBand();
    void radioQuitDuringDialog_data();
    void radioQuitDuringDialog();
};

void TestBandSummaryView::rows_data()
{
    QTest::addColumn<bool>("fiftyKHz");
    QTest::addColumn<QList<PresetRow>>("presets");
    QTest::addColumn<QStringList>("texts");

    QTest::newRow("empty band") << false << QList<PresetRow>{} << nineEmpty();
    QStringList named = nineEmpty();
    // An unnamed preset at 100 kHz spacing shows its frequency with one decimal.
    named[1] = QStringLiteral("87.5");
    named[6] = QStringLiteral("Jazz");
    QTest::newRow("slots 1 and 6, 100 kHz")
        << false << QList<PresetRow>{{1, 87500, {}}, {6, 98800, QStringLiteral("Jazz")}} << named;
    QStringList fifty = nineEmpty();
    fifty[1] = QStringLiteral("87.50");
    // With 50 kHz spacing every frequency shows two decimals, even a round one such as 87.50.
    fifty[6] = QStringLiteral("98.75");
    QTest::newRow("slots 1 and 6, 50 kHz")
        << true << QList<PresetRow>{{1, 87500, {}}, {6, 98750, {}}} << fifty;
    QStringList fiftyNamed = nineEmpty();
    fiftyNamed[1] = QStringLiteral("Talk");
    // A name takes the place of the frequency; the unnamed preset beside it still shows 98.75.
    fiftyNamed[6] = QStringLiteral("98.75");
    QTest::newRow("named and unnamed, 50 kHz")
        << true << QList<PresetRow>{{1, 87500, QStringLiteral("Talk")}, {6, 98750, {}}} << fiftyNamed;
}

void TestBandSummaryView::rows()
{
    QFETCH(bool, fiftyKHz);
    QFETCH(QList<PresetRow>, presets);
    QFETCH(QStringList, texts);

    // The store is created again because init built it with the default spacing.
    store = freshStore(fiftyKHz);
    for (const PresetRow& p : presets)
        QVERIFY(putPreset(1, p.slot, p.kHz, p.name));
    // Presets of the neighbouring bands stay out of the list.
    QVERIFY(putPreset(0, 2, 90000));
    // Band 0, slot 2 and band 2, slot 0 lie on either side of band 1, the band under test.
    QVERIFY(putPreset(2, 0, 91000));
    // Reloading makes the view read what was written to the files rather than what is only in
    // memory.
    store = reloadStore();

    view = openView(1);
    // Band index 1 carries the default name "FM 2".
    QCOMPARE(view->appTitle(), QStringLiteral("FM 2 Station Presets"));
    QCOMPARE(rowLabels(view), labels("%d) "));
    QCOMPARE(rowTexts(view), texts);
    // The highlight starts on the first row, empty or not.
    QCOMPARE(currentRow(view), 0);
}

void TestBandSummaryView::menu_data()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("row");
    QTest::addColumn<QList<int>>("ids");

    using M = View::MenuId;
    // Auto-Store comes last in every menu.
    const QList<int> all{M::MenuTune,  M::MenuStore,    M::MenuRenamePreset, M::MenuRenameBand,
                         M::MenuClear, M::MenuClearAll, M::MenuAutoStore};
    // Band 0, slot 2 is playing, so all.mid(1) drops only the first entry, Tune.
    QTest::newRow("the preset playing now") << 0 << 2 << all.mid(1);
    QTest::newRow("another preset of the playing band") << 0 << 4 << all;
    QTest::newRow("the same slot in another band") << 1 << 2 << all;
    // An empty row loses Tune, Rename Preset and Clear; Clear All stays while the band holds any
    // preset.
    QTest::newRow("empty row of a band with presets")
        << 0 << 0 << QList<int>{M::MenuStore, M::MenuRenameBand, M::MenuClearAll, M::MenuAutoStore};
    // A band with no presets loses Clear All as well.
    QTest::newRow("empty band") << 2 << 0 << QList<int>{M::MenuStore, M::MenuRenameBand, M::MenuAutoStore};
}

void TestBandSummaryView::menu()
{
    QFETCH(int, band);
    QFETCH(int, row);
    QFETCH(QList<int>, ids);

    QVERIFY(putPreset(0, 2, 90000));
    QVERIFY(putPreset(0, 4, 95000));
    QVERIFY(putPreset(1, 2, 101700));
    // The arguments are slot, then band.
    QVERIFY(store->selectPreset(2, 0)); // band 0, preset 3 plays

    view = openView(band);
    // The row is set before the menu opens, since the items offered depend on the highlighted row.
    view->listBox()->setCurrentItem(row);
    QCOMPARE(openMenu(view), ids);
    for (int id : ids)
        QVERIFY(view->optMenu()->isItemEnabled(id));
    // Only the full seven-item menu has its texts checked.
    if (ids.size() == 7) {
        QStringList texts;
        for (int id : ids)
            texts << view->optMenu()->text(id);
        QCOMPARE(texts, (QStringList{"Tune", "Store", "Rename Preset", "Rename Band", "Clear", "Clear All",
                                     "Auto-Store"}));
    }
    closeMenu(view);
}

void TestBandSummaryView::pathEnableGreysTune()
{
    QVERIFY(putPreset(1, 0, 101700));
    FMRADIO_UI_Manager* manager = FMRADIO_UI_Manager::instance();
    view = openView(1);

    QVERIFY(openMenu(view).contains(View::MenuTune));
    // Emitted while the menu is open, the signal greys out Tune alone and leaves the other items
    // enabled.
    emit manager->PathEnable(false);
    QVERIFY(!view->optMenu()->isItemEnabled(View::MenuTune));
    QVERIFY(view->optMenu()->isItemEnabled(View::MenuStore));
    QVERIFY(view->optMenu()->isItemEnabled(View::MenuClearAll));
    // Opened again while the seek still runs: Tune stays greyed out.
    closeMenu(view);
    QVERIFY(openMenu(view).contains(View::MenuTune));
    QVERIFY(!view->optMenu()->isItemEnabled(View::MenuTune));
    // A greyed-out item cannot be activated, and activateIndex reports this as false.
    QVERIFY(!view->optMenu()->activateIndex(view->optMenu()->getIndexFromId(View::MenuTune)));

    emit manager->PathEnable(true);
    QVERIFY(view->optMenu()->isItemEnabled(View::MenuTune));
    closeMenu(view);

    // A view opened during a scan starts with Tune greyed out.
    delete view.data();
    // The scan flag is set before the view is built, since a new view reads it when it starts.
    manager->m_StatusScan = true;
    view = openView(1);
    openMenu(view);
    QVERIFY(!view->optMenu()->isItemEnabled(View::MenuTune));
    closeMenu(view);
    manager->m_StatusScan = false;
}

void TestBandSummaryView::tune_data()
{
    QTest::addColumn<bool>("byActivation");
    QTest::addColumn<bool>("muted");
    QTest::newRow("menu") << false << false;
    QTest::newRow("menu, muted") << false << true;
    QTest::newRow("row activation") << true << false;
}

void TestBandSummaryView::tune()
{
    QFETCH(bool, byActivation);
    QFETCH(bool, muted);

    QVERIFY(putPreset(1, 3, 101700));
    // The radio is on band 0, so tuning a band 1 preset must also switch the band.
    QVERIFY(store->setCurrentBand(0));
    store->muted = muted;
    view = openView(1);
    QSignalSpy returned(view.data(), &View::ReturnView);
    view->listBox()->setCurrentItem(3);
    // The trace is emptied after the view has opened, so only the tune itself is counted.
    SimulatedTuner::instance().clearCalls();

    if (byActivation)
        QTest::keyClick(view->listBox(), Qt::Key_Return);
    else
        QVERIFY(choose(view, View::MenuTune));

    QCOMPARE(returned.count(), 1);
    QVERIFY(deleted(view));
    QCOMPARE(store->currentBandIndex, quint16(1));
    QCOMPARE(store->currentBand->lastfreq, 101700);
    // Channel 13 is band 1, slot 3, which is now the band's current preset.
    QVERIFY(store->stepPreset(0) && store->stepPreset(0)->channel == 13);
    QCOMPARE(SimulatedTuner::instance().calls(),
             QStringList(QStringLiteral("radio_preset(101700,%1)").arg(muted ? 1 : 0)));
    QVERIFY(dialogs().isEmpty());
    store->muted = false;
}

void TestBandSummaryView::backReturns()
{
    QVERIFY(putPreset(1, 3, 101700));
    view = openView(1);
    QSignalSpy returned(view.data(), &View::ReturnView);
    // Activating an empty row or the preset playing now does nothing.
    QTest::keyClick(view->listBox(), Qt::Key_Return);
    QVERIFY(returned.isEmpty());

    QTest::keyClick(view.data(), Qt::Key_Escape); // the right soft key
    QCOMPARE(returned.count(), 1);
    QVERIFY(deleted(view));
    // No tune took place, so the radio stays on band 0 and the tuner trace stays empty.
    QCOMPARE(store->currentBandIndex, quint16(0));
    QVERIFY(SimulatedTuner::instance().calls().isEmpty());
}

void TestBandSummaryView::digitKeys()
{
    QVERIFY(putPreset(0, 4, 95000));
    QVERIFY(putPreset(0, 7, 99000));
    view = openView(0);

    // Digit n moves the highlight to row n - 1, here row 4.
    QTest::keyClick(view->listBox(), Qt::Key_5);
    QCOMPARE(currentRow(view), 4);
    QTest::keyClick(view->listBox(), Qt::Key_3); // empty slot: the highlight stays
    QCOMPARE(currentRow(view), 4);
    QTest::keyClick(view->listBox(), Qt::Key_8);
    QCOMPARE(currentRow(view), 7);
    QVERIFY(dialogs().isEmpty());
    // Digit keys only move the highlight; the two presets written at the start are all the table
    // holds.
    QCOMPARE(presetRows().size(), 2);
}

void TestBandSummaryView::storeFromMenu_data()
{
    QTest::addColumn<QString>("existingName"); // null: empty slot
    QTest::addColumn<int>("existingKHz");
    QTest::addColumn<QString>("rowText");
    // 98.8 is stored: a name stays with its own station only.
    QTest::newRow("empty slot") << QString() << 0 << QStringLiteral("98.8");
    // An empty but non-null name marks an occupied slot whose preset was never named.
    QTest::newRow("occupied, unnamed") << QStringLiteral("") << 90000 << QStringLiteral("98.8");
    QTest::newRow("named, another station") << QStringLiteral("Rock") << 90000 << QStringLiteral("98.8");
    // The stored station is the one already in the slot, so its name "Rock" is kept.
    QTest::newRow("named, the same station") << QStringLiteral("Rock") << 98800 << QStringLiteral("Rock");
}

void TestBandSummaryView::storeFromMenu()
{
    QFETCH(QString, existingName);
    QFETCH(int, existingKHz);
    QFETCH(QString, rowText);

    if (!existingName.isNull())
        QVERIFY(putPreset(1, 3, existingKHz, existingName));
    QVERIFY(store->setCurrentBand(0));
    // The station that Store writes is the one playing now, 98.8 MHz.
    QVERIFY(store->setFrequency(98800)); // playing now
    view = openView(1);
    view->listBox()->setCurrentItem(3);
    // This answers the "Preset Stored" message.
    answerWith(1);

    QVERIFY(choose(view, View::MenuStore));

    QCOMPARE(rowTexts(view)[3], rowText);
    QCOMPARE(rowLabels(view)[3], QStringLiteral("4) "));
    QCOMPARE(currentRow(view), 3);
    QCOMPARE(dialogs().size(), 1);
    QCOMPARE(dialogs()[0].className, QStringLiteral("VxMessageDlg"));
    QCOMPARE(dialogs()[0].title, QStringLiteral("Preset Stored"));
    QVERIFY(dialogs()[0].text.startsWith("While on the radio player screen, press and hold"));
    QCOMPARE(dialogs()[0].icon, QStringLiteral("info_pop.gif"));
    // Storing switches the radio to the view's band.
    QCOMPARE(store->currentBandIndex, quint16(1));
    // For example, in "named, the same station" the row shows "Rock" and the table keeps that
    // name; in the other cases the name column is empty.
    QCOMPARE(presetRows(), (QList<QStringList>{{"13", "98800", rowText == "98.8" ? QString("") : rowText}}));
    // The stored preset now plays: no Tune for its row.
    QVERIFY(!openMenu(view).contains(View::MenuTune));
    closeMenu(view);
}

void TestBandSummaryView::storeByHoldingDigit()
{
    QVERIFY(putPreset(1, 0, 90000));
    QVERIFY(store->setCurrentBand(0));
    QVERIFY(store->setFrequency(98800));
    view = openView(1);
    view->listBox()->setCurrentItem(0);
    answerWith(1);

    // The key is pressed but not released, so the view's hold timer fires and opens the notice;
    // waitFor gives it up to 3000 ms.
    QTest::keyPress(view->listBox(), Qt::Key_5);
    QVERIFY(testsupport::waitFor([] { return !dialogs().isEmpty(); }, 3000));
    QTest::keyRelease(view->listBox(), Qt::Key_5);

    QCOMPARE(dialogs().size(), 1);
    QCOMPARE(dialogs()[0].className, QStringLiteral("VxNoticeDlg"));
    QCOMPARE(dialogs()[0].text, QStringLiteral("98.8 stored as preset 5"));
    QCOMPARE(dialogs()[0].icon, QStringLiteral("info_pop.gif"));
    // Holding digit 5 stores into slot 4 and moves the highlight there, away from row 0.
    QCOMPARE(currentRow(view), 4);
    QCOMPARE(rowTexts(view)[4], QStringLiteral("98.8"));
    QCOMPARE(rowTexts(view)[0], QStringLiteral("90.0"));
    QCOMPARE(store->currentBandIndex, quint16(1));
    // Slot 0 of band 1 keeps its 90.0 MHz preset (channel 10); the new preset is channel 14.
    QCOMPARE(presetRows(), (QList<QStringList>{{"10", "90000", ""}, {"14", "98800", ""}}));
}

// A finger held on a row stores there as holding its digit does; a finger
// that moves away first is a drag, and a short tap only highlights the row.
void TestBandSummaryView::longPressOnARow_data()
{
    QTest::addColumn<int>("holdMs");
    QTest::addColumn<int>("moveBy"); // pixels down while held
    QTest::addColumn<bool>("stored");
    QTest::newRow("long press") << VxKeys::HoldMilliseconds + 200 << 0 << true;
    QTest::newRow("long press, trembling a little") << VxKeys::HoldMilliseconds + 200 << 2 << true;
    QTest::newRow("drag") << VxKeys::HoldMilliseconds + 200 << 40 << false;
    QTest::newRow("tap") << 50 << 0 << false;
}

void TestBandSummaryView::longPressOnARow()
{
    QFETCH(int, holdMs);
    QFETCH(int, moveBy);
    QFETCH(bool, stored);

    // Created once, for all data rows.
    static QPointingDevice* touchScreen = QTest::createTouchDevice();
    // A finger of its own for each case: the device remembers its points.
    static int finger = 0;
    ++finger;
    QVERIFY(store->setCurrentBand(0));
    QVERIFY(store->setFrequency(98800));
    view = openView(1);
    view->listBox()->setCurrentItem(0);
    answerWith(1);

    VxListBox* list = view->listBox();
    const int h = list->rowHeight();
    // The middle of the fifth row: for a row height of 40 px the point lies 4 * 40 + 20 = 180 px
    // down.
    const QPoint at(list->width() / 2, 4 * h + h / 2); // the fifth row
    QTest::touchEvent(view, touchScreen).press(finger, at, list);
    if (moveBy) {
        // The finger moves after 100 ms, well inside the hold time, so the movement comes before a
        // long press could fire.
        QTest::qWait(100);
        QTest::touchEvent(view, touchScreen).move(finger, at + QPoint(0, moveBy), list);
    }
    // For a long press the wait must be longer than VxKeys::HoldMilliseconds; the tap waits only
    // 50 ms.
    QTest::qWait(holdMs);
    QTest::touchEvent(view, touchScreen).release(finger, at + QPoint(0, moveBy), list);

    // In every case, the drag included, the touch highlights the fifth row.
    QCOMPARE(currentRow(view), 4);
    if (!stored) {
        QVERIFY(dialogs().isEmpty());
        QVERIFY(presetRows().isEmpty());
        return;
    }
    QCOMPARE(dialogs().size(), 1);
    QCOMPARE(dialogs()[0].text, QStringLiteral("98.8 stored as preset 5"));
    QCOMPARE(rowTexts(view)[4], QStringLiteral("98.8"));
    QCOMPARE(presetRows(), (QList<QStringList>{{"14", "98800", ""}}));
}

void TestBandSummaryView::clearOne_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<int>("row");
    QTest::newRow("clear key on a preset") << true << 6;
    // Row 5 is empty, so clearing it has nothing to remove.
    QTest::newRow("clear key on an empty row") << true << 5;
    QTest::newRow("menu") << false << 6;
}

void TestBandSummaryView::clearOne()
{
    QFETCH(bool, byKey);
    QFETCH(int, row);

    QVERIFY(putPreset(0, 1, 90000));
    QVERIFY(putPreset(0, 6, 99000, QStringLiteral("News")));
    view = openView(0);
    view->listBox()->setCurrentItem(row);
    const QStringList before = rowTexts(view);

    if (byKey)
        QTest::keyClick(view->listBox(), Qt::Key_Backspace);
    else
        QVERIFY(choose(view, View::MenuClear));

    QVERIFY(dialogs().isEmpty());
    QStringList expected = before;
    // Only the cleared row's text is emptied; the labels keep their trailing space.
    expected[row].clear();
    QCOMPARE(rowTexts(view), expected);
    QCOMPARE(rowLabels(view), labels("%d) "));
    // Clearing the empty row leaves both presets in the table.
    QCOMPARE(presetRows().size(), row == 6 ? 1 : 2);
    // The arguments are slot, then band: slot 6 of band 0 is gone only when row 6 was cleared.
    QCOMPARE(store->findPreset(6, 0) == nullptr, row == 6);
}

void TestBandSummaryView::clearAll_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("declined") << 0;
    QTest::newRow("accepted") << 1;
}

void TestBandSummaryView::clearAll()
{
    QFETCH(int, answer);

    QVERIFY(putPreset(1, 0, 90000));
    QVERIFY(putPreset(1, 8, 107900, QStringLiteral("Last")));
    QVERIFY(putPreset(2, 0, 91000));
    view = openView(1);
    const QStringList before = rowTexts(view);
    answerWith(answer);

    QVERIFY(choose(view, View::MenuClearAll));

    QCOMPARE(dialogs().size(), 1);
    QCOMPARE(dialogs()[0].title, QStringLiteral("Clear All"));
    QCOMPARE(dialogs()[0].text, QStringLiteral("Would you like to clear all preset stations?"));
    if (answer) {
        QCOMPARE(rowTexts(view), nineEmpty());
        // With every slot empty the labels lose their trailing space, for example "1)".
        QCOMPARE(rowLabels(view), labels("%d)"));
        QCOMPARE(store->band(1)->presetCount, quint16(0));
        // Only band 1 is cleared; band 2's preset (channel 20) stays.
        QCOMPARE(presetRows(), (QList<QStringList>{{"20", "91000", ""}}));
        // Once the band is empty, Clear All is no longer offered.
        QVERIFY(!openMenu(view).contains(View::MenuClearAll));
        closeMenu(view);
    } else {
        QCOMPARE(rowTexts(view), before);
        QCOMPARE(rowLabels(view), labels("%d) "));
        QCOMPARE(presetRows().size(), 3);
    }
}

void TestBandSummaryView::failuresChangeNothing_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QString>("icon");
    const QString notStored = QStringLiteral("The preset was not able to be stored. Please try again.");
    const QString notCleared = QStringLiteral("The preset was not able to be cleared. Please try again.");
    QTest::newRow("store into an empty row") << "store empty" << notStored << "error_pop.gif";
    QTest::newRow("store into an occupied row") << "store occupied" << notStored << "error_pop.gif";
    QTest::newRow("store by holding a digit") << "hold" << notStored << "error_pop.gif";
    QTest::newRow("clear") << "clear" << notCleared << "error_pop.gif";
    QTest::newRow("clear key") << "clear key" << notCleared << "error_pop.gif";
    QTest::newRow("clear all") << "clear all"
                               << "The list of presets was not able to be cleared. Please try again."
                               << "";
}

void TestBandSummaryView::failuresChangeNothing()
{
    QFETCH(QString, operation);
    QFETCH(QString, notice);
    QFETCH(QString, icon);

    QVERIFY(putPreset(1, 2, 90000, QStringLiteral("Kept")));
    QVERIFY(putPreset(1, 5, 95000));
    QVERIFY(store->setCurrentBand(0));
    QVERIFY(store->setFrequency(98800));
    view = openView(1);
    // Only "store empty" works on the empty row 0; every other operation works on row 2, which
    // holds "Kept".
    view->listBox()->setCurrentItem(operation == "store empty" ? 0 : 2);
    const QStringList texts = rowTexts(view);
    const QList<QStringList> rowsBefore = presetRows();

    // The lock holds the database so that the view's writes fail; held() confirms that the lock
    // was really taken.
    auto lock = std::make_unique<storefixture::WriteLock>();
    QVERIFY(lock->held());
    // Clear All asks for confirmation before it writes, so it needs one answer more than the other
    // operations.
    if (operation == "clear all")
        answerWith(1); // the confirmation
    answerWith(1);     // the notice
    if (operation.startsWith("store"))
        QVERIFY(choose(view, View::MenuStore));
    else if (operation == "hold")
        QMetaObject::invokeMethod(view.data(), "slotkeyPressAndHold", Q_ARG(int, 0x37));
    else if (operation == "clear")
        QVERIFY(choose(view, View::MenuClear));
    else if (operation == "clear key")
        QTest::keyClick(view->listBox(), Qt::Key_F3);
    else
        QVERIFY(choose(view, View::MenuClearAll));

    // Only the last dialog is checked, since Clear All shows its confirmation first.
    QVERIFY(!dialogs().isEmpty());
    QCOMPARE(dialogs().last().className, QStringLiteral("VxNoticeDlg"));
    QCOMPARE(dialogs().last().text, notice);
    QCOMPARE(dialogs().last().icon, icon);
    QCOMPARE(rowTexts(view), texts);
    QCOMPARE(rowLabels(view), labels("%d) "));
    // A failed store does not switch the radio to the view's band.
    QCOMPARE(store->currentBandIndex, quint16(0));
    QCOMPARE(store->band(1)->presetCount, quint16(2));
    // The view's memory is unchanged as well: slot 2 of band 1 still holds 90.0 MHz.
    QCOMPARE(store->findPreset(2, 1)->freq, 90000);
    QVERIFY(view->isVisible());
    // The database too, once the other connection lets go.
    lock.reset();
    // Read only after the lock is released, since the locked database cannot be queried.
    QCOMPARE(presetRows(), rowsBefore);
}

void TestBandSummaryView::renamePreset_data()
{
    QTest::addColumn<QString>("oldName"); // null: never named
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QString>("rowText");
    QTest::addColumn<QString>("storedName");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QByteArray>("heard"); // the name the station sent, if any

    const QString failed = QStringLiteral("The preset was not able to be renamed. Please try again.");
    // Blanks around the typed text are trimmed; a preset that was never named opens with an empty
    // field.
    QTest::newRow("new name") << QString() << "  Classic FM " << false << ""
                              << "Classic FM"
                              << "Classic FM"
                              << "" << QByteArray();
    // Typing only blanks removes the name, so the row falls back to the frequency.
    QTest::newRow("blank clears the name") << "Jazz"
                                           << "   " << false << "Jazz"
                                           << "98.8"
                                           << ""
                                           << "" << QByteArray();
    // Locked, yet no notice is expected: with nothing typed and no name before, nothing is
    // written.
    QTest::newRow("nothing typed writes nothing") << QString() << "" << true << ""
                                                  << "98.8"
                                                  << ""
                                                  << "" << QByteArray();
    // Locked with a real change, the write fails; the failure notice follows and the old name
    // stays.
    QTest::newRow("failure keeps the old name") << "Jazz"
                                                << "Blues" << true << "Jazz"
                                                << "Jazz"
                                                << "Jazz" << failed << QByteArray();
    // An unnamed preset's field opens with the name that its station was heard sending.
    QTest::newRow("unnamed: its station's name heard") << QString() << "JAZZ FM 98" << false << "JAZZ FM"
                                                       << "JAZZ FM 98"
                                                       << "JAZZ FM 98"
                                                       << "" << QByteArray("JAZZ FM");
    QTest::newRow("unnamed: its station's name accepted as offered")
        << QString() << "JAZZ FM" << false << "JAZZ FM"
        << "JAZZ FM"
        << "JAZZ FM"
        << "" << QByteArray("JAZZ FM");
    // A named preset opens with its own name even though another was heard.
    QTest::newRow("named: its own name though another was heard") << "Jazz"
                                                                  << "Blues" << false << "Jazz"
                                                                  << "Blues"
                                                                  << "Blues"
                                                                  << "" << QByteArray("JAZZ FM");
}

void TestBandSummaryView::renamePreset()
{
    QFETCH(QString, oldName);
    QFETCH(QString, typed);
    QFETCH(bool, locked);
    QFETCH(QString, initial);
    QFETCH(QString, rowText);
    QFETCH(QString, storedName);
    QFETCH(QString, notice);
    QFETCH(QByteArray, heard);

    // Names heard in earlier data rows are forgotten so they cannot reach this one.
    RdsReception::instance().forgetNames();
    if (!heard.isEmpty()) {
        // Heard when the radio was on 98.8, remembered after it moved on.
        RdsReception::instance().tuned(98800);
        rdsblocks::hear(rdsblocks::station(heard));
        RdsReception::instance().tuned(90000);
    }
    QVERIFY(putPreset(0, 1, 90000, QStringLiteral("Other")));
    QVERIFY(putPreset(0, 3, 98800, oldName));
    // Band 0, slot 1 is playing, so the preset being renamed is not the current one.
    QVERIFY(store->selectPreset(1, 0));
    view = openView(0);
    view->listBox()->setCurrentItem(3);
    QString seenInitial;
    QString seenHint;
    // The lambda captures by reference; it runs inside choose below, while the captured locals are
    // still alive.
    answers().append([&](VxPopup& popup) {
        seenInitial = qobject_cast<VxSingleCaptureDlg*>(&popup)->getLineEdit()->text();
        seenHint = qobject_cast<VxSingleCaptureDlg*>(&popup)->getLineEdit()->placeholderText();
        return saveText(typed)(popup);
    });
    // This answers the failure notice that follows the name dialog.
    if (!notice.isEmpty())
        answerWith(1);

    {
        // The lock lasts only as long as the choose call and is released before the database is
        // read below.
        std::unique_ptr<storefixture::WriteLock> lock;
        if (locked)
            lock = std::make_unique<storefixture::WriteLock>();
        QVERIFY(choose(view, View::MenuRenamePreset));
    }

    QCOMPARE(seenInitial, initial);
    QCOMPARE(seenHint, QStringLiteral("98.8")); // shown while the field is empty
    QCOMPARE(dialogs()[0].title, QStringLiteral("Preset Name"));
    QCOMPARE(dialogs()[0].text, QStringLiteral("Enter Preset Name:"));
    QCOMPARE(dialogs().size(), notice.isEmpty() ? 1 : 2);
    if (!notice.isEmpty()) {
        QCOMPARE(dialogs()[1].text, notice);
        QCOMPARE(dialogs()[1].icon, QStringLiteral("error_pop.gif"));
    }
    QCOMPARE(rowTexts(view)[3], rowText);
    QCOMPARE(currentRow(view), 3);
    QCOMPARE(store->findPreset(3, 0)->name, storedName);
    // A cleared name is stored as an empty string, never as a null one.
    QVERIFY(!store->findPreset(3, 0)->name.isNull());
    QCOMPARE(store->findPreset(3, 0)->freq, 98800);
    // A rename is not a tune: the band still plays preset 2.
    QCOMPARE(store->stepPreset(0)->channel, 1);
    // Index 1 is channel 3, since channel 1 ("Other") sorts first.
    QCOMPARE(presetRows()[1], (QStringList{"3", "98800", storedName}));
}

void TestBandSummaryView::renameBand_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<QString>("bandName");
    QTest::addColumn<QString>("message");

    // Blanks around the typed band name are trimmed.
    QTest::newRow("new name") << " Talk " << false << "Talk"
                              << "";
    // A name that differs from another band's name only in letter case is accepted.
    QTest::newRow("case variant of another band") << "fm 1" << false << "fm 1"
                                                  << "";
    // An exact match with another band's name is refused, and band 1 keeps "FM 2".
    QTest::newRow("another band's name") << "FM 1" << false << "FM 2"
                                         << "Duplicate Name";
    // With the database locked: no write is tried at all.
    QTest::newRow("its own name") << "FM 2" << true << "FM 2"
                                  << "";
    QTest::newRow("its own name with blanks") << "  FM 2  " << true << "FM 2"
                                              << "";
    // A real change with the database locked fails, and the name stays unchanged.
    QTest::newRow("failure") << "Talk" << true << "FM 2"
                             << "The band was not able to be renamed. Please try again.";
}

void TestBandSummaryView::renameBand()
{
    QFETCH(QString, typed);
    QFETCH(bool, locked);
    QFETCH(QString, bandName);
    QFETCH(QString, message);

    view = openView(1);
    bool stayedOpen = false;
    // The Duplicate Name notice opens while this answer is saving, so it takes the next queued
    // answer.
    answers().append([&](VxPopup& popup) {
        const int result = saveText(typed)(popup);
        // The name dialog counts as still open when it is visible with result 0 after Save, which
        // is what a refused name does.
        stayedOpen = popup.isVisible() && result == 0;
        // The dialog is then left through its left soft key's menu, whose first item cancels.
        if (stayedOpen && popup.getSoftKey()->click(0)) // the user gives up: Options, Cancel
            popup.getSoftKey()->optMenu(0)->activateIndex(0);
        return popup.result();
    });
    if (!message.isEmpty())
        answerWith(1);
    {
        std::unique_ptr<storefixture::WriteLock> lock;
        if (locked)
            lock = std::make_unique<storefixture::WriteLock>();
        QVERIFY(choose(view, View::MenuRenameBand));
    }

    QCOMPARE(dialogs()[0].title, QStringLiteral("Band Name"));
    QCOMPARE(dialogs().size(), message.isEmpty() ? 1 : 2);
    if (message == "Duplicate Name") {
        QVERIFY(stayedOpen);
        QCOMPARE(dialogs()[1].title, message);
        QCOMPARE(
            dialogs()[1].text,
            QStringLiteral("The name you have selected is already in use. Please enter a new band name."));
    } else if (!message.isEmpty()) {
        QCOMPARE(dialogs()[1].text, message);
    }
    if (!message.isEmpty())
        QCOMPARE(dialogs()[1].icon, QStringLiteral("error_pop.gif"));
    // The view's title follows the band's name.
    QCOMPARE(view->appTitle(), bandName + QStringLiteral(" Station Presets"));
    QCOMPARE(store->band(1)->name, bandName);
    // Only band 1's row of the band table may change.
    QCOMPARE(storefixture::rows("SELECT name FROM FMRADIO_BAND_TABLE_9 ORDER BY UID"),
             (QList<QStringList>{{"FM 1"}, {bandName}, {"FM 3"}}));
    // Band 1 has no presets, so every row stays empty.
    QCOMPARE(rowTexts(view), nineEmpty());
}

void TestBandSummaryView::radioQuitDuringDialog_data()
{
    QTest::addColumn<bool>("clearAll");
    QTest::newRow("Clear All confirmed") << true;
    QTest::newRow("stored-as notice dismissed") << false;
}

// The radio quits (SIGTERM, the media player taking over) while a dialog of
// the view is open: the store is gone, so the view must not go on with it.
void TestBandSummaryView::radioQuitDuringDialog()
{
    QFETCH(bool, clearAll);

    QVERIFY(putPreset(1, 0, 90000));
    QVERIFY(store->setCurrentBand(0));
    view = openView(1);
    const QList<QStringList> before = presetRows();
    // The answer quits the radio while the dialog is open and then accepts it.
    answers().append([](VxPopup&) {
        FMRADIO_UI_Manager::instance()->quitRadio();
        return 1;
    });

    if (clearAll)
        QVERIFY(choose(view, View::MenuClearAll));
    else
        QMetaObject::invokeMethod(view.data(), "slotkeyPressAndHold", Q_ARG(int, 0x33));

    // The preset was stored before the notice; the quit came while it showed.
    QCOMPARE(dialogs().size(), 1);
    // Clear All is confirmed only after the quit, so it removes nothing; the hold stored one
    // preset before its notice.
    QCOMPARE(presetRows().size(), before.size() + (clearAll ? 0 : 1));
    QCOMPARE(store->currentBandIndex, quint16(0)); // no band switch after the quit
    // The view's third row still shows nothing, as it did before the dialog.
    QCOMPARE(rowTexts(view)[2], QString());
    // Nothing more is offered or done.
    QVERIFY(openMenu(view).isEmpty());
    QTest::keyClick(view->listBox(), Qt::Key_Backspace);
    // The clear key removes nothing either.
    QCOMPARE(presetRows().size(), before.size() + (clearAll ? 0 : 1));
}

// Creates the application object that the view's widgets need and runs every test slot.
QTEST_MAIN(TestBandSummaryView)
#include "tst_bandsummaryview.moc"
