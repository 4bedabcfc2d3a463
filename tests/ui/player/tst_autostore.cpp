// SPDX-License-Identifier: GPL-3.0-or-later
// Auto-store on the simulated tuner, started from the player's and the
// preset list's options menus: the band scanned once, the nine strongest
// stations named by RDS in a new band that is there after a restart, and
// the centre key and Back half-way. Also the choice of stations itself.
#include "platform/toolkit/lists/vxoptionsmenu.h"
#include "platform/tuner/simulated/simulatedtuner.h"
#include "radio/fmradio_ui_manager.h"
#include "radio/stationpick.h"
#include "rds/rdsreception.h"
#include "store/fmradio_band.h"
#include "store/fmradio_datamanager.h"
#include "tests/common/testsupport.h"
#include "tests/ui/player/playerfixture.h"
#include "ui/player/fmradio_ui_mainframe.h"
#include "ui/presets/fmradio_ui_bandsummaryview.h"

#include <QApplication>
#include <QFile>
#include <QtTest>

using namespace playerfixture;

// Registers the type so that a `QVector<FoundStation>` can be a QtTest data column.
Q_DECLARE_METATYPE(QVector<FoundStation>)

namespace {

SimulatedTuner& tuner()
{
    return SimulatedTuner::instance();
}

// Twelve stations: 95100 lies beside the stronger 95000, and 106900 and
// 87600 are the weakest; five send their names by RDS.
void setUpStations()
{
    // Each pair is kHz and level. The nine strongest leave out 87600 (20), 106900 (25) and 95100
    // (60), the last being 100 kHz from 95000 (80); that leaves the nine frequencies the test
    // expects.
    tuner().setStations({{87600, 20},
                         {88100, 62},
                         {89700, 45},
                         {91500, 78},
                         {94300, 30},
                         {95000, 80},
                         {95100, 60},
                         {98800, 55},
                         {101300, 70},
                         {104500, 40},
                         {106900, 25},
                         {107500, 50}});
    tuner().setStationRds(88100, "NEWS 88");
    tuner().setStationRds(91500, "JAZZ 91");
    tuner().setStationRds(95000, "CITY FM");
    tuner().setStationRds(95100, "NEXT");
    tuner().setStationRds(101300, "CLASSIC");
    tuner().setStationRds(107500, "ROCK");
}

struct Stored
{
    // `kHz` and `names` are parallel lists in the order of the band's presets.
    QList<int> kHz;
    QStringList names;
};

Stored presetsOf(const FMRADIO_Band* band)
{
    Stored s;
    for (const auto& p : band->presets) {
        s.kHz << p->freq;
        s.names << p->name;
    }
    return s;
}

QByteArray settingsText()
{
    QFile file(testsupport::configPath(QStringLiteral("vesk_fmradio.cfg")));
    // A settings file that cannot be opened reads as empty, so `contains()` checks then fail
    // rather than crash.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns the visible preset list view among the top-level widgets, or null once it has closed.
FMRADIO_UI_BandSummaryView* presetList()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* view = qobject_cast<FMRADIO_UI_BandSummaryView*>(w); view && view->isVisible())
            return view;
    }
    return nullptr;
}

} // namespace

class TestAutoStore : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test. Received RDS names are forgotten as well, so a name from an earlier
    // test cannot fill in a preset.
    void init()
    {
        resetAll();
        RdsReception::instance().forgetNames();
    }
    // Ends the radio after the last test and clears its files.
    void cleanupTestCase() { resetAll(); }

    void pick_data();
    void pick();
    void fromThePresetListStoresTheNineStrongest();
    void centreKeyHalfWayKeepsWhatWasFound_data();
    void centreKeyHalfWayKeepsWhatWasFound();
    void backHalfWayQuitsStoringNothing();
    void refusedWhileTheRadioCannotScan();
};

void TestAutoStore::pick_data()
{
    QTest::addColumn<QVector<FoundStation>>("found");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<QList<int>>("kept");

    // Frequencies 88000 to 98000 with levels 10 to 20. The nine strongest are 90000 to 98000
    // (levels 12 to 20), listed by rising frequency.
    QVector<FoundStation> eleven;
    for (int i = 0; i < 11; ++i)
        eleven.push_back({88000 + i * 1000, 10 + i});
    QTest::newRow("eleven: the nine strongest, by frequency")
        << eleven << 100 << QList<int>{90000, 91000, 92000, 93000, 94000, 95000, 96000, 97000, 98000};
    QTest::newRow("100 kHz apart: the weaker left out")
        << QVector<FoundStation>{{95100, 60}, {95000, 80}} << 100 << QList<int>{95000};
    QTest::newRow("200 kHz apart: both")
        << QVector<FoundStation>{{95000, 80}, {95200, 60}} << 100 << QList<int>{95000, 95200};
    // On a 50 kHz raster, 95050 is next to the stronger 95000 and is dropped. 95100 is two
    // channels from 95000 and is kept.
    QTest::newRow("50 kHz raster: 100 kHz apart is two channels")
        << QVector<FoundStation>{{95000, 80}, {95050, 70}, {95100, 60}} << 50 << QList<int>{95000, 95100};
    // 95100 (70) is dropped next to 95000 (80). 95200 (60) is kept even though 95100 is stronger,
    // because a dropped station removes no neighbour.
    QTest::newRow("a chain: only the stronger neighbour counts")
        << QVector<FoundStation>{{95000, 80}, {95100, 70}, {95200, 60}} << 100 << QList<int>{95000, 95200};
    // With equal levels, 95000 wins over 95100 because its frequency is lower.
    QTest::newRow("equal levels: the lower frequency first")
        << QVector<FoundStation>{{95100, 50}, {95000, 50}} << 100 << QList<int>{95000};
    QTest::newRow("nothing found") << QVector<FoundStation>{} << 100 << QList<int>{};
}

void TestAutoStore::pick()
{
    QFETCH(QVector<FoundStation>, found);
    QFETCH(int, spacing);
    QFETCH(QList<int>, kept);
    QList<int> got;
    // Nine is the most that are kept, as the first row shows: eleven found, nine returned.
    for (const FoundStation& s : pickStrongest(found, 9, spacing))
        got << s.kHz;
    QCOMPARE(got, kept);
}

void TestAutoStore::fromThePresetListStoresTheNineStrongest()
{
    setUpStations();
    FMRADIO_UI_MainFrame* frame = startRadio();
    QVERIFY(frame);
    // The user's presets stay, and a band of the user's is called "Auto".
    QVERIFY(addPreset(0, 0, 99000, QStringLiteral("Mine")));
    bool unique = true;
    // With band 1 now named "Auto", the new band has to take the name "Auto 2".
    QVERIFY(store()->renameBand(QStringLiteral("Auto"), unique, 1) && unique);

    QVERIFY(openOptions(frame));
    QVERIFY(choose(frame->optionsMenuWidget(), FMRADIO_UI_MainFrame::ItemPresetsList));
    FMRADIO_UI_BandSummaryView* view = nullptr;
    // The lambda assigns `view` as it polls, so `view` holds the open list once the wait succeeds.
    QVERIFY(testsupport::waitFor([&] { return (view = presetList()) != nullptr; }));
    QTest::keyClick(view, Qt::Key_F1);
    QVERIFY(choose(view->optMenu(), FMRADIO_UI_BandSummaryView::MenuAutoStore));
    QVERIFY(manager()->autoStoreRunning());
    QVERIFY(manager()->m_StatusScan);
    QCOMPARE(frame->stationText(), QStringLiteral("Scanning")); // shown on the player
    // The preset list closes once the auto-store has begun.
    QVERIFY(testsupport::waitFor([] { return presetList() == nullptr; }));

    QVERIFY(testsupport::waitFor([] { return !manager()->autoStoreRunning(); }, 60000));
    QVERIFY(!manager()->m_StatusScan);
    // The four stations without RDS names, 89700, 94300, 98800 and 104500, get empty names.
    const QList<int> kHz{88100, 89700, 91500, 94300, 95000, 98800, 101300, 104500, 107500};
    const QStringList names{"NEWS 88", "", "JAZZ 91", "", "CITY FM", "", "CLASSIC", "", "ROCK"};
    // The three starting bands plus the new one, which is at index 3.
    QCOMPARE(store()->bandCount(), 4);
    QCOMPARE(store()->band(3)->name, QStringLiteral("Auto 2"));
    QCOMPARE(presetsOf(store()->band(3)).kHz, kHz);
    QCOMPARE(presetsOf(store()->band(3)).names, names);
    // It plays the new band's first station.
    QCOMPARE(int(store()->currentBandIndex), 3);
    QCOMPARE(tuner().frequency(), 88100);
    QCOMPARE(presetsOf(store()->band(0)).kHz, QList<int>{99000});
    // The band count is already in the settings file before `endRadio()` runs.
    QVERIFY(settingsText().contains("TotalBand=4"));

    // After a restart: the band and its presets are read back.
    endRadio();
    QVERIFY(startRadio());
    QCOMPARE(store()->bandCount(), 4);
    QCOMPARE(store()->band(3)->name, QStringLiteral("Auto 2"));
    QCOMPARE(presetsOf(store()->band(3)).kHz, kHz);
    QCOMPARE(presetsOf(store()->band(3)).names, names);
    QCOMPARE(presetsOf(store()->band(0)).names, QStringList{"Mine"});
}

void TestAutoStore::centreKeyHalfWayKeepsWhatWasFound_data()
{
    // Chooses where the run is stopped: during the scan, or while stations are being named.
    QTest::addColumn<bool>("whileNaming");
    QTest::addColumn<QList<int>>("kHz");
    QTest::addColumn<QStringList>("names");
    // Stopped in the scan: what it met up to 91.5 MHz, not listened to.
    QTest::newRow("while scanning") << false << QList<int>{87600, 88100, 89700, 91500}
                                    << QStringList{"", "", "", ""};
    // Stopped on the third station named: all nine, the first one named.
    QTest::newRow("while naming") << true << QList<int>{88100, 89700,  91500,  94300, 95000,
                                                        98800, 101300, 104500, 107500}
                                  << QStringList{"NEWS 88", "", "?", "", "", "", "", "", ""};
}

void TestAutoStore::centreKeyHalfWayKeepsWhatWasFound()
{
    QFETCH(bool, whileNaming);
    QFETCH(QList<int>, kHz);
    QFETCH(QStringList, names);
    setUpStations();
    FMRADIO_UI_MainFrame* frame = startRadio();
    QVERIFY(frame);
    // The band submenu, built before the band is added.
    QVERIFY(openOptions(frame));
    QVERIFY(choose(frame->optionsMenuWidget(), FMRADIO_UI_MainFrame::ItemBands));
    VxOptionsMenu* bands = frame->bandMenuWidget();
    QVERIFY(testsupport::waitFor([&] { return bands && bands->isVisible(); }, 2000));
    // Three bands before the auto-store adds one.
    QCOMPARE(bands->count(), 3);
    // Makes band 0 the current band; its check must later have moved to the new band.
    QVERIFY(choose(bands, 0));

    QVERIFY(openOptions(frame));
    QVERIFY(choose(frame->optionsMenuWidget(), FMRADIO_UI_MainFrame::ItemAutoStore));
    QVERIFY(manager()->autoStoreRunning());
    if (whileNaming) {
        // Waits for 88100's name, then for the tuner to reach 91500, the third station it names.
        QVERIFY(testsupport::waitFor(
            [] { return RdsReception::instance().nameAt(88100) == QLatin1String("NEWS 88"); }, 30000));
        QVERIFY(testsupport::waitFor([] { return tuner().frequency() == 91500; }, 10000));
    } else {
        QVERIFY(testsupport::waitFor([] { return store()->currentBand->lastfreq >= 91500; }, 30000));
        // Exactly 91500, so the key arrives before the scan has gone past the fourth station
        // found.
        QCOMPARE(store()->currentBand->lastfreq, 91500);
    }
    // Return is the centre key here; the auto-store stops at once, as the next lines check.
    QTest::keyClick(frame, Qt::Key_Return);
    QVERIFY(!manager()->autoStoreRunning());
    QVERIFY(!manager()->m_StatusScan);
    QVERIFY(frame->controlsEnabled());
    QCOMPARE(store()->bandCount(), 4);
    // No user band is called "Auto" in this test, so the name takes no number.
    QCOMPARE(store()->band(3)->name, QStringLiteral("Auto"));
    const Stored stored = presetsOf(store()->band(3));
    QCOMPARE(stored.kHz, kHz);
    QCOMPARE(stored.names.size(), names.size());
    for (int i = 0; i < names.size(); ++i) {
        if (names.at(i) != QLatin1String("?")) // the one heard at the stop may or may not have come
            QCOMPARE(stored.names.at(i), names.at(i));
    }
    // The first stored station is played: 87600 when stopped in the scan, 88100 when stopped while
    // naming.
    QCOMPARE(tuner().frequency(), kHz.first());
    QVERIFY(!tuner().isSearching());

    // The submenu now offers the new band, checked as the current one.
    QVERIFY(openOptions(frame));
    QVERIFY(choose(frame->optionsMenuWidget(), FMRADIO_UI_MainFrame::ItemBands));
    QVERIFY(testsupport::waitFor([&] { return bands->isVisible(); }, 2000));
    // The submenu is rebuilt, now with four entries.
    QCOMPARE(bands->count(), 4);
    QCOMPARE(bands->text(3), QStringLiteral("Auto"));
    QVERIFY(bands->isItemChecked(3));
    QVERIFY(!bands->isItemChecked(0));
}

void TestAutoStore::backHalfWayQuitsStoringNothing()
{
    setUpStations();
    FMRADIO_UI_MainFrame* frame = startRadio();
    QVERIFY(frame);
    QVERIFY(addPreset(0, 4, 99000));
    QString why;
    QVERIFY(manager()->startAutoStore(&why));
    // The scan has reached 94300 when Back is pressed.
    QVERIFY(testsupport::waitFor([] { return store()->currentBand->lastfreq >= 94300; }, 30000));
    QTest::keyClick(frame, Qt::Key_Escape); // Back quits the radio
    QVERIFY(manager()->hasQuit());
    // Nothing of the unfinished run, not even a band count, is in the settings file after
    // quitting.
    QVERIFY(!settingsText().contains("TotalBand"));
    endRadio();
    QVERIFY(startRadio());
    // Still the three starting bands after the restart, and the user's preset at 99000 in band 0.
    QCOMPARE(store()->bandCount(), 3);
    QCOMPARE(presetsOf(store()->band(0)).kHz, QList<int>{99000});
}

void TestAutoStore::refusedWhileTheRadioCannotScan()
{
    setUpStations();
    QVERIFY(startRadio());
    QString why;
    // A manual scan is running, so the auto-store is refused with a reason that mentions the scan.
    manager()->startScan();
    QVERIFY(!manager()->startAutoStore(&why));
    QVERIFY2(why.contains(QLatin1String("scan")), qPrintable(why));
    manager()->stopSearch();
    QVERIFY(manager()->startAutoStore(&why));
    QVERIFY(!manager()->startAutoStore(&why)); // one at a time
    QVERIFY2(why.contains(QLatin1String("runs already")), qPrintable(why));
    // The auto-store that was allowed has only just started, so no band has been added yet.
    QCOMPARE(store()->bandCount(), 3);
}

QTEST_MAIN(TestAutoStore)
#include "tst_autostore.moc"
