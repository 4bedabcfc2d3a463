// SPDX-License-Identifier: GPL-3.0-or-later
// The player screen driven with keys: keypad, five-way control, soft keys,
// the options menu with its band submenu and the band chooser, against the
// simulated tuner and the real store.
#include "platform/db/database.h"
#include "platform/messaging/payload.h"
#include "platform/messaging/qcopchannel.h"
#include "platform/toolkit/dialogs/vxpopup.h"
#include "platform/toolkit/dialogs/vxsingleselectdlg.h"
#include "platform/toolkit/input/vxfivewaybutton.h"
#include "platform/toolkit/input/vxkeys.h"
#include "platform/toolkit/lists/vxlistbox.h"
#include "platform/toolkit/lists/vxoptionsmenu.h"
#include "platform/tuner/simulated/simulatedtuner.h"
#include "radio/channels.h"
#include "radio/fmradio_ui_manager.h"
#include "store/fmradio_band.h"
#include "store/fmradio_datamanager.h"
#include "tests/common/testsupport.h"
#include "tests/ui/player/playerfixture.h"
#include "ui/player/fmradio_ui_mainframe.h"
#include "ui/presets/fmradio_ui_bandsummaryview.h"

#include <QApplication>
#include <QDataStream>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <sqlite3.h>

using namespace playerfixture;
using Frame = FMRADIO_UI_MainFrame;

namespace {

// The simulated tuner is a process-wide instance. Tests set its stations, failures and headset
// state, and read back the calls the radio made through callsNamed.
SimulatedTuner& tuner()
{
    return SimulatedTuner::instance();
}

// Holds a key down for longer than a press-and-hold takes.
void holdKey(QWidget* w, Qt::Key key)
{
    // The 150 ms margin keeps the hold past the threshold even on a slow event loop. The code sees
    // a single press, hold and release.
    QTest::keyPress(w, key);
    QTest::qWait(VxKeys::HoldMilliseconds + 150);
    QTest::keyRelease(w, key);
}

// A second connection that keeps the database write-locked while it lives.
class WriteLock
{
public:
    // Opens a separate SQLite connection to the app's database and starts a BEGIN IMMEDIATE
    // transaction, which takes the write lock at once. held() is false if either the open or the
    // begin fails, and the test checks it so that a missing lock cannot pass unnoticed.
    WriteLock()
    {
        if (sqlite3_open(QFile::encodeName(Database::defaultPath()).constData(), &m_db) == SQLITE_OK)
            m_held = sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~WriteLock()
    {
        // Rolling back releases the lock before the connection closes, so later tests can write.
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(m_db);
    }
    bool held() const { return m_held; }

private:
    sqlite3* m_db = nullptr;
    bool m_held = false;
};

} // namespace

// init and cleanup both call resetAll, so every test and data row starts from, and leaves behind,
// the fixture's reset state.
class TestPlayerKeys : public QObject
{
    Q_OBJECT

private slots:
    void init() { resetAll(); }
    void cleanup() { resetAll(); }

    void digitSelectsOnlyStoredPreset();
    void heldDigitStoresWithNotice();
    void heldDigitFailingStoreKeepsPresets();
    void hashWrapsToFirstBand();
    void mute_data();
    void mute();
    void heldUpRepeatsUntilRelease();
    void heldUpEndsWhenSuspended();
    void heldSideSeeks();
    void centre_data();
    void centre();
    void quitKeys_data();
    void quitKeys();
    void audioPath_data();
    void audioPath();
    void hideReturnsToIdle();
    void pathEnableClosesMenu();
    void bandSubmenu();
    void bandChooser_data();
    void bandChooser();
    void keypadDoesNothingWhileControlsAreOff_data();
    void keypadDoesNothingWhileControlsAreOff();
    void scanPresetsFromTheMenu();
};

// Digit keys are one-based while slots are zero-based: key 2 selects slot 1 and key 5 selects slot
// 4.
void TestPlayerKeys::digitSelectsOnlyStoredPreset()
{
    Frame* frame = startRadio();
    QVERIFY(frame);
    QVERIFY(addPreset(0, 1, 101300));
    store()->setFrequency(95000);
    frame->refreshDisplay(false, false);

    QTest::keyClick(frame, Qt::Key_5); // slot 4 is empty
    // A digit for an empty slot sends no tune call and leaves both lines and the store unchanged.
    QCOMPARE(callsNamed("radio_preset"), QStringList());
    QCOMPARE(frame->frequencyText(), QStringLiteral("95.0 FM"));
    QCOMPARE(frame->stationText(), QStringLiteral("FM 1"));
    QVERIFY(!store()->findPreset(4, 0));

    // Key 2 tunes slot 1's 101.3 MHz, and the station line names it Preset 2.
    QTest::keyClick(frame, Qt::Key_2);
    QCOMPARE(callsNamed("radio_preset"), QStringList{"radio_preset(101300,0)"});
    QCOMPARE(frame->frequencyText(), QStringLiteral("101.3 FM"));
    QCOMPARE(frame->stationText(), QStringLiteral("FM 1 Preset 2"));
}

// Holding a digit stores the current frequency, 87.5 at start, in that digit's slot (key 5 goes to
// slot 4) and shows one info notice.
void TestPlayerKeys::heldDigitStoresWithNotice()
{
    Frame* frame = startRadio();
    QVERIFY(frame);
    holdKey(frame, Qt::Key_5);
    QCOMPARE(dialogs(), QStringList{"|87.5 stored as preset 5|info_pop.gif"});
    const FMRADIO_Preset* p = store()->findPreset(4, 0);
    QVERIFY(p);
    QCOMPARE(p->freq, 87500);
    QCOMPARE(frame->stationText(), QStringLiteral("FM 1 Preset 5"));
    // Storing the first preset enables up and down at once, without a separate refresh.
    QVERIFY(!frame->fiveWayControl()->isDisable(VxKeys::Up));
    // The release after the hold selects nothing more.
    QCOMPARE(callsNamed("radio_preset"), QStringList());
}

// With another connection holding the write lock, storing fails. One error notice is shown, slot 2
// stays empty, the band's count stays 0 and the station line keeps only the band name.
void TestPlayerKeys::heldDigitFailingStoreKeepsPresets()
{
    Frame* frame = startRadio();
    QVERIFY(frame);
    // Taken after startRadio so start-up can still write; the lock lasts until the test returns.
    WriteLock lock;
    QVERIFY(lock.held());
    holdKey(frame, Qt::Key_3);
    QCOMPARE(dialogs().size(), 1);
    QVERIFY2(dialogs().first().contains("The preset was not able to be stored") &&
                 dialogs().first().endsWith("|error_pop.gif"),
             qPrintable(dialogs().first()));
    QVERIFY(!store()->findPreset(2, 0));
    QCOMPARE(store()->currentBand->presetCount, quint16(0));
    QCOMPARE(frame->stationText(), QStringLiteral("FM 1"));
}

// From band 2, '#' wraps to band 0 and tunes 87.5, not the 104.0 set on band 2. Another press
// moves on to band 1.
void TestPlayerKeys::hashWrapsToFirstBand()
{
    Frame* frame = startRadio();
    QVERIFY(frame);
    QVERIFY(store()->setCurrentBand(2));
    store()->setFrequency(104000);
    // Calls from start-up and setFrequency are dropped, so only the band change's tune is counted.
    tuner().clearCalls();
    QTest::keyClick(frame, Qt::Key_NumberSign);
    QCOMPARE(store()->currentBandIndex, quint16(0));
    QCOMPARE(callsNamed("radio_preset"), QStringList{"radio_preset(87500,0)"});
    QCOMPARE(frame->stationText(), QStringLiteral("FM 1"));
    QTest::keyClick(frame, Qt::Key_NumberSign);
    QCOMPARE(store()->currentBandIndex, quint16(1));
}

// Covers each way of muting, by the menu item or by '*', with the volume above 0 and at 0.
void TestPlayerKeys::mute_data()
{
    QTest::addColumn<bool>("byMenu");
    QTest::addColumn<bool>("zeroVolume");
    QTest::newRow("menu, volume up") << true << false;
    QTest::newRow("menu, volume 0") << true << true;
    QTest::newRow("star, volume up") << false << false;
    QTest::newRow("star, volume 0") << false << true;
}

// At volume 0 the radio is already muted through m_ZeroVolumeMute. Muting and unmuting then change
// the store and the menu label but send no radio_mute call.
void TestPlayerKeys::mute()
{
    QFETCH(bool, byMenu);
    QFETCH(bool, zeroVolume);
    Frame* frame = startRadio();
    QVERIFY(frame);
    if (zeroVolume)
        manager()->applyVolume(0);
    QCOMPARE(manager()->m_ZeroVolumeMute, zeroVolume);
    VxOptionsMenu* menu = frame->optionsMenuWidget();
    QVERIFY(openOptions(frame)); // builds the menu
    QCOMPARE(menu->text(Frame::ItemMute), QStringLiteral("Mute [*]"));
    // The menu is built once even in the '*' rows so its label can be read after the key, and it
    // is then closed.
    if (!byMenu)
        menu->close(false);
    tuner().clearCalls();

    if (byMenu)
        QVERIFY(choose(menu, Frame::ItemMute));
    else
        QTest::keyClick(frame, Qt::Key_Asterisk);
    QVERIFY(store()->muted);
    QCOMPARE(menu->text(Frame::ItemMute), QStringLiteral("Unmute [*]"));
    QCOMPARE(callsNamed("radio_mute"), zeroVolume ? QStringList() : QStringList{"radio_mute(1)"});

    // '*' toggles back in every row, including those muted from the menu.
    QTest::keyClick(frame, Qt::Key_Asterisk);
    QVERIFY(!store()->muted);
    QCOMPARE(menu->text(Frame::ItemMute), QStringLiteral("Mute [*]"));
    QCOMPARE(callsNamed("radio_mute"),
             zeroVolume ? QStringList() : QStringList({"radio_mute(1)", "radio_mute(0)"}));
}

// Six presets sit at 88.0 to 93.0 MHz. Holding Up steps after the hold time and then every 450 to
// under 1000 ms. Three steps reach Preset 3 at 88000 + 2 * 1000 = 90000, and the release stops any
// further step.
void TestPlayerKeys::heldUpRepeatsUntilRelease()
{
    Frame* frame = startRadio();
    QVERIFY(frame);
    for (int slot = 0; slot < 6; ++slot)
        QVERIFY(addPreset(0, slot, 88000 + slot * 1000));
    frame->refreshDisplay(false, false);
    tuner().clearCalls();
    // Each step is one radio_preset call, so the count of these calls is the number of steps.
    auto steps = [] { return callsNamed("radio_preset").size(); };

    QElapsedTimer clock;
    clock.start();
    QTest::keyPress(frame, Qt::Key_Up);
    QVERIFY(testsupport::waitFor([&] { return steps() == 1; }, 2000));
    const qint64 first = clock.elapsed();
    // The first step must wait for the hold time, allowing 100 ms of timer slack.
    QVERIFY2(first >= VxKeys::HoldMilliseconds - 100, qPrintable(QString::number(first)));
    QVERIFY(testsupport::waitFor([&] { return steps() == 2; }, 2000));
    const qint64 second = clock.elapsed();
    QVERIFY2(second - first >= 450 && second - first < 1000, qPrintable(QString::number(second - first)));
    QVERIFY(testsupport::waitFor([&] { return steps() == 3; }, 2000));
    QCOMPARE(frame->stationText(), QStringLiteral("FM 1 Preset 3"));
    QVERIFY(frame->isRepeating());

    QTest::keyRelease(frame, Qt::Key_Up);
    QTest::qWait(1100);
    QCOMPARE(steps(), 3);
    QVERIFY(!frame->isRepeating());
    QCOMPARE(callsNamed("radio_preset").last(), QStringLiteral("radio_preset(90000,0)"));
}

// A standby event during a held Down ends the repeat: no second step follows within 1.2 s, and the
// frame stops repeating before the key is released.
void TestPlayerKeys::heldUpEndsWhenSuspended()
{
    Frame* frame = startRadio();
    QVERIFY(frame);
    for (int slot = 0; slot < 4; ++slot)
        QVERIFY(addPreset(0, slot, 88000 + slot * 1000));
    frame->refreshDisplay(false, false);
    tuner().clearCalls();
    QTest::keyPress(frame, Qt::Key_Down);
    QVERIFY(testsupport::waitFor([] { return callsNamed("radio_preset").size() == 1; }, 2000));
    // The system suspends the radio while the key is still down.
    QVERIFY(manager()->handleStandbyEvent(0));
    QTest::qWait(1200);
    QCOMPARE(callsNamed("radio_preset").size(), 1);
    QVERIFY(!frame->isRepeating());
    QTest::keyRelease(frame, Qt::Key_Down);
}

// With one station at 107.9, holding Right starts a seek that reads Seeking and disables Left. The
// seek continues after the release until it stops on 107.9, and then Left is enabled again.
void TestPlayerKeys::heldSideSeeks()
{
    tuner().setStations({{107900, 60}});
    Frame* frame = startRadio();
    QVERIFY(frame);
    QTest::keyPress(frame, Qt::Key_Right);
    QVERIFY(testsupport::waitFor([] { return manager()->m_SearchState; }, 2000));
    QCOMPARE(frame->stationText(), QStringLiteral("Seeking"));
    QVERIFY(frame->fiveWayControl()->isDisable(VxKeys::Left));
    QTest::keyRelease(frame, Qt::Key_Right);
    QVERIFY(testsupport::waitFor([] { return !manager()->m_SearchState; }, 20000));
    QCOMPARE(store()->currentBand->lastfreq, 107900);
    QCOMPARE(frame->frequencyText(), QStringLiteral("107.9 FM"));
    QVERIFY(!frame->fiveWayControl()->isDisable(VxKeys::Left));
}

void TestPlayerKeys::centre_data()
{
    QTest::addColumn<bool>("scanning");
    QTest::newRow("seeking only: nothing") << false;
    QTest::newRow("scanning: stops and tunes") << true;
}

// Centre during a seek is ignored: the seek goes on and Right stays off. During a scan, centre
// stops it and retunes the 90.0 MHz set before the scan, in a single radio_preset call.
void TestPlayerKeys::centre()
{
    QFETCH(bool, scanning);
    tuner().setStations({{107900, 60}});
    Frame* frame = startRadio();
    QVERIFY(frame);
    store()->setFrequency(90000);
    if (scanning)
        manager()->startScan();
    else
        manager()->startSeek(true);
    // Calls from starting the search are cleared, so only the centre key's effect is counted.
    tuner().clearCalls();
    QTest::keyClick(frame, Qt::Key_Return);
    if (!scanning) {
        QVERIFY(manager()->m_SearchState);
        QVERIFY(tuner().isSearching());
        QCOMPARE(callsNamed("radio_preset"), QStringList());
        QVERIFY(frame->fiveWayControl()->isDisable(VxKeys::Right));
        return;
    }
    QVERIFY(!manager()->m_StatusScan);
    QVERIFY(!manager()->m_SearchState);
    QCOMPARE(callsNamed("radio_preset"), QStringList{"radio_preset(90000,0)"});
    QVERIFY(!frame->fiveWayControl()->isDisable(VxKeys::Right));
    QCOMPARE(frame->stationText(), QStringLiteral("FM 1"));
    QTest::qWait(400); // no poll of the stopped search tunes elsewhere
    QCOMPARE(callsNamed("radio_preset").size(), 1);
}

// The clear-key rows, Backspace and F3, quit only while no seek runs. The Back rows quit in either
// case.
void TestPlayerKeys::quitKeys_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<bool>("seeking");
    QTest::addColumn<bool>("quits");
    QTest::newRow("clear key, controls on") << Qt::Key_Backspace << false << true;
    QTest::newRow("clear key while seeking") << Qt::Key_Backspace << true << false;
    QTest::newRow("clear key F3 while seeking") << Qt::Key_F3 << true << false;
    QTest::newRow("Back, controls on") << Qt::Key_F2 << false << true;
    QTest::newRow("Back while seeking") << Qt::Key_Escape << true << true;
}

void TestPlayerKeys::quitKeys()
{
    QFETCH(Qt::Key, key);
    QFETCH(bool, seeking);
    QFETCH(bool, quits);
    tuner().setStations({{107900, 60}});
    Frame* frame = startRadio();
    QVERIFY(frame);
    if (seeking)
        manager()->startSeek(true);
    QTest::keyClick(frame, key);
    QCOMPARE(manager()->hasQuit(), quits);
    // Quitting closes the tuner, and a refused quit leaves it open.
    QCOMPARE(tuner().isOpen(), !quits);
    if (quits) {
        // Keys after the quit reach a window whose store is gone.
        QTest::keyClick(frame, Qt::Key_NumberSign);
        QTest::keyClick(frame, Qt::Key_Up);
        frame->refreshDisplay(false, false);
    }
}

void TestPlayerKeys::audioPath_data()
{
    QTest::addColumn<bool>("onSpeaker");
    QTest::addColumn<bool>("fails");
    QTest::newRow("to speaker") << false << false;
    QTest::newRow("to speaker fails") << false << true;
    QTest::newRow("to headset") << true << false;
    QTest::newRow("to headset fails") << true << true;
}

// The starting path comes from ByLoudSpeaker in the config file. Choosing the item asks the tuner
// for the other path. When the switch fails, the store, the label and the selected path all keep
// their old values.
void TestPlayerKeys::audioPath()
{
    QFETCH(bool, onSpeaker);
    QFETCH(bool, fails);
    if (onSpeaker)
        QVERIFY(testsupport::writeConfigFile("vesk_fmradio.cfg", "[SETTINGS]\nByLoudSpeaker=1\n"));
    Frame* frame = startRadio();
    QVERIFY(frame);
    QCOMPARE(store()->byLoudSpeaker, onSpeaker);
    const int pathBefore = tuner().selectedAudioPath();
    QCOMPARE(pathBefore, onSpeaker ? SimulatedTuner::LoudspeakerPath : SimulatedTuner::HeadsetPath);
    const QString toSpeaker = QStringLiteral("Switch to Speaker");
    const QString toHeadset = QStringLiteral("Switch to Headset");

    VxOptionsMenu* menu = frame->optionsMenuWidget();
    QVERIFY(openOptions(frame));
    QCOMPARE(menu->text(Frame::ItemAudioPath), onSpeaker ? toHeadset : toSpeaker);
    // Only the next switch is made to fail.
    if (fails)
        tuner().failNextAudioPathSwitches(1);
    tuner().clearCalls();
    QVERIFY(choose(menu, Frame::ItemAudioPath));
    QCOMPARE(callsNamed("radio_set_audio_path"),
             QStringList{onSpeaker ? "radio_set_audio_path(0)" : "radio_set_audio_path(21)"});

    const bool nowSpeaker = fails ? onSpeaker : !onSpeaker;
    QCOMPARE(store()->byLoudSpeaker, nowSpeaker);
    QCOMPARE(menu->text(Frame::ItemAudioPath), nowSpeaker ? toHeadset : toSpeaker);
    QCOMPARE(tuner().selectedAudioPath(),
             nowSpeaker ? SimulatedTuner::LoudspeakerPath : SimulatedTuner::HeadsetPath);
    // The label is worked out again at the next showing.
    QVERIFY(openOptions(frame));
    QCOMPARE(menu->text(Frame::ItemAudioPath), nowSpeaker ? toHeadset : toSpeaker);
}

// Hide sends ReturnToIdle with a qint32 code on the system QCop channel and clears
// m_QuitOnQuickQuit. The radio does not quit.
void TestPlayerKeys::hideReturnsToIdle()
{
    Frame* frame = startRadio();
    QVERIFY(frame);
    QCOMPARE(manager()->m_QuitOnQuickQuit, true);
    QCopChannel system(channels::System);
    // The spy is connected before the item is chosen, so a message sent at once is not missed.
    QSignalSpy received(&system, &QCopChannel::received);
    QVERIFY(openOptions(frame));
    QVERIFY(choose(frame->optionsMenuWidget(), Frame::ItemHide));
    QVERIFY(received.wait(3000));
    QCOMPARE(received.first().at(0).toByteArray(), QByteArray(channels::msg::ReturnToIdle));
    QDataStream in(received.first().at(1).toByteArray());
    payload::prepare(in);
    qint32 code = 0;
    in >> code;
    QCOMPARE(code, channels::ReturnToIdleCode);
    QCOMPARE(manager()->m_QuitOnQuickQuit, false);
    QVERIFY(!manager()->hasQuit());
}

// While a scan runs, every item from Mute to Presets List is off, but Hide and centre stay usable.
// The manager's PathEnable(false) closes an open options menu, and centre then ends the scan.
void TestPlayerKeys::pathEnableClosesMenu()
{
    Frame* frame = startRadio();
    QVERIFY(frame);
    VxOptionsMenu* menu = frame->optionsMenuWidget();
    QVERIFY(openOptions(frame));
    QVERIFY(menu->isItemEnabled(Frame::ItemScan));
    // A scan from the menu: the manager's PathEnable(false) greys the controls.
    QVERIFY(choose(menu, Frame::ItemScan));
    QCOMPARE(frame->stationText(), QStringLiteral("Scanning"));
    QVERIFY(manager()->m_StatusScan);
    QVERIFY(openOptions(frame));
    // Relies on the item ids from ItemMute to ItemPresetsList being consecutive.
    for (int id = Frame::ItemMute; id <= Frame::ItemPresetsList; ++id)
        QVERIFY2(!menu->isItemEnabled(id), qPrintable(menu->text(id)));
    QVERIFY(menu->isItemEnabled(Frame::ItemHide));
    QVERIFY(!frame->fiveWayControl()->isDisable(VxKeys::Centre));

    emit manager()->PathEnable(false);
    QVERIFY(!menu->isVisible());
    QTest::keyClick(frame, Qt::Key_Return); // centre ends the scan
    QVERIFY(!manager()->m_StatusScan);
    QVERIFY(openOptions(frame));
    QVERIFY(menu->isItemEnabled(Frame::ItemScan));
    QVERIFY(!menu->isItemEnabled(Frame::ItemScanPresets)); // no presets
}

// Band 1 is made current and band 2 is renamed Talk. The submenu lists three bands with a check on
// the current one. Choosing band 2 tunes 87.5 and shows Talk, and a later rename of band 0 appears
// when the submenu is rebuilt.
void TestPlayerKeys::bandSubmenu()
{
    Frame* frame = startRadio();
    QVERIFY(frame);
    QVERIFY(store()->setCurrentBand(1));
    bool unique = false;
    QVERIFY(store()->renameBand(QStringLiteral("Talk"), unique, 2));
    VxOptionsMenu* menu = frame->optionsMenuWidget();
    QVERIFY(openOptions(frame));
    QVERIFY(choose(menu, Frame::ItemBands)); // opens the submenu
    VxOptionsMenu* bands = frame->bandMenuWidget();
    // The submenu may appear after choose returns, so the test waits for it.
    QVERIFY(testsupport::waitFor([bands] { return bands->isVisible(); }, 2000));
    QCOMPARE(bands->count(), 3);
    QCOMPARE(bands->text(2), QStringLiteral("Talk"));
    QVERIFY(bands->isItemChecked(1));
    QVERIFY(!bands->isItemChecked(0));

    tuner().clearCalls();
    QVERIFY(choose(bands, 2));
    QCOMPARE(store()->currentBandIndex, quint16(2));
    QCOMPARE(callsNamed("radio_preset"), QStringList{"radio_preset(87500,0)"});
    QCOMPARE(frame->stationText(), QStringLiteral("Talk"));

    QVERIFY(store()->renameBand(QStringLiteral("News"), unique, 0));
    QVERIFY(openOptions(frame));
    QVERIFY(choose(menu, Frame::ItemBands));
    QCOMPARE(bands->count(), 3);
    QCOMPARE(bands->text(0), QStringLiteral("News"));
    QVERIFY(bands->isItemChecked(2));
    QVERIFY(!bands->isItemChecked(1));
}

// The exec hook returns this as the dialog's result; the test treats 1 as a choice and 0 as a
// cancel.
void TestPlayerKeys::bandChooser_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("band 2 chosen") << 1;
    QTest::newRow("cancelled") << 0;
}

void TestPlayerKeys::bandChooser()
{
    QFETCH(int, answer);
    Frame* frame = startRadio();
    QVERIFY(frame);
    QString title;
    QStringList rows;
    int checked = -1;
    // Replaces the popup's exec. The hook records the single-select dialog's title, instruction,
    // row count and checked row, moves the current row to the second band and returns the row's
    // answer. Any other popup gets 0.
    VxPopup::setExecHook([&](VxPopup& dlg) {
        auto* select = qobject_cast<VxSingleSelectDlg*>(&dlg);
        if (!select)
            return 0;
        title = dlg.title() + QLatin1Char('|') + dlg.instructText();
        VxListBox* list = select->getListBox();
        checked = list->checkedItem();
        // Only the count is used, so rows holds indexes rather than band names.
        for (int i = 0; i < list->count(); ++i)
            rows << QString::number(i);
        list->setCurrentItem(1);
        return answer;
    });
    QVERIFY(openOptions(frame));
    QVERIFY(choose(frame->optionsMenuWidget(), Frame::ItemPresetsList));
    QCOMPARE(title, QStringLiteral("Station Preset List|Select band to see stored presets."));
    QCOMPARE(rows.size(), 3);
    // Row 0 is checked because band 0 is current.
    QCOMPARE(checked, 0);

    FMRADIO_UI_BandSummaryView* view = nullptr;
    // The band summary view is looked up among the top-level windows.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* v = qobject_cast<FMRADIO_UI_BandSummaryView*>(w))
            view = v;
    }
    // On cancel no view opens and the selected band stays 0.
    if (answer != 1) {
        QVERIFY(!view);
        QCOMPARE(store()->selectedBandIndex, quint16(0));
        return;
    }
    QCOMPARE(store()->selectedBandIndex, quint16(1));
    QVERIFY(view);
    QVERIFY(view->isVisible());
    QCOMPARE(view->screenSkinFile(), QStringLiteral("fmradio_p.ini"));
    // The title is changed first, so the checks after ReturnView show the frame restoring FM Radio
    // and becoming active again.
    frame->setAppTitle(QStringLiteral("elsewhere"));
    view->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(view));
    emit view->ReturnView();
    QCOMPARE(frame->appTitle(), QStringLiteral("FM Radio"));
    QVERIFY(QTest::qWaitForWindowActive(frame));
    // Deleted so it does not stay open into the next test.
    delete view;
}

// Builds twelve rows: three states that turn controls off, each with a digit, '#', '*' and a held
// digit.
void TestPlayerKeys::keypadDoesNothingWhileControlsAreOff_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("held");
    for (const char* state : {"seeking", "scanning", "no headset"}) {
        QTest::addRow("%s, digit", state) << QString::fromLatin1(state) << int(Qt::Key_1) << false;
        QTest::addRow("%s, #", state) << QString::fromLatin1(state) << int(Qt::Key_NumberSign) << false;
        QTest::addRow("%s, *", state) << QString::fromLatin1(state) << int(Qt::Key_Asterisk) << false;
        QTest::addRow("%s, held digit", state) << QString::fromLatin1(state) << int(Qt::Key_2) << true;
    }
}

// In each row, the key must not tune preset slot 0, mute, change band, store a preset or show a
// dialog.
void TestPlayerKeys::keypadDoesNothingWhileControlsAreOff()
{
    QFETCH(QString, state);
    QFETCH(int, key);
    QFETCH(bool, held);
    Frame* frame = startRadio();
    QVERIFY(frame);
    QVERIFY(addPreset(0, 0, 101300));
    FMRADIO_UI_Manager* radio = manager();
    if (state == "seeking") {
        tuner().setStations({}); // a long seek: nothing to stop at
        radio->startSeek(true);
    } else if (state == "scanning") {
        radio->startScan();
    } else {
        // After the headset check one second from the start, which would
        // otherwise find it missing in the middle of a held key and end the
        // radio with its notice.
        QTest::qWait(1500);
        tuner().setHeadsetPresent(false);
        // The radio goes inactive once it sees the headset gone; waitFor uses its default timeout
        // here.
        QVERIFY(testsupport::waitFor([&] { return !radio->m_RadioActive; }));
    }
    QVERIFY(!frame->controlsEnabled());
    tuner().clearCalls();
    const int dialogsBefore = dialogs().size();

    if (held)
        holdKey(frame, Qt::Key(key));
    else
        QTest::keyClick(frame, Qt::Key(key));

    // Only the tune to the stored preset is ruled out, since a running seek or scan can make
    // radio_preset calls of its own.
    QVERIFY(!callsNamed("radio_preset").contains("radio_preset(101300,0)"));
    QCOMPARE(callsNamed("radio_mute"), QStringList());
    QCOMPARE(int(store()->currentBandIndex), 0);
    QVERIFY(!store()->muted);
    QVERIFY(!store()->findPreset(1, 0));
    QCOMPARE(dialogs().size(), dialogsBefore);
    radio->stopSearch();
}

// With presets in slots 0 and 4, Scan Presets tunes one at once and the other after a dwell of
// under 6 s. Controls stay off throughout.
void TestPlayerKeys::scanPresetsFromTheMenu()
{
    Frame* frame = startRadio();
    QVERIFY(frame);
    QVERIFY(addPreset(0, 0, 88100));
    QVERIFY(addPreset(0, 4, 94300));
    frame->refreshDisplay(false, false);
    tuner().clearCalls();
    QVERIFY(openOptions(frame));
    QVERIFY(frame->optionsMenuWidget()->isItemEnabled(Frame::ItemScanPresets));
    QVERIFY(choose(frame->optionsMenuWidget(), Frame::ItemScanPresets));
    QCOMPARE(frame->stationText(), QStringLiteral("Scanning"));
    QVERIFY(manager()->m_StatusScan);
    QVERIFY(!frame->controlsEnabled());
    QCOMPARE(callsNamed("radio_preset").size(), 1);
    // It moves on to the other preset after its dwell.
    const QString first = callsNamed("radio_preset").first();
    QVERIFY(testsupport::waitFor([&] { return callsNamed("radio_preset").size() == 2; }, 6000));
    QVERIFY(callsNamed("radio_preset").last() != first);
    // Ends the preset scan before the test returns.
    manager()->stopSearch();
}

// Creates the QApplication and runs each private slot in order.
QTEST_MAIN(TestPlayerKeys)
#include "tst_playerkeys.moc"
