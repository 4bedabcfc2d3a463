// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/fmradio_datamanager.h"
#include "tests/common/testsupport.h"
#include "tests/store/storefixture.h"

#include <QtTest>

using namespace storefixture;

namespace {

// Channel of each preset in the band's presets order, used to check sorting and position.
QList<int> channels(const FMRADIO_Band* band)
{
    QList<int> result;
    for (const auto& p : band->presets)
        result << p->channel;
    return result;
}

// One row per stored preset, ordered by channel, with columns channel, freq, name as text.
QList<QStringList> presetRows()
{
    return rows("SELECT channel, freq, name FROM fmradio_table_4 ORDER BY channel");
}

} // namespace

// Each test starts from a loaded store with three bands, and presets stored
// through the store in the slots given to withPresets().
class TstStoreOps : public QObject
{
    Q_OBJECT

private:
    // Set by init() from loadStore(); fiftyKHzRaster replaces it after reloading with a different
    // setup file.
    FMRADIO_DataManager* store = nullptr;
    void withPresets(int bandIndex, const QList<int>& slotList);

private slots:
    void init();
    void cleanupTestCase() { resetAll(); }
    void storeIntoEmptySlotBetweenTwo();
    void overwriteKeepsUidAndPosition_data();
    void overwriteKeepsUidAndPosition();
    void renamePreset_data();
    void renamePreset();
    void storeRejectsBadArguments();
    void clearPresetMovesCurrent_data();
    void clearPresetMovesCurrent();
    void clearAllDeletesFirstToLastChannel();
    void renameBand();
    void nextFrequencyWraps_data();
    void nextFrequencyWraps();
    void setFrequency_data();
    void setFrequency();
    void stepPreset();
    void selectPreset();
    void setCurrentBandAndVolume();
    void minusOneIsTheCurrentBand();
    void fiftyKHzRaster_data();
    void fiftyKHzRaster();
};

// TotalBand 4 gives bands 0 to 3, so index 4 is the first out-of-range band in these tests.
void TstStoreOps::init()
{
    resetAll();
    QVERIFY(writeSettings("[FLEX]\nTotalBand=4\n"));
    store = loadStore();
    QVERIFY(store->databaseReady);
}

// Frequency is 90000 + band * 1000 + slot * 100, e.g. band 1 slot 3 gives 91300 on channel 13;
// names are left null and are stored empty.
void TstStoreOps::withPresets(int bandIndex, const QList<int>& slotList)
{
    for (int slot : slotList) {
        QString name;
        QVERIFY(store->storePreset(slot, 90000 + bandIndex * 1000 + slot * 100, name, bandIndex));
    }
}

void TstStoreOps::storeIntoEmptySlotBetweenTwo()
{
    // Slots 1 and 7 exist, so storing slot 4 must insert between them at list position 1 and make
    // it current.
    withPresets(0, {1, 7});
    QString name = QStringLiteral("ignored");
    QVERIFY(store->storePreset(4, 95000, name, 0));
    FMRADIO_Band* band = store->band(0);
    QCOMPARE(channels(band), (QList<int>{1, 4, 7}));
    QCOMPARE(int(band->presetCount), 3);
    QCOMPARE(int(band->currentPreset), 1);
    QCOMPARE(band->lastfreq, 95000);
    QVERIFY(band->presets[1]->name.isEmpty());
    // The name passed for a new preset is not used; an empty, non-null string comes back in its
    // place.
    QVERIFY(name.isEmpty() && !name.isNull());
    QCOMPARE(store->findPreset(4, 0), band->presets[1].get());
    QCOMPARE(presetRows(), (QList<QStringList>{{"1", "90100", ""}, {"4", "95000", ""}, {"7", "90700", ""}}));
    // The preset in memory carries the UID of its new row.
    QCOMPARE(rows("SELECT UID FROM fmradio_table_4 WHERE channel = 4")[0][0],
             QString::number(band->presets[1]->UID));
}

void TstStoreOps::overwriteKeepsUidAndPosition_data()
{
    QTest::addColumn<int>("kHz");
    QTest::addColumn<QString>("name");

    // The name belongs to the station: stored again it stays, another
    // station stored over it comes without a name.
    QTest::newRow("same station keeps its name") << 91300 << QStringLiteral("Rock");
    QTest::newRow("another station has none") << 104000 << QString();
}

void TstStoreOps::overwriteKeepsUidAndPosition()
{
    QFETCH(int, kHz);
    QFETCH(QString, name);
    // Slots 0, 3 and 8 of band 1 are channels 10, 13 and 18; slot 3 is at position 1 with 91300.
    withPresets(1, {0, 3, 8});
    QString rock = QStringLiteral("Rock");
    QVERIFY(store->storePreset(3, 0, rock, 1));
    FMRADIO_Band* band = store->band(1);
    QCOMPARE(band->presets[1]->freq, 91300);
    // Tuning to kHz first clears the current preset, so the overwrite must set it back to position
    // 1.
    QVERIFY(store->setFrequency(quint32(kHz)));
    const qint32 uid = band->presets[1]->UID;

    QString none;
    // Storing a frequency into an occupied slot updates that preset in place with the same UID and
    // position; the name comes back through the argument.
    QVERIFY(store->storePreset(3, kHz, none, 1));
    QCOMPARE(none, name); // the name stored comes back
    QCOMPARE(channels(band), (QList<int>{10, 13, 18}));
    QCOMPARE(band->presets[1]->UID, uid);
    QCOMPARE(band->presets[1]->name, name);
    QCOMPARE(band->presets[1]->freq, kHz);
    QCOMPARE(int(band->currentPreset), 1);
    QCOMPARE(band->lastfreq, kHz);
    QCOMPARE(rows("SELECT UID, freq, name FROM fmradio_table_4 WHERE channel = 13"),
             (QList<QStringList>{{QString::number(uid), QString::number(kHz), name}}));
}

void TstStoreOps::renamePreset_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");

    // A null text leaves the name alone, an empty text clears it, other text replaces it exactly.
    QTest::newRow("null keeps the name") << QString() << QStringLiteral("Old");
    QTest::newRow("empty clears it") << QStringLiteral("") << QString();
    QTest::newRow("new text") << QStringLiteral("O'Neil \"Jazz\" \\ 🎷")
                              << QStringLiteral("O'Neil \"Jazz\" \\ 🎷");
}

void TstStoreOps::renamePreset()
{
    QFETCH(QString, text);
    QFETCH(QString, result);
    // Band 2 slot 5 is channel 25 with 92500.
    withPresets(2, {2, 5});
    QString old = QStringLiteral("Old");
    QVERIFY(store->storePreset(5, 0, old, 2));
    QVERIFY(store->setCurrentBand(2));
    QVERIFY(store->setFrequency(100500)); // no current preset, another frequency
    FMRADIO_Band* band = store->band(2);

    // Frequency 0 on an occupied slot only renames: frequency, tuned lastfreq and current preset
    // stay as they were.
    QVERIFY(store->storePreset(5, 0, text, 2));
    QCOMPARE(band->presets[1]->name, result);
    QCOMPARE(text, result);
    QCOMPARE(band->presets[1]->freq, 92500);
    QCOMPARE(band->lastfreq, 100500);
    QCOMPARE(int(band->currentPreset), int(NO_PRESET));
    QCOMPARE(rows("SELECT name, freq FROM fmradio_table_4 WHERE channel = 25"),
             (QList<QStringList>{{result, "92500"}}));
}

void TstStoreOps::storeRejectsBadArguments()
{
    withPresets(0, {0});
    QString name;
    // Slots run 0 to 8; band 4 does not exist here; a new slot needs a frequency; negative
    // frequencies are refused.
    QVERIFY(!store->storePreset(-1, 95000, name, 0));
    QVERIFY(!store->storePreset(9, 95000, name, 0)); // would be a channel of the next band
    QVERIFY(!store->storePreset(3, 95000, name, 4));
    QVERIFY(!store->storePreset(3, 0, name, 0)); // no frequency for a new preset
    QVERIFY(!store->storePreset(0, -5, name, 0));
    // None of the refused calls left a row or a preset behind.
    QCOMPARE(presetRows(), (QList<QStringList>{{"0", "90000", ""}}));
    QCOMPARE(int(store->band(0)->presetCount), 1);
}

void TstStoreOps::clearPresetMovesCurrent_data()
{
    QTest::addColumn<int>("current"); // slot made current first; -1 for none
    QTest::addColumn<int>("cleared");
    QTest::addColumn<int>("after");

    // Band 3 has slots 2, 5 and 8 at positions 0, 1 and 2 with slot 5 current; clearing slot 2
    // shifts it to 0, clearing slot 5 leaves none, clearing slot 8 keeps 1.
    QTest::newRow("before the current") << 5 << 2 << 0;
    QTest::newRow("the current") << 5 << 5 << int(NO_PRESET);
    QTest::newRow("after the current") << 5 << 8 << 1;
    QTest::newRow("none current") << -1 << 2 << int(NO_PRESET);
}

void TstStoreOps::clearPresetMovesCurrent()
{
    QFETCH(int, current);
    QFETCH(int, cleared);
    QFETCH(int, after);
    withPresets(3, {2, 5, 8});
    if (current >= 0)
        QVERIFY(store->selectPreset(current, 3));
    else
        QVERIFY(store->setCurrentBand(3) && store->setFrequency(95000));

    // Band -1 is the current band, which is band 3 after either setup path; the slot's channel is
    // 30 + slot.
    QVERIFY(store->clearPreset(cleared, -1));
    FMRADIO_Band* band = store->band(3);
    QCOMPARE(int(band->currentPreset), after);
    QCOMPARE(int(band->presetCount), 2);
    QVERIFY(!channels(band).contains(30 + cleared));
    const QByteArray gone =
        "SELECT count(*) FROM fmradio_table_4 WHERE channel = " + QByteArray::number(30 + cleared);
    QCOMPARE(rows(gone.constData())[0][0], QStringLiteral("0"));
    QCOMPARE(presetRows().size(), 2);
    // The slot is empty now, so a second clear reports failure.
    QVERIFY(!store->clearPreset(cleared, 3)); // already gone
}

void TstStoreOps::clearAllDeletesFirstToLastChannel()
{
    // Band 2 holds channels 21, 24 and 28; channel 18 of band 1 and 30 of band 3 sit on both sides
    // of it.
    withPresets(1, {8});
    withPresets(2, {1, 4, 8});
    withPresets(3, {0});
    // A row no slot loads (slot 9 of band 2) lies past the last preset: the
    // delete is bound to the first and last preset's channels, not to the
    // band's whole range, so it stays.
    QVERIFY(sql("INSERT INTO fmradio_table_4 (freq, name, channel) VALUES (99900, 'left', 29)"));
    QVERIFY(store->selectPreset(4, 2));
    QVERIFY(store->clearAllPresets(2));
    FMRADIO_Band* band = store->band(2);
    QCOMPARE(int(band->presetCount), 0);
    QVERIFY(band->presets.empty());
    QCOMPARE(int(band->currentPreset), int(NO_PRESET));
    // Only channels 21 to 28 go; 18 and 30 belong to other bands and 29 lies past band 2's last
    // preset.
    QCOMPARE(presetRows(),
             (QList<QStringList>{{"18", "91800", ""}, {"29", "99900", "left"}, {"30", "93000", ""}}));

    QVERIFY(store->clearAllPresets(2)); // an empty band
    QVERIFY(!store->clearAllPresets(-1));
    // Index 4 is past the last of four bands.
    QVERIFY(!store->clearAllPresets(4));
}

void TstStoreOps::renameBand()
{
    bool unique = true;
    // Band 0 already has this name, so the call succeeds but reports not unique and keeps the old
    // name.
    QVERIFY(store->renameBand(QStringLiteral("FM 1"), unique, 1));
    QVERIFY(!unique);
    QCOMPARE(store->band(1)->name, QStringLiteral("FM 2"));

    QVERIFY(store->renameBand(QStringLiteral("fm 1"), unique, 1)); // case matters
    QVERIFY(unique);
    QCOMPARE(store->band(1)->name, QStringLiteral("fm 1"));
    QVERIFY(store->setCurrentBand(3));
    // Band -1 renames the current band, which is band 3 after setCurrentBand.
    QVERIFY(store->renameBand(QStringLiteral("Talk"), unique, -1));
    QVERIFY(unique);
    QCOMPARE(rows("SELECT name FROM FMRADIO_BAND_TABLE_9 ORDER BY UID"),
             (QList<QStringList>{{"FM 1"}, {"fm 1"}, {"FM 3"}, {"Talk"}}));
    QVERIFY(!store->renameBand(QStringLiteral("Nowhere"), unique, 4));
}

void TstStoreOps::nextFrequencyWraps_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("up");
    QTest::addColumn<uint>("next");

    // Steps are 100 kHz and wrap between 87500 and 108000: one step above 107950 passes the top,
    // so it wraps to 87500.
    QTest::newRow("up") << 98000 << true << 98100u;
    QTest::newRow("down") << 98000 << false << 97900u;
    QTest::newRow("up at high limit") << 108000 << true << 87500u;
    QTest::newRow("down at low limit") << 87500 << false << 108000u;
    QTest::newRow("off raster near the top") << 107950 << true << 87500u;
}

void TstStoreOps::nextFrequencyWraps()
{
    QFETCH(int, from);
    QFETCH(bool, up);
    QFETCH(uint, next);
    store->currentBand->lastfreq = from;
    // nextFrequency only computes the next frequency; lastfreq is checked to stay unchanged.
    QCOMPARE(store->nextFrequency(up), quint32(next));
    QCOMPARE(store->currentBand->lastfreq, from);
}

void TstStoreOps::setFrequency_data()
{
    QTest::addColumn<uint>("kHz");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("stored");

    QTest::newRow("on raster") << 98800u << true << 98800;
    // Rounding goes to the nearest 100 kHz and a tie goes to the even multiple: 98750 and 98850
    // both become 98800, 87550 becomes 87600.
    QTest::newRow("half below odd rounds up to even") << 98750u << true << 98800;
    QTest::newRow("half above even rounds down") << 98850u << true << 98800;
    QTest::newRow("87550 to even") << 87550u << true << 87600;
    QTest::newRow("near") << 98830u << true << 98800;
    QTest::newRow("low limit") << 87500u << true << 87500;
    QTest::newRow("below band") << 86000u << false << 0;
    QTest::newRow("above band") << 108001u << false << 0;
}

void TstStoreOps::setFrequency()
{
    QFETCH(uint, kHz);
    QFETCH(bool, ok);
    QFETCH(int, stored);
    // Slot 0 of band 0 at 90000 is current before each call.
    withPresets(0, {0});
    FMRADIO_Band* band = store->band(0);
    QCOMPARE(int(band->currentPreset), 0);
    QCOMPARE(store->setFrequency(kHz), ok);
    QCOMPARE(band->lastfreq, ok ? stored : 90000);
    // A successful tune clears the current preset; a refused one keeps lastfreq 90000 and preset
    // 0.
    QCOMPARE(int(band->currentPreset), ok ? int(NO_PRESET) : 0);
}

void TstStoreOps::stepPreset()
{
    QVERIFY(!store->stepPreset(1)); // no presets
    // Band 0 gets 90100, 90300 and 90600 at positions 0, 1 and 2; tuning to 100000 leaves none
    // current.
    withPresets(0, {1, 3, 6});
    FMRADIO_Band* band = store->band(0);
    QVERIFY(store->setFrequency(100000));

    QVERIFY(!store->stepPreset(0));
    QCOMPARE(store->stepPreset(1), band->presets[1].get());
    QCOMPARE(band->lastfreq, 90300);
    QCOMPARE(store->stepPreset(0), band->presets[1].get());
    QCOMPARE(store->stepPreset(1), band->presets[2].get());
    QCOMPARE(store->stepPreset(1), band->presets[0].get()); // wraps to the first
    QCOMPARE(int(band->currentPreset), 0);

    QVERIFY(store->setFrequency(100000));
    // With none current, a backward step lands on the last preset, 90600.
    QCOMPARE(store->stepPreset(-1), band->presets[2].get()); // none current: the last
    QCOMPARE(band->lastfreq, 90600);
}

void TstStoreOps::selectPreset()
{
    // Band 1 slot 4 holds 91400; tuning to 101000 makes it no longer current.
    withPresets(1, {4});
    QVERIFY(store->setFrequency(101000));

    // An empty band: false, yet it became the current band.
    QVERIFY(!store->selectPreset(0, 2));
    QCOMPARE(int(store->currentBandIndex), 2);
    QCOMPARE(store->currentBand, store->band(2));

    // The slot is empty so the call fails, but band 1 still becomes the current band.
    QVERIFY(!store->selectPreset(3, 1)); // empty slot
    QCOMPARE(store->currentBand, store->band(1));
    QVERIFY(store->selectPreset(4, 1));
    QCOMPARE(store->band(1)->lastfreq, 91400);
    QCOMPARE(int(store->band(1)->currentPreset), 0);

    QVERIFY(!store->selectPreset(0, 4)); // no such band: nothing changes
    QCOMPARE(int(store->currentBandIndex), 1);
}

void TstStoreOps::setCurrentBandAndVolume()
{
    store->band(2)->lastfreq = 99000;
    QVERIFY(store->setCurrentBand(2));
    QCOMPARE(store->currentBand, store->band(2));
    QCOMPARE(store->currentBand->lastfreq, 99000);
    QVERIFY(!store->setCurrentBand(4));
    QCOMPARE(int(store->currentBandIndex), 2);
    QCOMPARE(store->band(-1), store->band(2));
    QVERIFY(!store->band(4));

    // Pairs of requested and kept volume: requests clamp to the range 0 to 7.
    const QList<QPair<int, int>> volumes{{9, 7}, {-1, 0}, {4, 4}, {0, 0}, {7, 7}};
    for (const auto& [level, kept] : volumes) {
        QVERIFY(store->setVolume(level));
        QCOMPARE(int(store->volume), kept);
    }
}

void TstStoreOps::minusOneIsTheCurrentBand()
{
    withPresets(0, {2});
    QVERIFY(store->setCurrentBand(2));
    QString name;
    // Band -1 stores into the current band 2, so slot 2 becomes channel 22 and band 0's channel 2
    // is untouched.
    QVERIFY(store->storePreset(2, 99500, name, -1));
    QCOMPARE(channels(store->band(2)), QList<int>{22});
    QCOMPARE(channels(store->band(0)), QList<int>{2});
    QCOMPARE(rows("SELECT channel, freq, name FROM fmradio_table_4 ORDER BY channel"),
             (QList<QStringList>{{"2", "90200", ""}, {"22", "99500", ""}}));

    QVERIFY(store->setFrequency(88000));
    QVERIFY(store->selectPreset(2, -1));
    QCOMPARE(int(store->currentBandIndex), 2);
    QCOMPARE(store->currentBand->lastfreq, 99500);
    QCOMPARE(store->band(0)->lastfreq, 90200); // the first band is left as it was
    QVERIFY(!store->selectPreset(5, -1));      // empty slot of the current band
    QCOMPARE(int(store->currentBandIndex), 2);
}

void TstStoreOps::fiftyKHzRaster_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("result");

    // At 50 kHz spacing ties again go to the even multiple: 98825 becomes 98800, 98875 becomes
    // 98900.
    QTest::newRow("set, on the raster") << "set" << 98850 << 98850;
    QTest::newRow("set, near") << "set" << 98860 << 98850;
    QTest::newRow("set, halfway to even") << "set" << 98825 << 98800;
    QTest::newRow("set, halfway up to even") << "set" << 98875 << 98900;
    QTest::newRow("next up") << "up" << 98850 << 98900;
    QTest::newRow("next down") << "down" << 98850 << 98800;
    QTest::newRow("next up at the top") << "up" << 108000 << 87500;
    QTest::newRow("next down at the bottom") << "down" << 87500 << 108000;
}

void TstStoreOps::fiftyKHzRaster()
{
    QFETCH(QString, call);
    QFETCH(int, from);
    QFETCH(int, result);
    // The store is quit before the setup file is written so that the reload reads the flag.
    quitStore();
    QVERIFY(testsupport::writeConfigFile("setup.cfg", "[FLEX]\n264=true\n"));
    store = loadStore();
    QCOMPARE(int(store->channelSpacing), 50);
    if (call == "set") {
        QVERIFY(store->setFrequency(quint32(from)));
        QCOMPARE(store->currentBand->lastfreq, result);
    } else {
        store->currentBand->lastfreq = from;
        QCOMPARE(int(store->nextFrequency(call == "up")), result);
    }
}

QTEST_GUILESS_MAIN(TstStoreOps)
#include "tst_storeops.moc"
