// SPDX-License-Identifier: GPL-3.0-or-later
// Following the programme to its alternative frequencies on the simulated
// tuner: transmitters of one PI that list each other, levels changed as on
// a journey, the radio manager doing the moves.
#include "platform/tuner/radio.h"
#include "platform/tuner/simulated/simulatedtuner.h"
#include "radio/altfrequencyfollower.h"
#include "radio/fmradio_ui_manager.h"
#include "rds/rdsreception.h"
#include "store/fmradio_band.h"
#include "store/fmradio_datamanager.h"
#include "tests/radio/radiofixture.h"

#include <QtTest>

using namespace radiofixture;

namespace {

constexpr int Home = 96700;            // the programme, on the preset
constexpr int Other = 99100;           // the same programme on another transmitter
constexpr int Rock = 101500;           // another programme
constexpr quint16 CityPi = 0xd5a1;     // a regional programme (area 5)
constexpr quint16 CityWestPi = 0xd7a1; // its variant for another region
constexpr quint16 RockPi = 0xd4b2;

// Short times, so a weak spell is checked within a fraction of a second.
AltFrequencyFollower::Timing quick()
{
    AltFrequencyFollower::Timing t;
    t.watchMs = 40;
    t.weakMs = 120;
    t.checkMs = 500;
    t.firstPauseMs = 400;
    t.longestPauseMs = 1600;
    return t;
}

int checksOf(int kHz)
{
    return int(SimulatedTuner::instance().calls().count(QStringLiteral("radio_preset(%1,1)").arg(kHz)));
}

} // namespace

class TestAltFrequencies : public QObject
{
    Q_OBJECT

private slots:
    void init() { resetAll(); }
    void cleanupTestCase() { resetAll(); }

    void follows_data();
    void follows();
    void regionalVariants_data();
    void regionalVariants();
    void theUsersTuningWins();
};

void TestAltFrequencies::follows_data()
{
    QTest::addColumn<int>("otherLevel");
    QTest::addColumn<bool>("listsRock"); // the home station's list names the other programme
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("endsOn");
    QTest::addColumn<int>("otherPi");
    QTest::addColumn<bool>("regional"); // regional variants count as the programme

    QTest::newRow("the other transmitter clearly stronger")
        << 70 << false << true << Other << int(CityPi) << false;
    QTest::newRow("the other transmitter hardly better: stays")
        << 18 << false << true << Home << int(CityPi) << false;
    QTest::newRow("another programme, strongest, listed: never taken")
        << 18 << true << true << Home << int(CityPi) << false;
    QTest::newRow("the setting off: no checks") << 70 << false << false << Home << int(CityPi) << false;
    QTest::newRow("a regional variant, stronger: not the programme")
        << 70 << false << true << Home << int(CityWestPi) << false;
    QTest::newRow("a regional variant, stronger, variants followed")
        << 70 << false << true << Other << int(CityWestPi) << true;
}

void TestAltFrequencies::regionalVariants_data()
{
    QTest::addColumn<int>("pi");
    QTest::addColumn<int>("homePi");
    QTest::addColumn<bool>("followed");
    QTest::addColumn<bool>("sameProgramme");
    QTest::newRow("same PI") << 0xd5a1 << 0xd5a1 << false << true;
    QTest::newRow("another region, not followed") << 0xd7a1 << 0xd5a1 << false << false;
    QTest::newRow("another region, followed") << 0xd7a1 << 0xd5a1 << true << true;
    QTest::newRow("regional and national are not variants") << 0xd2a1 << 0xd5a1 << true << false;
    QTest::newRow("local and regional are not variants") << 0xd0a1 << 0xd5a1 << true << false;
    QTest::newRow("another country") << 0xa7a1 << 0xd5a1 << true << false;
    QTest::newRow("another programme reference") << 0xd7a2 << 0xd5a1 << true << false;
}

void TestAltFrequencies::regionalVariants()
{
    QFETCH(int, pi);
    QFETCH(int, homePi);
    QFETCH(bool, followed);
    QFETCH(bool, sameProgramme);
    QCOMPARE(AltFrequencyFollower::sameProgramme(pi, homePi, followed), sameProgramme);
}

void TestAltFrequencies::follows()
{
    QFETCH(int, otherLevel);
    QFETCH(bool, listsRock);
    QFETCH(bool, enabled);
    QFETCH(int, endsOn);
    QFETCH(int, otherPi);
    QFETCH(bool, regional);

    SimulatedTuner& tuner = SimulatedTuner::instance();
    tuner.setStations({{Home, 80}, {Other, otherLevel}, {Rock, 95}});
    tuner.setStationRds(Home, "CITY FM", QByteArray(), CityPi);
    tuner.setStationRds(Other, "CITY FM", QByteArray(), quint16(otherPi));
    tuner.setStationRds(Rock, "ROCK", QByteArray(), RockPi);
    if (listsRock)
        tuner.setStationAf(Home, {Other, Rock});
    else if (otherPi != CityPi)
        tuner.setStationAf(Home, {Other}); // its variant, as a station lists it
    FMRADIO_UI_Manager* manager = startRadio(false);
    QVERIFY(manager);
    FMRADIO_DataManager* store = FMRADIO_DataManager::instance();
    QString name = QStringLiteral("City");
    QVERIFY(store->storePreset(2, Home, name, -1));
    QVERIFY(store->selectPreset(2, -1));
    radio_preset(Home, 0);
    manager->setAltFrequencies(enabled);
    AltFrequencyFollower* follower = manager->altFrequencyFollower();
    follower->setTiming(quick());
    follower->setRegionalVariants(regional);
    // The list is known once it came twice.
    QTRY_VERIFY_WITH_TIMEOUT(RdsReception::instance().station().afValid, 5000);

    // Driving away from the home transmitter.
    tuner.setStations({{Home, 8}, {Other, otherLevel}, {Rock, 95}});
    if (endsOn == Other) {
        QTRY_COMPARE_WITH_TIMEOUT(follower->moves(), 1, 5000);
        QCOMPARE(tuner.frequency(), Other);
        QCOMPARE(int(store->currentBand->lastfreq), Other);
        // The preset stays lit and keeps its own frequency.
        QVERIFY(store->currentBand->current());
        QCOMPARE(store->currentBand->current()->freq, Home);
        QVERIFY(!tuner.isMuted());
        // Strong where it is now: it stays.
        QTest::qWait(600);
        QCOMPARE(tuner.frequency(), Other);
        QCOMPARE(follower->moves(), 1);
        return;
    }
    if (!enabled) {
        QTest::qWait(800);
        QCOMPARE(checksOf(Other), 0);
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(checksOf(Other) >= 1, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!follower->checking(), 3000);
        // Back on its station, as loud as before.
        QCOMPARE(tuner.frequency(), Home);
        QVERIFY(!tuner.isMuted());
        // Looking again later, and later still: not at every watch.
        QTest::qWait(700);
        QVERIFY2(checksOf(Other) <= 3, qPrintable(QString::number(checksOf(Other))));
        QTRY_VERIFY_WITH_TIMEOUT(!follower->checking(), 3000);
    }
    QCOMPARE(follower->moves(), 0);
    QCOMPARE(tuner.frequency(), Home);
    QCOMPARE(int(store->currentBand->lastfreq), Home);
}

void TestAltFrequencies::theUsersTuningWins()
{
    SimulatedTuner& tuner = SimulatedTuner::instance();
    tuner.setStations({{Home, 80}, {Other, 70}});
    tuner.setStationRds(Home, "CITY FM", QByteArray(), CityPi);
    // The other transmitter sends no RDS: a check waits there its longest.
    FMRADIO_UI_Manager* manager = startRadio(false);
    QVERIFY(manager);
    FMRADIO_DataManager* store = FMRADIO_DataManager::instance();
    QVERIFY(store->setFrequency(Home));
    radio_preset(Home, 0);
    tuner.setStationAf(Home, {Other});
    AltFrequencyFollower* follower = manager->altFrequencyFollower();
    AltFrequencyFollower::Timing t = quick();
    t.checkMs = 3000;
    follower->setTiming(t);
    QTRY_VERIFY_WITH_TIMEOUT(RdsReception::instance().station().afValid, 5000);

    tuner.setStations({{Home, 8}, {Other, 70}});
    QTRY_VERIFY_WITH_TIMEOUT(follower->checking(), 5000);
    QCOMPARE(tuner.frequency(), Other);
    // The user steps up meanwhile: the radio goes where the user said.
    manager->stepFrequency(true);
    QVERIFY(!follower->checking());
    QCOMPARE(tuner.frequency(), Home + 100);
    QVERIFY(!tuner.isMuted());
    QTest::qWait(300);
    QCOMPARE(tuner.frequency(), Home + 100);
    QCOMPARE(follower->moves(), 0);
}

QTEST_MAIN(TestAltFrequencies)
#include "tst_altfrequencies.moc"
