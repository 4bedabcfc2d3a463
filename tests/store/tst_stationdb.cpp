// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/toolkit/text/vxtext.h"
#include "store/fmradio_datamanager.h"
#include "tests/store/storefixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QtTest>

using namespace storefixture;

namespace {

// Walks the store's band iterator from the start to atEnd(), so the names come out in iteration
// order; the unique_ptr owns the iterator that bandIterator() returns and deletes it when the
// function returns.
QStringList bandNames(FMRADIO_DataManager* store)
{
    QStringList names;
    std::unique_ptr<FMRADIO_BandIterator> it(store->bandIterator());
    for (; !it->atEnd(); it->next())
        names << it->current()->name;
    return names;
}

// Lists each preset's channel in the band's presets order; tests compare against ascending lists
// to show that presets are kept sorted by channel.
QList<int> channels(const FMRADIO_Band* band)
{
    QList<int> result;
    for (const auto& p : band->presets)
        result << p->channel;
    return result;
}

// rows() yields each column as text, so expected band rows are written as strings such as "87500";
// ordering by UID matches the order in which bands are indexed in memory.
const char* const BandRows =
    "SELECT bandid, currentPreset, lastfreq, name FROM FMRADIO_BAND_TABLE_9 ORDER BY UID";

} // namespace

class TstStationDb : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function, so each test sets up its own settings and database files
    // instead of inheriting those of an earlier test.
    void init() { resetAll(); }
    void cleanupTestCase() { resetAll(); }
    void firstRunCreatesTablesAndBands();
    void newBandsAreNamedInTheUsersLanguage();
    void storedBandRowsAgainstTotalBand_data();
    void storedBandRowsAgainstTotalBand();
    void presetsLoadIntoTheirBandsInChannelOrder();
    void staleCurrentPresetMeansNone_data();
    void staleCurrentPresetMeansNone();
    void quitAndReloadRoundTrip();
    void unusableDatabaseFile_data();
    void unusableDatabaseFile();
    void lockedDatabaseRefusesEditsAndKeepsMemory();
    void failedSaveLeavesSettingsAndRows_data();
    void failedSaveLeavesSettingsAndRows();
};

// With no database file, one load must create both tables, the channel index and the schema
// version, and write one default row per band.
void TstStationDb::firstRunCreatesTablesAndBands()
{
    FMRADIO_DataManager* store = loadStore();
    QVERIFY(store->databaseReady);
    QVERIFY(store->databaseOpen);
    const QList<QStringList> expected{
        {"0", "9", "87500", "FM 1"}, {"1", "9", "87500", "FM 2"}, {"2", "9", "87500", "FM 3"}};
    QCOMPARE(rows(BandRows), expected);
    // The preset table starts empty; presets only appear through storePreset or direct SQL in
    // later tests.
    QCOMPARE(rows("SELECT count(*) FROM fmradio_table_4"), QList<QStringList>{{"0"}});
    QCOMPARE(rows("SELECT tbl_name FROM sqlite_master WHERE type = 'index' AND name = 'fm_index_channel'"),
             QList<QStringList>{{"fmradio_table_4"}});
    // Schema version 1 is stamped on creation; unusableDatabaseFile raises it to 99 and expects
    // the store to refuse the file.
    QCOMPARE(rows("PRAGMA user_version"), QList<QStringList>{{"1"}});
    QCOMPARE(bandNames(store), (QStringList{"FM 1", "FM 2", "FM 3"}));
    // UIDs in memory are the rows' UIDs.
    const QList<QStringList> uids = rows("SELECT UID FROM FMRADIO_BAND_TABLE_9 ORDER BY UID");
    // Band i in memory carries the UID of the i-th row by UID, which is what ties later saves to
    // the right rows.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(QString::number(store->band(i)->UID), uids[i][0]);
}

void TstStationDb::newBandsAreNamedInTheUsersLanguage()
{
    // Translations are active only during the first load, which creates the rows; removing them
    // before the second load shows names are read back from the rows, not translated again.
    QVERIFY(vxInstallTranslations(QLocale(QLocale::German, QLocale::Germany)));
    FMRADIO_DataManager* store = loadStore();
    vxRemoveTranslations();
    QVERIFY(store->databaseReady);
    QCOMPARE(rows("SELECT name FROM FMRADIO_BAND_TABLE_9 ORDER BY UID"),
             (QList<QStringList>{{"UKW 1"}, {"UKW 2"}, {"UKW 3"}}));
    // Stored names stay whatever the language of a later start.
    QCOMPARE(loadStore()->band(2)->name, QStringLiteral("UKW 3"));
}

// stored is the TotalBand used on the first run (how many rows get created); loaded is the band
// list after reloading with TotalBand 3; rowsAfterQuit is the row count after that second run
// quits.
void TstStationDb::storedBandRowsAgainstTotalBand_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QStringList>("loaded");
    QTest::addColumn<int>("rowsAfterQuit");

    QTest::newRow("2 rows, TotalBand 3") << 2 << QStringList{"Jazz 1", "Jazz 2", "FM 3"} << 3;
    QTest::newRow("4 rows, TotalBand 3") << 4 << QStringList{"Jazz 1", "Jazz 2", "Jazz 3"} << 4;
}

void TstStationDb::storedBandRowsAgainstTotalBand()
{
    QFETCH(int, stored);
    QFETCH(QStringList, loaded);
    QFETCH(int, rowsAfterQuit);

    // The first run creates stored rows; after quitting, SQL renames them "Jazz n" and sets
    // lastfreq to 90000 + bandid, e.g. 90001 for bandid 1.
    QVERIFY(writeSettings(QByteArray("[FLEX]\nTotalBand=") + QByteArray::number(stored) + '\n'));
    loadStore();
    quitStore();
    QVERIFY(sql("UPDATE FMRADIO_BAND_TABLE_9 SET name = 'Jazz ' || (bandid + 1), lastfreq = 90000 + bandid"));
    const QList<QStringList> before = rows(BandRows);

    // With 2 rows the third band has no row and gets default values; with 4 rows only the first
    // three load.
    QVERIFY(writeSettings("[FLEX]\nTotalBand=3\n"));
    FMRADIO_DataManager* store = loadStore();
    QVERIFY(store->databaseReady);
    QCOMPARE(bandNames(store), loaded);
    // 90001 is off the 100 kHz raster yet loads unchanged, so loading does not round stored
    // frequencies.
    QCOMPARE(store->band(1)->lastfreq, 90001);
    // Edited directly in memory; quitting writes it back, giving 99900 in the first row below.
    store->band(0)->lastfreq = 99900;
    quitStore();

    const QList<QStringList> after = rows(BandRows);
    QCOMPARE(after.size(), rowsAfterQuit);
    QCOMPARE(after[0], (QStringList{"0", "9", "99900", "Jazz 1"}));
    // With 2 stored rows the quit adds a default row for band 2; with 4 rows the fourth is not
    // among the loaded bands and keeps its values.
    if (stored == 2)
        QCOMPARE(after[2], (QStringList{"2", "9", "87500", "FM 3"}));
    else
        QCOMPARE(after[3], before[3]); // the row beyond TotalBand stays as it was
}

// Channels encode band and slot as band * 10 + slot: 12 is band 1 slot 2, 3 is band 0 slot 3, 10
// is band 1 slot 0.
void TstStationDb::presetsLoadIntoTheirBandsInChannelOrder()
{
    loadStore();
    quitStore();
    // 45: band 4 does not exist; 19: slot 9 is no slot; 3 twice: the later row is a leftover.
    QVERIFY(sql("INSERT INTO fmradio_table_4 (freq, name, channel) VALUES "
                "(91200, 'b', 12), (90300, 'a', 3), (91000, '', 10), (94500, 'x', 45), (91900, 'y', 19), "
                "(90400, 'dup', 3)"));
    FMRADIO_DataManager* store = loadStore();
    QVERIFY(store->databaseReady);
    // Of the two rows on channel 3 only the first inserted loads, so band 0 holds one preset named
    // "a", not "dup".
    QCOMPARE(channels(store->band(0)), QList<int>{3});
    // Rows were inserted 12 before 10, but band 1 lists them by channel: 10, then 12.
    QCOMPARE(channels(store->band(1)), (QList<int>{10, 12}));
    QCOMPARE(channels(store->band(2)), QList<int>{});
    QCOMPARE(int(store->band(0)->presetCount), 1);
    QCOMPARE(int(store->band(1)->presetCount), 2);
    QCOMPARE(store->band(0)->presets[0]->name, QStringLiteral("a"));
    // presets[1] of band 1 is channel 12, inserted with 91200.
    QCOMPARE(store->band(1)->presets[1]->freq, 91200);
    quitStore();
    // Skipped rows stay in the table.
    QCOMPARE(rows("SELECT count(*) FROM fmradio_table_4"), QList<QStringList>{{"6"}});
}

// Band 0 gets presets on channel 1 (90100) and channel 5 (90500), i.e. list positions 0 and 1; a
// stored position is kept only if it is in the list and that preset's frequency equals the stored
// lastfreq.
void TstStationDb::staleCurrentPresetMeansNone_data()
{
    // What a band row holds after presets changed in a run that ended
    // without saving the band states (SIGTERM, or a failed save).
    QTest::addColumn<int>("stored");   // currentPreset in the row
    QTest::addColumn<int>("lastfreq"); // lastfreq in the row
    QTest::addColumn<int>("current");  // currentPreset after the load

    // 6 is past a two-entry list; 1 points at 90500 while lastfreq is 90100, so it is dropped even
    // though position 0 would match; 1 with 90500 matches and is kept.
    QTest::newRow("position past the list") << 6 << 99000 << int(NO_PRESET);
    QTest::newRow("position of another station") << 1 << 90100 << int(NO_PRESET);
    QTest::newRow("position of the tuned station") << 1 << 90500 << 1;
}

void TstStationDb::staleCurrentPresetMeansNone()
{
    QFETCH(int, stored);
    QFETCH(int, lastfreq);
    QFETCH(int, current);
    // The first run creates the rows; the store is quit before the SQL edits so the next load
    // reads them.
    loadStore();
    quitStore();
    const QByteArray update =
        "UPDATE FMRADIO_BAND_TABLE_9 SET currentPreset = " + QByteArray::number(stored) +
        ", lastfreq = " + QByteArray::number(lastfreq) + " WHERE bandid = 0";
    QVERIFY(sql("INSERT INTO fmradio_table_4 (freq, name, channel) VALUES (90100, '', 1), (90500, '', 5)"));
    QVERIFY(sql(update.constData()));
    FMRADIO_DataManager* store = loadStore();
    FMRADIO_Band* band = store->band(0);
    QCOMPARE(int(band->currentPreset), current);
    QCOMPARE(band->lastfreq, lastfreq);
    if (current == int(NO_PRESET)) {
        // With no current preset, stepping by 0 returns null rather than a preset.
        QVERIFY(!store->stepPreset(0));
        // Stepping starts as with no current preset: forward gives the second.
        QCOMPARE(store->stepPreset(1), band->presets[1].get());
        QCOMPARE(int(band->currentPreset), 1);
    } else {
        // With position 1 current, step 0 returns it and step 1 wraps past the end to position 0.
        QCOMPARE(store->stepPreset(0), band->presets[1].get());
        QCOMPARE(store->stepPreset(1), band->presets[0].get());
    }
}

void TstStationDb::quitAndReloadRoundTrip()
{
    // The name mixes quotes, a backslash, printf and SQL text and non-Latin characters, so it only
    // round-trips if it is stored exactly as given.
    const QString weird = QStringLiteral("it's \"FM\" \\n %s ; DROP TABLE x; Радио 電台 📻");
    FMRADIO_DataManager* store = loadStore();
    QString name;
    // Arguments are slot, frequency, name, band: a frequency creates a new preset in band 1 slot 2
    // (channel 12); the next call with frequency 0 renames that preset to the odd name.
    QVERIFY(store->storePreset(2, 98800, name, 1));
    name = weird;
    QVERIFY(store->storePreset(2, 0, name, 1));
    bool unique = false;
    QVERIFY(store->renameBand(weird + QStringLiteral(" band"), unique, 2));
    QVERIFY(unique);
    QVERIFY(store->setCurrentBand(2));
    // Tunes band 2 off any preset, so it reloads with no current preset and lastfreq 101300.
    QVERIFY(store->setFrequency(101300));
    QVERIFY(store->selectPreset(2, 1)); // band 1 current, on its preset
    QVERIFY(store->setVolume(3));
    quitStore();

    store = loadStore();
    QCOMPARE(int(store->currentBandIndex), 1);
    QCOMPARE(store->currentBand, store->band(1));
    QCOMPARE(int(store->volume), 3);
    QCOMPARE(store->band(1)->lastfreq, 98800);
    QCOMPARE(int(store->band(1)->currentPreset), 0);
    QCOMPARE(store->band(1)->presets[0]->name, weird);
    QCOMPARE(store->band(2)->name, weird + QStringLiteral(" band"));
    QCOMPARE(store->band(2)->lastfreq, 101300);
    QCOMPARE(int(store->band(2)->currentPreset), int(NO_PRESET));
    // Only CurrentBandIndex and Volume go to the settings file; band names, frequencies and
    // current presets reload from the database.
    QCOMPARE(fileBytes(settingsPath()), QByteArray("[SETTINGS]\nCurrentBandIndex=1\nVolume=3\n"));
}

void TstStationDb::unusableDatabaseFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("random bytes") << QStringLiteral("random");
    QTest::newRow("empty") << QStringLiteral("empty");
    QTest::newRow("truncated") << QStringLiteral("truncated");
    QTest::newRow("directory") << QStringLiteral("directory");
    QTest::newRow("newer schema") << QStringLiteral("newer");
}

void TstStationDb::unusableDatabaseFile()
{
    QFETCH(QString, kind);
    // Written first so the test can show that settings are still read and that the file is left
    // byte-for-byte unchanged.
    QVERIFY(writeSettings("[SETTINGS]\nCurrentBandIndex=2\nVolume=4\n"));
    const QString path = dbPath();
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    if (kind == QLatin1String("directory")) {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == QLatin1String("newer")) {
        FMRADIO_DataManager* store = loadStore();
        QString name = QStringLiteral("Kept");
        QVERIFY(store->storePreset(0, 90000, name, 0));
        quitStore();
        // Raises the schema version past the 1 this store creates, on an otherwise valid file
        // holding one preset.
        QVERIFY(sql("PRAGMA user_version = 99"));
    } else if (kind == QLatin1String("truncated")) {
        FMRADIO_DataManager* store = loadStore();
        // Nine presets with names of 2100 characters each make the file well over four 4096-byte
        // pages, so cutting it in half damages the database content.
        for (int slot = 0; slot < 9; ++slot) {
            QString name;
            QVERIFY(store->storePreset(slot, 90000 + slot * 100, name, 0));
            name = QStringLiteral("long station name %1 ").arg(slot).repeated(100);
            QVERIFY(store->storePreset(slot, 0, name, 0));
        }
        quitStore();
        QFile f(path);
        QVERIFY(f.size() > 4 * 4096);
        QVERIFY(f.resize(f.size() / 2));
    } else {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        if (kind == QLatin1String("random")) {
            QByteArray bytes(4096, '\0');
            // A fixed seed gives the same 4096 bytes on every run; the empty case opens the file
            // for writing and writes nothing, leaving zero bytes.
            QRandomGenerator gen(9);
            for (char& c : bytes)
                c = char(gen.bounded(256));
            f.write(bytes);
        }
    }
    // A directory has no bytes to compare; its survival is checked at the end instead.
    const QByteArray dbBefore = QFileInfo(path).isFile() ? fileBytes(path) : QByteArray();
    const QByteArray settingsBefore = fileBytes(settingsPath());

    FMRADIO_DataManager* store = loadStore();
    // The store still comes up with default bands and the settings' band 2 and volume 4, but with
    // databaseReady false.
    QVERIFY(!store->databaseReady);
    QCOMPARE(bandNames(store), (QStringList{"FM 1", "FM 2", "FM 3"}));
    QCOMPARE(int(store->currentBandIndex), 2);
    QCOMPARE(store->currentBand, store->band(2));
    QCOMPARE(store->currentBand->lastfreq, 87500);
    QCOMPARE(int(store->volume), 4);

    // Tuning works in memory; storing does not.
    QVERIFY(store->setFrequency(95000));
    QString name;
    // Band -1 stands for the current band; every write that needs the database is refused and
    // leaves memory as it was.
    QVERIFY(!store->storePreset(0, 95000, name, -1));
    bool unique = false;
    QVERIFY(!store->renameBand(QStringLiteral("New"), unique, 0));
    QCOMPARE(store->band(0)->name, QStringLiteral("FM 1"));
    QCOMPARE(int(store->currentBand->presetCount), 0);
    QVERIFY(store->setVolume(1));
    // The volume change to 1 is not written out: neither the database file nor the settings file
    // may change.
    quitStore();

    if (kind == QLatin1String("directory"))
        QVERIFY(QFileInfo(path).isDir());
    else
        QCOMPARE(fileBytes(path), dbBefore);
    QCOMPARE(fileBytes(settingsPath()), settingsBefore);
}

void TstStationDb::lockedDatabaseRefusesEditsAndKeepsMemory()
{
    FMRADIO_DataManager* store = loadStore();
    QString name;
    QVERIFY(store->storePreset(1, 90100, name, 0));
    // Assigning a null string resets name, which storePreset writes back into, before the second
    // store.
    QVERIFY(store->storePreset(4, 90400, name = QString(), 0));
    QVERIFY(store->setFrequency(99900));
    FMRADIO_Band* band = store->band(0);
    // Reads band 0's state and its first preset (slot 1) so it can be compared before and during
    // the lock.
    const auto snapshot = [&] {
        return QStringList{band->name,
                           QString::number(band->lastfreq),
                           QString::number(band->currentPreset),
                           QString::number(band->presetCount),
                           band->presets[0]->name,
                           QString::number(band->presets[0]->freq)};
    };
    const QStringList before = snapshot();
    const QList<QStringList> rowsBefore =
        rows("SELECT UID, freq, name, channel FROM fmradio_table_4 ORDER BY UID");

    {
        // While the lock is held every edit must fail, leave memory unchanged and give up within
        // the busy timeout instead of blocking.
        WriteLock lock;
        QVERIFY(lock.held());
        QElapsedTimer timer;
        timer.start();
        bool unique = false;
        QVERIFY(!store->storePreset(7, 97000, name = QString(), 0));       // new row
        QVERIFY(!store->storePreset(1, 0, name = QStringLiteral("x"), 0)); // rename
        QVERIFY(!store->clearPreset(4, 0));
        QVERIFY(!store->clearAllPresets(0));
        QVERIFY(!store->renameBand(QStringLiteral("Locked"), unique, 0));
        // Five refused writes, each within about the busy timeout.
        QVERIFY2(timer.elapsed() < 5 * 2500, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(snapshot(), before);
    }
    QCOMPARE(rows("SELECT UID, freq, name, channel FROM fmradio_table_4 ORDER BY UID"), rowsBefore);
    // Once the lock is gone the same edit goes through.
    QVERIFY(store->clearPreset(4, 0));
    // The refused rename did not write back into its argument, so name still holds "x".
    QCOMPARE(name, QStringLiteral("x"));
}

void TstStationDb::failedSaveLeavesSettingsAndRows_data()
{
    QTest::addColumn<bool>("midway");
    QTest::newRow("database locked") << false;
    QTest::newRow("second band's row refused") << true;
}

void TstStationDb::failedSaveLeavesSettingsAndRows()
{
    // midway false holds a write lock for the whole quit; true lets the first band's row update
    // and makes a trigger abort the update of the second row by UID.
    QFETCH(bool, midway);
    QVERIFY(writeSettings("[SETTINGS]\nVolume=2\n"));
    FMRADIO_DataManager* store = loadStore();
    quitStore();
    const QByteArray settingsBefore = fileBytes(settingsPath());
    const QList<QStringList> rowsBefore = rows(BandRows);

    store = loadStore();
    QVERIFY(store->setCurrentBand(1));
    QVERIFY(store->setFrequency(100000));
    QVERIFY(store->setVolume(6));
    store->band(0)->lastfreq = 95000; // written before the refused row
    if (midway) {
        QVERIFY(sql("CREATE TRIGGER refuse BEFORE UPDATE ON FMRADIO_BAND_TABLE_9 "
                    "WHEN OLD.UID = (SELECT UID FROM FMRADIO_BAND_TABLE_9 ORDER BY UID LIMIT 1 OFFSET 1) "
                    "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        quitStore();
    } else {
        WriteLock lock;
        QVERIFY(lock.held());
        quitStore();
    }
    // Neither case may change the settings file or any band row, including the first row's 95000
    // set before the refused row, so a failed save is all-or-nothing.
    QCOMPARE(fileBytes(settingsPath()), settingsBefore);
    QCOMPARE(rows(BandRows), rowsBefore);
}

QTEST_GUILESS_MAIN(TstStationDb)
#include "tst_stationdb.moc"
