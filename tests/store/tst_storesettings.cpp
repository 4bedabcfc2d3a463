// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tuner/simulated/simulatedtuner.h"
#include "store/fmradio_datamanager.h"
#include "tests/common/testsupport.h"
#include "tests/store/storefixture.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace storefixture;

class TstStoreSettings : public QObject
{
    Q_OBJECT

private slots:
    void init() { resetAll(); }
    void cleanupTestCase() { resetAll(); }
    void settingsCutsAndClamps_data();
    void settingsCutsAndClamps();
    void channelSpacingFlag_data();
    void channelSpacingFlag();
    void onlyBandAndVolumeAreWrittenBack();
};

void TstStoreSettings::settingsCutsAndClamps_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("bands");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("volume");
    QTest::addColumn<bool>("deemphasis");
    QTest::addColumn<int>("stopLevel");
    QTest::addColumn<QList<uint>>("limits");
    // Flags are checked in this order against the store fields listed in got below.
    QTest::addColumn<QList<bool>>("flags"); // ByLoudSpeaker, HCC, SNC, Softmute, DefaultInjection, ForceMono

    const QList<uint> dl{87500, 108000};
    const QList<bool> df{false, true, true, true, false, false};
    // Defaults: three bands, band 0, volume 5, 50 µs-style flag false, stop level 25, limits 87500
    // to 108000.
    QTest::newRow("no file: defaults") << QByteArray() << 3 << 0 << 5 << false << 25 << dl << df;
    // Band counts below two come out as two: 0, 1, and 65537 (1 after cutting to 16 bits) all give
    // 2.
    QTest::newRow("TotalBand 0") << QByteArray("[FLEX]\nTotalBand=0\n") << 2 << 0 << 5 << false << 25 << dl
                                 << df;
    QTest::newRow("TotalBand 1, index 1")
        << QByteArray("[FLEX]\nTotalBand=1\n[SETTINGS]\nCurrentBandIndex=1\n") << 2 << 1 << 5 << false << 25
        << dl << df;
    QTest::newRow("TotalBand 5, index 4")
        << QByteArray("[FLEX]\nTotalBand=5\n[SETTINGS]\nCurrentBandIndex=4\n") << 5 << 4 << 5 << false << 25
        << dl << df;
    QTest::newRow("TotalBand cut to 16 bits")
        << QByteArray("[FLEX]\nTotalBand=65537\n") << 2 << 0 << 5 << false << 25 << dl << df;
    // An index equal to or past the band count, or negative, falls back to band 0.
    QTest::newRow("index equal to TotalBand")
        << QByteArray("[SETTINGS]\nCurrentBandIndex=3\n") << 3 << 0 << 5 << false << 25 << dl << df;
    // Volume -1 and 9 both come out as 7 and 0 stays 0.
    QTest::newRow("index -1, volume -1") << QByteArray("[SETTINGS]\nCurrentBandIndex=-1\nVolume=-1\n") << 3
                                         << 0 << 7 << false << 25 << dl << df;
    QTest::newRow("volume 9") << QByteArray("[SETTINGS]\nVolume=9\n") << 3 << 0 << 7 << false << 25 << dl
                              << df;
    QTest::newRow("volume 0") << QByteArray("[SETTINGS]\nVolume=0\n") << 3 << 0 << 0 << false << 25 << dl
                              << df;
    // Only Deemphasis=75 turns the flag on; 50 leaves it off.
    QTest::newRow("deemphasis 75") << QByteArray("[FLEX]\nDeemphasis=75\n") << 3 << 0 << 5 << true << 25 << dl
                                   << df;
    QTest::newRow("deemphasis 50") << QByteArray("[FLEX]\nDeemphasis=50\n") << 3 << 0 << 5 << false << 25
                                   << dl << df;
    // 70000 cut to 16 bits is 70000 - 65536 = 4464; -5 is kept as a negative level.
    QTest::newRow("level cut to 16 bits")
        << QByteArray("[FLEX]\nSearchStopLevel=70000\n") << 3 << 0 << 5 << false << 4464 << dl << df;
    QTest::newRow("negative level") << QByteArray("[FLEX]\nSearchStopLevel=-5\n") << 3 << 0 << 5 << false
                                    << -5 << dl << df;
    // Flags accept true/false in any case and 1/0; the limits are taken as given.
    QTest::newRow("limits and flags")
        << QByteArray("[FLEX]\nBandLimitLow=76000\nBandLimitHigh=90000\nHCC=false\nSNC=0\nSoftmute=FALSE\n"
                      "DefaultInjection=true\n[SETTINGS]\nByLoudSpeaker=1\nForceMono=true\n")
        << 3 << 0 << 5 << false << 25 << QList<uint>{76000, 90000}
        << QList<bool>{true, false, false, false, true, true};
    // Values that do not parse keep their defaults, as does ByLoudSpeaker=2.
    QTest::newRow("malformed values") << QByteArray("[FLEX]\nTotalBand=many\nBandLimitLow=87.5\nHCC="
                                                    "perhaps\n[SETTINGS]\nVolume=\nByLoudSpeaker=2\n")
                                      << 3 << 0 << 5 << false << 25 << dl << df;

    QByteArray binary(2048, '\0');
    // Seed 3 gives the same 2048 bytes every run; none of them may change a default.
    QRandomGenerator gen(3);
    for (char& c : binary)
        c = char(gen.bounded(256));
    QTest::newRow("binary bytes") << binary << 3 << 0 << 5 << false << 25 << dl << df;
}

void TstStoreSettings::settingsCutsAndClamps()
{
    QFETCH(QByteArray, file);
    QFETCH(int, bands);
    QFETCH(int, current);
    QFETCH(int, volume);
    QFETCH(bool, deemphasis);
    QFETCH(int, stopLevel);
    QFETCH(QList<uint>, limits);
    QFETCH(QList<bool>, flags);
    // A null file means no settings file is written, giving the defaults row.
    if (!file.isNull())
        QVERIFY(writeSettings(file));

    FMRADIO_DataManager* store = loadStore();
    QVERIFY(store->databaseReady);
    QCOMPARE(int(store->totalBand), bands);
    int listed = 0;
    // The iterator must yield the same band pointers as band(i), in index order, and exactly bands
    // of them.
    std::unique_ptr<FMRADIO_BandIterator> it(store->bandIterator());
    for (; !it->atEnd(); it->next())
        QCOMPARE(it->current(), store->band(listed++));
    QCOMPARE(listed, bands);
    QCOMPARE(int(store->currentBandIndex), current);
    QCOMPARE(store->currentBand, store->band(current));
    QCOMPARE(int(store->volume), volume);
    QCOMPARE(store->deemphasisFlag, deemphasis);
    QCOMPARE(int(store->searchStopLevel), stopLevel);
    // 20 in every case: no row of the data sets it.
    QCOMPARE(int(store->searchValidLevel), 20);
    QCOMPARE(store->bandLimitLow, limits[0]);
    QCOMPARE(store->bandLimitHigh, limits[1]);
    const QList<bool> got{store->byLoudSpeaker,    store->hcc,      store->snc, store->softmute,
                          store->defaultInjection, store->forceMono};
    QCOMPARE(got, flags);
    // Every load starts unmuted.
    QCOMPARE(store->muted, false);
}

void TstStoreSettings::channelSpacingFlag_data()
{
    QTest::addColumn<QByteArray>("setup");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<QString>("shown"); // 88050 kHz at 50 kHz spacing, 88100 kHz at 100

    // Only 264=true selects 50 kHz; false, a missing file and a value like "on" all give 100 kHz.
    QTest::newRow("flag set") << QByteArray("[FLEX]\n264=true\n") << 50 << QStringLiteral("88.05");
    QTest::newRow("flag clear") << QByteArray("[FLEX]\n264=false\n") << 100 << QStringLiteral("88.1");
    QTest::newRow("no setup file") << QByteArray() << 100 << QStringLiteral("88.1");
    QTest::newRow("unreadable flag") << QByteArray("[FLEX]\n264=on\n") << 100 << QStringLiteral("88.1");
}

void TstStoreSettings::channelSpacingFlag()
{
    QFETCH(QByteArray, setup);
    QFETCH(int, spacing);
    QFETCH(QString, shown);
    if (!setup.isNull())
        QVERIFY(testsupport::writeConfigFile(QStringLiteral("setup.cfg"), setup));
    // Clearing earlier calls makes the check below see only what this load sent to the tuner.
    SimulatedTuner::instance().clearCalls();

    FMRADIO_DataManager* store = loadStore();
    QCOMPARE(store->channelSpacing, spacing);
    QCOMPARE(store->formatFrequency(spacing == 50 ? 88050 : 88100), shown);
    // At 50 kHz spacing frequencies show two decimals, at 100 kHz one.
    QCOMPARE(store->formatFrequency(87500), spacing == 50 ? QStringLiteral("87.50") : QStringLiteral("87.5"));
    QVERIFY(SimulatedTuner::instance().calls().contains(QStringLiteral("radio_set_space(%1)").arg(spacing)));
}

void TstStoreSettings::onlyBandAndVolumeAreWrittenBack()
{
    QVERIFY(writeSettings(
        "[FLEX]\nTotalBand=4\nHCC=false\nList=a, b\n[SETTINGS]\nByLoudSpeaker=false\nVolume=2\n"));
    FMRADIO_DataManager* store = loadStore();
    // Changed in memory only; the reload below shows these are not written back.
    store->byLoudSpeaker = true;
    store->muted = true;
    QVERIFY(store->setCurrentBand(3));
    QVERIFY(store->setVolume(6));
    quitStore();

    store = loadStore();
    QCOMPARE(int(store->currentBandIndex), 3);
    QCOMPARE(int(store->volume), 6);
    QCOMPARE(store->byLoudSpeaker, false);
    QCOMPARE(store->muted, false);
    QCOMPARE(store->hcc, false);
    // The unrelated key keeps its text in the file after the store writes CurrentBandIndex and
    // Volume.
    QVERIFY(fileBytes(settingsPath()).contains("List=a, b"));
}

QTEST_GUILESS_MAIN(TstStoreSettings)
#include "tst_storesettings.moc"
