// SPDX-License-Identifier: GPL-3.0-or-later
// Presets to and from a CSV file through the store, on a real database and
// settings file: a refused file changes nothing, an imported one adds bands
// that are there after a restart, export and import give back what was
// stored, and a failed addition leaves database and band count alone.
#include "store/fmradio_datamanager.h"
#include "store/presetfile.h"
#include "tests/common/testsupport.h"
#include "tests/store/storefixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace storefixture;

namespace {

// Imports and exports presets as CSV files through the store, on a real database and settings
// file. init gives every test freshly deleted files and a store with its three bands, plus one
// preset named Mine in band 0. The tests then compare three things: the store's own view (band
// count, names and presets), every row of both database tables read through a separate connection,
// and the bytes of the settings file. They check these before and after an import and again after
// a restart through quitStore and loadStore. Header is the exact first line the importer demands.
const QByteArray Header = "band,slot,frequency_khz,name\n";

// Both tables are tagged and sorted by tag, then UID. Frequency and channel are folded into one
// number, so an added, removed or changed row of either kind makes the list differ.
QList<QStringList> everything()
{
    return rows("SELECT 'band', UID, name, lastfreq FROM FMRADIO_BAND_TABLE_9 UNION ALL "
                "SELECT 'preset', UID, name, freq * 100 + channel FROM fmradio_table_4 ORDER BY 1, 2");
}

// The slot is written as channel % 10 + 1, the 1-9 numbering of the CSV. For example, a preset
// stored at slot index 8 shows as "9:107900:", matching the slot column the export writes.
QStringList presetTexts(const FMRADIO_Band* band)
{
    QStringList out;
    for (const auto& p : band->presets)
        out << QStringLiteral("%1:%2:%3").arg(p->channel % 10 + 1).arg(p->freq).arg(p->name);
    return out;
}

} // namespace

class TestPresetFile : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanupTestCase() { resetAll(); }
    void refusedFileChangesNothing_data();
    void refusedFileChangesNothing();
    void importAddsBandsThatStayAfterARestart();
    void clashingLongNamesKeepTheLimit();
    void exportThenImportGivesTheSamePresets();
    void failedAdditionLeavesDatabaseAndBandCount();

private:
    QString write(const QByteArray& bytes);
    QTemporaryDir dir;
    FMRADIO_DataManager* store = nullptr;
};

void TestPresetFile::init()
{
    resetAll();
    store = loadStore();
    QString name;
    // An empty name together with a frequency stores the frequency at band 0, slot index 0.
    QVERIFY(store->storePreset(0, 99000, name, 0));
    name = QStringLiteral("Mine"); // a new preset takes its name in a second step
    // Frequency 0 here keeps the stored 99000, as presetTexts later shows "1:99000:Mine".
    QVERIFY(store->storePreset(0, 0, name, 0));
}

QString TestPresetFile::write(const QByteArray& bytes)
{
    // Every call writes the same file and truncates it. An empty path signals a failed open or
    // short write, and callers check for it.
    const QString path = dir.filePath(QStringLiteral("presets.csv"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

void TestPresetFile::refusedFileChangesNothing_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("why"); // what the one line ends with

    // A good band first: nothing of it may stay behind.
    const QByteArray good = Header + "Good,1,88100,One\nGood,2,89100,Two\n";
    QTest::newRow("slot not a number") << good + "X,one,90000,\n"
                                       << "line 4: slot 'one' is not a number";
    QTest::newRow("slot 0") << good + "X,0,90000,\n"
                            << "line 4: slot 0 is outside 1-9";
    QTest::newRow("slot 10") << good + "X,10,90000,\n"
                             << "line 4: slot 10 is outside 1-9";
    QTest::newRow("frequency not a number") << good + "X,1,90.1,\n"
                                            << "line 4: frequency '90.1' is not a number of kHz";
    QTest::newRow("frequency below the band")
        << good + "X,1,87400,\n"
        << "line 4: frequency 87400 kHz is outside the band (87500-108000 kHz)";
    QTest::newRow("frequency above the band")
        << good + "X,1,108100,\n"
        << "line 4: frequency 108100 kHz is outside the band (87500-108000 kHz)";
    QTest::newRow("name of 21 characters") << good + "X,1,90000,abcdefghijklmnopqrstu\n"
                                           << "line 4: name longer than 20 characters";
    QTest::newRow("band name of 21 characters") << good + "abcdefghijklmnopqrstu,1,90000,\n"
                                                << "line 4: band name longer than 20 characters";
    QTest::newRow("empty band name") << good + ",1,90000,x\n"
                                     << "line 4: empty band name";
    QTest::newRow("a slot twice") << good + "Good,2,90000,\n"
                                  << "line 4: band 'Good' has slot 2 twice";
    QTest::newRow("three fields") << good + "X,1,90000\n"
                                  << "line 4: 3 fields, expected 4";
    QTest::newRow("quote not closed") << good + "X,1,90000,\"open\nY,1,90000,\n"
                                      << "line 4: quoted field not closed";
    QTest::newRow("quote inside a field") << good + "X,1,90000,a\"b\n"
                                          << "line 4: a quote inside an unquoted field";
    QTest::newRow("not UTF-8") << good + "X,1,90000,\xe9t\xe9\n"
                               << "line 4: not UTF-8 text";
    QTest::newRow("line break in a band name") << Header + "\"Two\nlines\",1,90000,\nX,11,90000,\n"
                                               << "line 2: band name holds a control character";
    QTest::newRow("wrong header") << QByteArray("band;slot;frequency_khz;name\nX;1;90000;\n")
                                  << "line 1: the first line must be band,slot,frequency_khz,name";
    QTest::newRow("header only") << Header << "no presets after the first line";
}

void TestPresetFile::refusedFileChangesNothing()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, why);
    const QString path = write(content);
    QVERIFY(!path.isEmpty());
    // Snapshots of the database rows and the settings bytes are taken first. After a refusal, both
    // must be unchanged, and the reason must be the path, a colon and the row's text.
    const QList<QStringList> before = everything();
    const QByteArray settingsBefore = fileBytes(settingsPath());

    QString reason;
    QVERIFY(!store->importPresets(path, &reason));
    QCOMPARE(reason, path + QStringLiteral(": ") + why);
    QCOMPARE(store->bandCount(), 3);
    QCOMPARE(everything(), before);
    QCOMPARE(fileBytes(settingsPath()), settingsBefore);
    quitStore(); // what quitting writes holds no band count either
    QVERIFY(!fileBytes(settingsPath()).contains("TotalBand"));
}

void TestPresetFile::importAddsBandsThatStayAfterARestart()
{
    // A name clash, RFC 4180 quoting over CRLF lines, a BOM, an empty name,
    // the band's two ends and lines of a band that are not together.
    const QString path = write("\xEF\xBB\xBF" + Header.chopped(1) +
                               "\r\nFM 1,3,87500,\"Jazz, \"\"cool\"\"\"\r\n"
                               "Köln,9,108000,Ö1\r\n"
                               "FM 1,1,101300,\r\n"
                               "Köln,2,99900,\"\"\r\n");
    QString why;
    QVERIFY2(store->importPresets(path, &why), qPrintable(why));
    // The three initial bands plus two new ones. "FM 1" already exists, so the first new band
    // becomes "FM 1 (2)", and "Köln" keeps its name.
    QCOMPARE(store->bandCount(), 5);
    QCOMPARE(store->band(3)->name, QStringLiteral("FM 1 (2)"));

    quitStore();
    // The new band count is saved only when the store quits, which is why a restart must still see
    // five bands.
    QVERIFY(fileBytes(settingsPath()).contains("TotalBand=5"));
    store = loadStore();
    QCOMPARE(store->bandCount(), 5);
    QCOMPARE(store->band(3)->name, QStringLiteral("FM 1 (2)"));
    QCOMPARE(store->band(4)->name, QStringLiteral("Köln"));
    // Presets come back ordered by slot even though the file listed slot 3 before slot 1. The BOM,
    // CRLF endings and doubled quotes are all gone.
    QCOMPARE(presetTexts(store->band(3)), (QStringList{"1:101300:", "3:87500:Jazz, \"cool\""}));
    QCOMPARE(presetTexts(store->band(4)), (QStringList{"2:99900:", "9:108000:Ö1"}));
    QCOMPARE(presetTexts(store->band(0)), QStringList{"1:99000:Mine"});

    // A second import of the same file: the next free names.
    QVERIFY2(store->importPresets(path, &why), qPrintable(why));
    QCOMPARE(store->band(5)->name, QStringLiteral("FM 1 (3)"));
    QCOMPARE(store->band(6)->name, QStringLiteral("Köln (2)"));
}

void TestPresetFile::clashingLongNamesKeepTheLimit()
{
    // A full-length name, and one with a character of two UTF-16 units
    // where the number's room begins.
    const QString path = write(Header + "ABCDEFGHIJKLMNOPQRST,1,90000,\n"
                                        "ABCDEFGHIJKLMNO\xF0\x9F\x8E\xB7Q,1,91000,\n");
    QString why;
    for (int round = 0; round < 3; ++round)
        QVERIFY2(store->importPresets(path, &why), qPrintable(why));
    QStringList names;
    for (int i = 3; i < store->bandCount(); ++i)
        names << store->band(i)->name;
    QCOMPARE(names, (QStringList{"ABCDEFGHIJKLMNOPQRST", QStringLiteral("ABCDEFGHIJKLMNO\U0001F3B7Q"),
                                 "ABCDEFGHIJKLMNOP (2)", "ABCDEFGHIJKLMNO (2)", "ABCDEFGHIJKLMNOP (3)",
                                 "ABCDEFGHIJKLMNO (3)"}));
    // What the radio writes, it reads again.
    const QString out = dir.filePath(QStringLiteral("out.csv"));
    // The exported file holds the suffixed names. Re-importing it must not push any name past
    // NameLengthLimit.
    QVERIFY2(store->exportPresets(out, &why), qPrintable(why));
    QVERIFY2(store->importPresets(out, &why), qPrintable(why));
    for (int i = 3; i < store->bandCount(); ++i)
        QVERIFY2(store->band(i)->name.size() <= NameLengthLimit, qPrintable(store->band(i)->name));
}

void TestPresetFile::exportThenImportGivesTheSamePresets()
{
    QString name;
    // Band 2 is "FM 3" and slot index 8 is CSV slot 9. The name holds a comma and quotes to test
    // the export's quoting.
    QVERIFY(store->storePreset(8, 107900, name, 2));
    name = QStringLiteral("a,b \"c\"");
    QVERIFY(store->storePreset(8, 0, name, 2));
    const QString path = dir.filePath(QStringLiteral("out.csv"));
    QString why;
    QVERIFY2(store->exportPresets(path, &why), qPrintable(why));
    // Bands with no presets, such as FM 2, write no lines. Lines end in CRLF, and quotes inside a
    // field are doubled.
    QCOMPARE(fileBytes(path), QByteArray("band,slot,frequency_khz,name\r\n"
                                         "FM 1,1,99000,Mine\r\n"
                                         "FM 3,9,107900,\"a,b \"\"c\"\"\"\r\n"));
    QVERIFY2(store->importPresets(path, &why), qPrintable(why));
    QCOMPARE(store->bandCount(), 5);
    QCOMPARE(store->band(3)->name, QStringLiteral("FM 1 (2)"));
    QCOMPARE(presetTexts(store->band(3)), presetTexts(store->band(0)));
    QCOMPARE(store->band(4)->name, QStringLiteral("FM 3 (2)"));
    QCOMPARE(presetTexts(store->band(4)), presetTexts(store->band(2)));

    // An export that cannot be written says so and leaves no file.
    const QString nowhere = dir.filePath(QStringLiteral("missing/out.csv"));
    QVERIFY(!store->exportPresets(nowhere, &why));
    QVERIFY2(why.startsWith(nowhere + QStringLiteral(": ")), qPrintable(why));
    QVERIFY(!QFile::exists(nowhere));
}

void TestPresetFile::failedAdditionLeavesDatabaseAndBandCount()
{
    const QString path = write(Header + "New,1,90000,x\n");
    const QList<QStringList> before = everything();
    {
        WriteLock lock; // another connection holds the database
        QVERIFY(lock.held());
        QString why;
        QVERIFY(!store->importPresets(path, &why));
        QVERIFY(!why.isEmpty());
    }
    QCOMPARE(store->bandCount(), 3);
    QCOMPARE(everything(), before);
    QVERIFY(!fileBytes(settingsPath()).contains("TotalBand"));
    quitStore();
    QVERIFY(!fileBytes(settingsPath()).contains("TotalBand"));
    store = loadStore();
    QCOMPARE(store->bandCount(), 3);
}

QTEST_GUILESS_MAIN(TestPresetFile)
#include "tst_presetfile.moc"
