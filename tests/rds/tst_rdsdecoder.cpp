// SPDX-License-Identifier: GPL-3.0-or-later
#include "rds/rdscharset.h"
#include "rds/rdsdecoder.h"
#include "tests/rds/rdsfixture.h"

#include <QtTest>

using namespace rdsfixture;

// Most rows go through feed(), so a test checks the whole order of shown values, intermediate ones
// included, and not just the last.
class TestRdsDecoder : public QObject
{
    Q_OBJECT
private slots:
    void programmeServiceName_data();
    void programmeServiceName();
    void radioText_data();
    void radioText();
    void identificationAndType_data();
    void identificationAndType();
    void clockTime_data();
    void clockTime();
    void characterTable_data();
    void characterTable();
    void resetForgetsTheStation();
};

void TestRdsDecoder::programmeServiceName_data()
{
    QTest::addColumn<Blocks>("blocks");
    QTest::addColumn<QStringList>("shown");

    // once is one round: 4 groups, 16 blocks. In it, index 4 * g + 3 is the character block of
    // segment g.
    const Blocks once = psCycles("RADIO 1 ", 1);
    QTest::newRow("each segment twice") << psCycles("RADIO 1 ", 2) << QStringList{"RADIO 1"};
    QTest::newRow("each segment once: nothing") << once << QStringList{};
    QTest::newRow("segments out of order")
        << psCycles("RADIO 1 ", 2, Pi, {3, 1, 0, 2}) << QStringList{"RADIO 1"};
    // The middle round's segment 2 is flagged and dropped. The third round then supplies that
    // segment again.
    QTest::newRow("flagged block left out until it comes twice")
        << once + damaged(once, 4 * 2 + 3) + once << QStringList{"RADIO 1"};
    // Segment 3 of the first round is lost, which leaves only one complete round after it, so
    // nothing is expected.
    QTest::newRow("a lost segment breaks the order: one round after it is not enough")
        << damaged(once, 4 * 3 + 3) + once << QStringList{};
    QTest::newRow("one round and the first segment again")
        << once + psCycles("RADIO 1 ", 1, Pi, {0}) << QStringList{"RADIO 1"};
    // flagged false: wrong characters marked as corrected. They arrive once, between clean rounds,
    // and must never appear.
    QTest::newRow("unflagged garbage once is never shown")
        << once + damaged(once, 4 * 2 + 3, false) + once + once << QStringList{"RADIO 1"};
    // Block A is dropped from every group, so the name has to come from blocks B, C and D alone.
    QTest::newRow("no A blocks: still decoded")
        << withoutOffset(psCycles("RADIO 1 ", 2), 0) << QStringList{"RADIO 1"};
    QTest::newRow("a new name replaces the old whole")
        << psCycles("RADIO 1 ", 2) + psCycles("NEWS 24 ", 3) << QStringList{"RADIO 1", "NEWS 24"};
    // The middle name comes for one round only and is not expected. The last name gets three
    // rounds.
    QTest::newRow("name scrolling by characters never shows a mix")
        << psCycles("ABCDEFGH", 2) + psCycles("BCDEFGHI", 1) + psCycles("CDEFGHIJ", 3)
        << QStringList{"ABCDEFGH", "CDEFGHIJ"};
    // A single round of doubled segments is expected to show the first name. At the change, no mix
    // of the two names may appear.
    const QVector<int> doubled{0, 0, 1, 1, 2, 2, 3, 3};
    QTest::newRow("segments sent twice in a row never show a mix")
        << psCycles("ABCDEFGH", 1, Pi, doubled) + psCycles("BCDEFGHI", 2, Pi, doubled)
        << QStringList{"ABCDEFGH", "BCDEFGHI"};
    // Each control code becomes a blank, and the blanks at both ends are trimmed: "RAD IO".
    QTest::newRow("control characters are blanks") << psCycles("\x01RAD\rIO\x1f", 2) << QStringList{"RAD IO"};
    // A single round under another PI clears the name to "". That round is too short to show the
    // new name.
    QTest::newRow("another station's PI clears the name")
        << psCycles("RADIO 1 ", 2) + psCycles("RADIO 2 ", 1, 0xd302) << QStringList{"RADIO 1", ""};
    // Offset 7 is no block position. The stray block must not upset the rounds that follow.
    QTest::newRow("blocks with bad offsets are ignored")
        << Blocks{{0x4142, 7, false, false}} + psCycles("RADIO 1 ", 2) << QStringList{"RADIO 1"};
}

void TestRdsDecoder::programmeServiceName()
{
    QFETCH(Blocks, blocks);
    QFETCH(QStringList, shown);
    RdsDecoder decoder;
    QCOMPARE(feed(decoder, blocks).ps, shown);
}

void TestRdsDecoder::radioText_data()
{
    QTest::addColumn<Blocks>("blocks");
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("2A, ended by a carriage return")
        << rtCycles("Hello world\r", 2, false) << QStringList{"Hello world"};
    QTest::newRow("2A, sent once: nothing") << rtCycles("Hello world\r", 1, false) << QStringList{};
    QTest::newRow("2B, 32 characters") << rtCycles("Short text in the 2B form here!!", 2, false, true)
                                       << QStringList{"Short text in the 2B form here!!"};
    // The 16 segments are filled with blanks instead of an end mark, and the trailing blanks are
    // trimmed.
    QTest::newRow("2A, 64 characters padded without end")
        << rtCycles(QByteArray("Now playing: a song").leftJustified(64, ' '), 2, false)
        << QStringList{"Now playing: a song"};
    QTest::newRow("A/B flip: the new text once it came whole")
        << rtCycles("First\r", 2, false) + rtCycles("Second\r", 2, true) << QStringList{"First", "Second"};
    // Switching from 2A to 2B records "" before the new text.
    QTest::newRow("2A to 2B clears") << rtCycles("Long form\r", 2, false) +
                                            rtCycles("Short\r", 2, false, true)
                                     << QStringList{"Long form", "", "Short"};
    // "Hello world\r" is 12 bytes, three 2A segments, 12 blocks, so index 4 + 2 is block C of
    // segment 1.
    const Blocks once = rtCycles("Hello world\r", 1, false);
    QTest::newRow("flagged C: segment waits") << once + damaged(once, 4 + 2) << QStringList{};
    QTest::newRow("flagged C, then again")
        << once + damaged(once, 4 + 2) + once << QStringList{"Hello world"};
    // Segment 1 then has one reception fewer, so the text is never received twice.
    Blocks wrongC = once;
    wrongC[4 + 2].offset = 3; // a C' in a version A group
    QTest::newRow("C' in a version A group is not text") << once + wrongC << QStringList{};
}

void TestRdsDecoder::radioText()
{
    QFETCH(Blocks, blocks);
    QFETCH(QStringList, shown);
    RdsDecoder decoder;
    QCOMPARE(feed(decoder, blocks).rt, shown);
}

void TestRdsDecoder::identificationAndType_data()
{
    QTest::addColumn<Blocks>("blocks");
    QTest::addColumn<int>("pi"); // -1: not known
    QTest::addColumn<QList<int>>("ptys");

    // A group with group type 0 and only the programme type set in B. typed builds the same group
    // with another type.
    const Blocks one = group(quint16(Pty << 5), 0, 0);
    auto typed = [](int pty) { return group(quint16(pty << 5), 0, 0); };
    QTest::newRow("twice") << one + one << int(Pi) << QList<int>{Pty};
    QTest::newRow("once") << one << -1 << QList<int>{};
    QTest::newRow("a single odd type does not count")
        << one + one + typed(3) + one << int(Pi) << QList<int>{Pty};
    QTest::newRow("a new type twice counts")
        << one + one + typed(3) + typed(3) << int(Pi) << QList<int>{Pty, 3};
    // Block A is flagged in both groups, so the PI stays unknown while the type from block B still
    // counts.
    QTest::newRow("flagged A blocks") << damaged(one, 0) + damaged(one, 0) << -1 << QList<int>{Pty};
    // Without block A, the PI can come only from the C' that rtCycles fills with Pi.
    QTest::newRow("PI from C' of version B groups")
        << withoutOffset(rtCycles("Hi\r", 2, false, true), 0) << int(Pi) << QList<int>{Pty};
}

void TestRdsDecoder::identificationAndType()
{
    QFETCH(Blocks, blocks);
    QFETCH(int, pi);
    QFETCH(QList<int>, ptys);
    RdsDecoder decoder;
    QCOMPARE(feed(decoder, blocks).pty, ptys);
    QCOMPARE(decoder.station().piValid, pi >= 0);
    if (pi >= 0)
        QCOMPARE(int(decoder.station().pi), pi);
}

void TestRdsDecoder::clockTime_data()
{
    QTest::addColumn<Blocks>("blocks");
    QTest::addColumn<QString>("clock"); // ISO 8601 with offset; empty: none

    constexpr int Mjd = 60400; // 2024-03-31
    // 12:34 UTC with 4 half hours (+02:00) gives a local time of 14:34.
    QTest::newRow("east") << clockGroup(Mjd, 12, 34, 4) << "2024-03-31T14:34:00+02:00";
    // 02:05 UTC at -05:00 falls back into the day before: 21:05.
    QTest::newRow("west, past midnight") << clockGroup(Mjd, 2, 5, -10) << "2024-03-30T21:05:00-05:00";
    // 23:59 UTC at +05:30 crosses into the next day: 05:29.
    QTest::newRow("half-hour offset") << clockGroup(Mjd, 23, 59, 11) << "2024-04-01T05:29:00+05:30";
    QTest::newRow("hour 24") << clockGroup(Mjd, 24, 0, 0) << QString();
    QTest::newRow("day 0: no clock") << clockGroup(0, 0, 0, 0) << QString();
    // clockGroup sends its group twice. Indexes 2 and 6 are block C of each copy, so neither copy
    // has a usable day.
    Blocks flagged = clockGroup(Mjd, 12, 34, 4);
    flagged = damaged(damaged(flagged, 2), 6);
    QTest::newRow("flagged C") << flagged << QString();
}

void TestRdsDecoder::clockTime()
{
    QFETCH(Blocks, blocks);
    QFETCH(QString, clock);
    RdsDecoder decoder;
    feed(decoder, blocks);
    // clockValid must match whether a clock is expected. The clock is then compared as ISO text,
    // offset included.
    QCOMPARE(decoder.station().clockValid, !clock.isEmpty());
    if (!clock.isEmpty())
        QCOMPARE(decoder.station().clock.toString(Qt::ISODate), clock);
}

void TestRdsDecoder::characterTable_data()
{
    QTest::addColumn<QByteArray>("codes");
    QTest::addColumn<QString>("text");

    QTest::newRow("ASCII letters and digits") << QByteArray("Radio 7!") << "Radio 7!";
    QTest::newRow("German") << QByteArray("M\x99nchen\x8d")
                            << QString::fromUtf8("München"
                                                 "ß");
    QTest::newRow("upper case umlauts") << QByteArray("\xd1\xd7\xd9") << QString::fromUtf8("ÄÖÜ");
    QTest::newRow("signs") << QByteArray("\xa9\xaa\xbb\xa2") << QString::fromUtf8("€£°©");
    QTest::newRow("table's own signs") << QByteArray("\x5e\x60\x7e") << QString::fromUtf8("―‖¯");
    QTest::newRow("last row") << QByteArray("\xe3\xfe\xff") << QString::fromUtf8("Œŧ ");
    // Each of these codes is expected to come out as a single blank.
    QTest::newRow("control codes") << QByteArray("\x0a\x0d\x1f\x7f", 4) << "    ";
}

void TestRdsDecoder::characterTable()
{
    QFETCH(QByteArray, codes);
    QFETCH(QString, text);
    QString out;
    // The cast keeps codes of 0x80 and up from turning negative before the lookup.
    for (char c : codes)
        out += RdsCharset::toUnicode(quint8(c));
    QCOMPARE(out, text);
}

void TestRdsDecoder::resetForgetsTheStation()
{
    RdsDecoder decoder;
    feed(decoder, psCycles("RADIO 1 ", 2) + rtCycles("Text\r", 2, false));
    // The feed runs first so that PS, RT and PI are all valid before the reset.
    QVERIFY(decoder.station().psValid && decoder.station().rtValid && decoder.station().piValid);

    QSignalSpy spy(&decoder, &RdsDecoder::changed);
    decoder.reset();
    // reset emits changed exactly once, and afterwards the station equals a default RdsStation.
    QCOMPARE(spy.count(), 1);
    QVERIFY(decoder.station() == RdsStation());

    // Half a cycle before the reset does not count after it.
    const Blocks half = psCycles("OTHER   ", 1);
    // One round before a reset must not combine with the round after it. After the reset, a single
    // round shows nothing, as for a new decoder.
    for (const RdsBlock& b : half)
        decoder.pushBlock(b);
    decoder.reset();
    for (const RdsBlock& b : half)
        decoder.pushBlock(b);
    QVERIFY(!decoder.station().psValid);
    for (const RdsBlock& b : half)
        decoder.pushBlock(b);
    // The second round after the reset completes the name, with its trailing blanks trimmed.
    QCOMPARE(decoder.station().ps, QStringLiteral("OTHER"));
}

// The tests run under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestRdsDecoder)
#include "tst_rdsdecoder.moc"
