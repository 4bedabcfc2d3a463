// SPDX-License-Identifier: GPL-3.0-or-later
// The RDS decoder on what real stations send: names that change every few
// seconds, RadioText in every form encoders use, A/B flags toggled at will,
// stray and damaged groups, RadioText Plus. Excerpts of real logs name their
// station (PI) and the day they were received.
#include "rds/rdsdecoder.h"
#include "rds/rdslogline.h"
#include "rds/rdsprogrammetype.h"
#include "tests/rds/rdsfixture.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace rdsfixture;

namespace {

// Names whose segments all differ, so any mix of two of them is seen.
const QList<QByteArray> Names = {"ALPHA 1 ", "BRAVO 22", "CHARLIE3", "DELTA 44", "ECHO 555", "FOXTROT6",
                                 "GOLF 777", "HOTEL 88", "INDIA 99", "JULIET10", "KILO  11", "LIMA  12"};

// A station changing its name every `cycles` rounds, `shift` segments into
// a round, with other groups between; a share `lost` of the blocks lost
// (flagged uncorrectable), from a fixed seed.
Blocks dynamicStation(int cycles, int shift, double lost)
{
    Blocks out;
    const int perName = cycles * 4;
    for (int n = 0; n < Names.size() * perName; ++n) {
        const int seg = (n + shift) % 4;
        const QByteArray& name = Names[n / perName];
        out += group(quint16((Pty << 5) | seg), 0xe0cd, word(name, seg * 2));
        if (seg == 3)
            out += group(quint16((1 << 12) | (Pty << 5)), 0x1234, 0x5678); // group 1A
    }
    QRandomGenerator random(20);
    for (RdsBlock& b : out) {
        if (random.generateDouble() < lost)
            b.uncorrectable = true;
    }
    return out;
}

// Each name for its number of rounds, changed at the start of a round.
Blocks namesAtRoundStart(const QList<QPair<QByteArray, int>>& names)
{
    Blocks out;
    for (const auto& [name, rounds] : names) {
        for (int n = 0; n < rounds * 4; ++n)
            out += group(quint16((Pty << 5) | (n % 4)), 0xe0cd, word(name, (n % 4) * 2));
    }
    return out;
}

// Group 2A segment `seg` of `text` (padded with blanks), with flag `flagB`.
Blocks rtGroup(const QByteArray& text, int seg, bool flagB)
{
    const QByteArray t = text.leftJustified(64, ' ');
    return group(quint16((2 << 12) | (Pty << 5) | (flagB ? 0x10 : 0) | seg), word(t, seg * 4),
                 word(t, seg * 4 + 2));
}

// Segments 0 to `segments` - 1 of `text`, `rounds` times, without an end mark.
Blocks rtRounds(const QByteArray& text, int segments, int rounds, bool flagB = false)
{
    Blocks out;
    for (int r = 0; r < rounds; ++r) {
        for (int seg = 0; seg < segments; ++seg)
            out += rtGroup(text, seg, flagB);
    }
    return out;
}

// Group 3A announcing RadioText Plus in group 11A, and one group 11A with
// two tags: (type, start, length) each, the item running.
Blocks rtPlusGroups(int type1, int start1, int len1, int type2, int start2, int len2, bool toggle = false)
{
    const Blocks announce = group(quint16((3 << 12) | (Pty << 5) | (11 << 1)), 0x0000, 0x4bd7);
    const quint16 b = quint16((11 << 12) | (Pty << 5) | (toggle ? 0x10 : 0) | 0x08 | (type1 >> 3));
    const quint16 c = quint16(((type1 & 0x7) << 13) | (start1 << 7) | (len1 << 1) | (type2 >> 5));
    const quint16 d = quint16(((type2 & 0x1f) << 11) | (start2 << 5) | len2);
    return announce + group(b, c, d);
}

// `groups` groups lost whole, as a log records them.
QByteArray lostGroups(int groups)
{
    return QByteArray("---- ---- ---- ----\n").repeated(groups);
}

// Whole rounds of an 8-character name at a station sending PS in groups 0B
// (PI in C'), as PI 305B does.
QByteArray psRoundsB(const QByteArray& pi, const QByteArray& name, int rounds)
{
    QByteArray out;
    for (int r = 0; r < rounds; ++r) {
        for (int seg = 0; seg < 4; ++seg) {
            out += pi + " 0C0" + QByteArray::number(8 + seg, 16).toUpper() + ' ' + pi + ' ' +
                   name.mid(seg * 2, 2).toHex().toUpper() + '\n';
        }
    }
    return out;
}

} // namespace

class TestRdsRealStations : public QObject
{
    Q_OBJECT
private slots:
    void dynamicNames_data();
    void dynamicNames();
    void oneRoundNamesAtAStationChangingAtRoundStart();
    void radioTextForms_data();
    void radioTextForms();
    void radioTextPlus_data();
    void radioTextPlus();
    void clockNeedsTwoGroups();
    void programmeTypeByRegion_data();
    void programmeTypeByRegion();
    void realLogExcerpts_data();
    void realLogExcerpts();
    void altFrequencies_data();
    void altFrequencies();
};

void TestRdsRealStations::dynamicNames_data()
{
    QTest::addColumn<int>("cycles");
    QTest::addColumn<int>("shift");
    QTest::addColumn<double>("lost");
    QTest::addColumn<int>("atLeast"); // of the 12 names

    QTest::newRow("every 2 rounds") << 2 << 0 << 0.0 << 12;
    QTest::newRow("every 2 rounds, changing mid-round") << 2 << 2 << 0.0 << 12;
    QTest::newRow("every 3 rounds, changing mid-round") << 3 << 1 << 0.0 << 12;
    QTest::newRow("every 2 rounds, 15 % of blocks lost") << 2 << 3 << 0.15 << 8;
    QTest::newRow("every 3 rounds, 15 % of blocks lost") << 3 << 2 << 0.15 << 8;
}

void TestRdsRealStations::dynamicNames()
{
    QFETCH(int, cycles);
    QFETCH(int, shift);
    QFETCH(double, lost);
    QFETCH(int, atLeast);
    RdsDecoder decoder;
    const QStringList shown = feed(decoder, dynamicStation(cycles, shift, lost)).ps;
    QStringList sent;
    for (const QByteArray& n : Names)
        sent << QString::fromLatin1(n).trimmed();
    for (const QString& s : shown)
        QVERIFY2(sent.contains(s), qPrintable("shown but never sent: " + s));
    QVERIFY2(shown.size() >= atLeast, qPrintable(shown.join(", ")));
}

void TestRdsRealStations::oneRoundNamesAtAStationChangingAtRoundStart()
{
    // A clock in the name: each second sent for one round only, its first
    // segments the same as the second before. Once the station has shown
    // that it changes names at the start of a round, each is shown.
    const Blocks blocks = namesAtRoundStart({{"RADIO 1 ", 2},
                                             {"107,8 FM", 2},
                                             {"RADIO 1 ", 2},
                                             {"107,8 FM", 2},
                                             {"12:00:05", 3},
                                             {"12:00:06", 3},
                                             {"RADIO 1 ", 2},
                                             {"12:00:14", 2},
                                             {"12:00:15", 1},
                                             {"RADIO 1 ", 2}});
    RdsDecoder decoder;
    QCOMPARE(feed(decoder, blocks).ps,
             QStringList({"RADIO 1", "107,8 FM", "RADIO 1", "107,8 FM", "12:00:05", "12:00:06", "RADIO 1",
                          "12:00:14", "12:00:15", "RADIO 1"}));
}

void TestRdsRealStations::radioTextForms_data()
{
    QTest::addColumn<Blocks>("blocks");
    QTest::addColumn<QStringList>("shown");

    const QByteArray song = "Now on air: The Band - A Song";
    QTest::newRow("A: ended by a carriage return") << rtCycles(song + '\r', 2, false) << QStringList{song};
    QTest::newRow("B: padded to 64") << rtRounds(song, 16, 2) << QStringList{song};
    QTest::newRow("B: 2B padded to 32")
        << rtCycles(QByteArray("Short text").leftJustified(32, ' '), 2, false, true)
        << QStringList{"Short text"};
    QTest::newRow("C: no end mark, length from the repeat") << rtRounds(song, 8, 3) << QStringList{song};
    QTest::newRow("A+B: carriage return, then blanks") << rtRounds(song + '\r', 16, 2) << QStringList{song};
    QTest::newRow("A/B flag toggled every round, same text")
        << rtCycles(song + '\r', 1, false) + rtCycles(song + '\r', 1, true) +
               rtCycles(song + '\r', 1, false) + rtCycles(song + '\r', 1, true)
        << QStringList{song};
    QTest::newRow("A/B toggled for a new text: the old goes at its first new segment")
        << rtCycles(song + '\r', 2, false) + rtCycles("Next: the news\r", 2, true)
        << QStringList{song, "", "Next: the news"};
    QTest::newRow("text changed without a toggle: the old stays until the new is whole")
        << rtCycles(song + '\r', 2, false) + rtCycles("Next: the news\r", 2, false)
        << QStringList{song, "Next: the news"};
    Blocks stray = rtCycles(song + '\r', 2, false);
    stray.append(rtCycles("2B!\r", 1, false, true).mid(0, 4)); // one group 2B between
    stray += rtCycles(song + '\r', 1, false);
    QTest::newRow("a stray 2B group") << stray << QStringList{song};
    Blocks badB = rtCycles(song + '\r', 2, false);
    badB.append(rtGroup("garbage text", 3, true)); // block B with the flag flipped
    badB.last().corrected = true;
    badB += rtCycles(song + '\r', 1, false);
    QTest::newRow("one bad block B") << badB << QStringList{song};
}

void TestRdsRealStations::radioTextForms()
{
    QFETCH(Blocks, blocks);
    QFETCH(QStringList, shown);
    RdsDecoder decoder;
    QCOMPARE(feed(decoder, blocks).rt, shown);
}

void TestRdsRealStations::radioTextPlus_data()
{
    QTest::addColumn<Blocks>("blocks");
    QTest::addColumn<QStringList>("titles"); // "artist / title" as it changed

    // "Now on air: The Band - A Song": artist at 12, 8 long; title at 23, 6.
    const Blocks text = rtCycles("Now on air: The Band - A Song\r", 2, false);
    const Blocks tags = rtPlusGroups(1, 23, 5, 4, 12, 7);
    QTest::newRow("title and artist") << text + tags + tags << QStringList{"The Band / A Song"};
    QTest::newRow("tags once: not yet") << text + tags << QStringList{};
    const Blocks long1 = rtPlusGroups(1, 23, 6, 4, 12, 8);
    QTest::newRow("lengths one too long") << text + long1 + long1 << QStringList{"The Band / A Song"};
    const Blocks off = rtPlusGroups(0, 0, 0, 0, 0, 0, true);
    QTest::newRow("a new item clears until tagged")
        << text + tags + tags + off + off << QStringList{"The Band / A Song", " / "};
    QTest::newRow("a new text clears the tags")
        << text + tags + tags + rtCycles("Weather\r", 2, true) << QStringList{"The Band / A Song", " / "};
}

void TestRdsRealStations::radioTextPlus()
{
    QFETCH(Blocks, blocks);
    QFETCH(QStringList, titles);
    RdsDecoder decoder;
    QCOMPARE(feed(decoder, blocks).titles, titles);
}

void TestRdsRealStations::clockNeedsTwoGroups()
{
    constexpr int Mjd = 60400; // 2024-03-31
    const Blocks first = clockGroup(Mjd, 12, 34, 4).mid(0, 4);
    const Blocks nextMinute = clockGroup(Mjd, 12, 35, 4).mid(0, 4);
    const Blocks wrongDay = clockGroup(Mjd + 300, 3, 0, 4).mid(0, 4);
    RdsDecoder decoder;
    feed(decoder, first);
    QVERIFY(!decoder.station().clockValid);
    feed(decoder, wrongDay);
    QVERIFY(!decoder.station().clockValid);
    feed(decoder, first + nextMinute);
    QVERIFY(decoder.station().clockValid);
    QCOMPARE(decoder.station().clock.toString(Qt::ISODate), QString("2024-03-31T14:35:00+02:00"));
}

void TestRdsRealStations::programmeTypeByRegion_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("pty");
    QTest::addColumn<QString>("name");

    QTest::newRow("Europe") << QLocale("en_GB") << 14 << "Serious classical";
    QTest::newRow("United States: RBDS") << QLocale("en_US") << 14 << "Jazz";
    QTest::newRow("Canada: RBDS") << QLocale("fr_CA") << 5 << "Rock";
    QTest::newRow("Mexico: RBDS") << QLocale("es_MX") << 29 << "Weather";
    QTest::newRow("France") << QLocale("fr_FR") << 29 << "Documentary";
    QTest::newRow("Germany (the screens translate the name)") << QLocale("de_DE") << 10 << "Pop music";
    QTest::newRow("none") << QLocale("en_GB") << 0 << "";
    QTest::newRow("RBDS leaves it unassigned") << QLocale("en_US") << 25 << "";
    QTest::newRow("out of the table") << QLocale("en_GB") << 32 << "";
}

void TestRdsRealStations::programmeTypeByRegion()
{
    QFETCH(QLocale, locale);
    QFETCH(int, pty);
    QFETCH(QString, name);
    QCOMPARE(RdsProgrammeType::name(pty, locale), name);
}

void TestRdsRealStations::realLogExcerpts_data()
{
    QTest::addColumn<QByteArray>("log");
    QTest::addColumn<QStringList>("ps");
    QTest::addColumn<QStringList>("rt");

    // PI 7071, Russia, 2019-05-04: a clock as the name, ticking in its last
    // segment, then the station name: never "PYCCKO09".
    QTest::newRow("7071 clock name, then the station")
        << QByteArray("7071 014A E0CD 393A 7071 014F E0CD 3037 7071 0148 E0CD 3032 7071 0149 E0CD 3A33\n"
                      "7071 014A E0CD 393A 7071 014F E0CD 3037 7071 0148 E0CD 3032 7071 0149 E0CD 3A33\n"
                      "7071 014A E0CD 393A 7071 014F E0CD 3037 7071 0148 E0CD 3032 7071 0149 E0CD 3A33\n"
                      "7071 014A E0CD 393A 7071 014F E0CD 3038 7071 0148 E0CD 3032 7071 0149 E0CD 3A33\n"
                      "7071 014A E0CD 393A 7071 014F E0CD 3038 7071 0148 E0CD 3032 7071 0149 E0CD 3A33\n"
                      "7071 014A E0CD 393A 7071 014F E0CD 3038 7071 0148 E0CD 3032 7071 0149 E0CD 3A33\n"
                      "7071 014A E0CD 393A 7071 014F E0CD 3039 7071 0148 E0CD 5059 7071 0149 E0CD 4343\n"
                      "7071 014A E0CD 4B4F 7071 014F E0CD 4520 7071 0148 E0CD 5059 7071 0149 E0CD 4343\n"
                      "7071 014A E0CD 4B4F 7071 014F E0CD 4520 7071 0148 E0CD 5059 7071 0149 E0CD 4343\n")
               .replace(" 7071", "\n7071")
        << QStringList{"02:39:07", "02:39:08", "PYCCKOE"} << QStringList{};
    // PI E0D4, Romania, 2021-07-28: the A/B flag toggled with every round
    // of the same text.
    QTest::newRow("E0D4 RadioText toggled every round")
        << QByteArray("E0D4 2000 474F 4C44 E0D4 000F E0CD 2020 E0D4 0008 E0CD 2020 E0D4 0009 E0CD 3936 "
                      "E0D4 2001 2046 4D20 E0D4 000A E0CD 2E39 E0D4 000F E0CD 2020 E0D4 0008 E0CD 474F "
                      "E0D4 2002 3936 2E39 E0D4 0009 E0CD 4C44 E0D4 000A E0CD 2046 E0D4 000F E0CD 4D20 "
                      "E0D4 2003 0D20 2020 E0D4 0008 E0CD 474F E0D4 0009 E0CD 4C44 E0D4 000A E0CD 2046 "
                      "E0D4 2010 474F 4C44 E0D4 000F E0CD 4D20 E0D4 0008 E0CD 474F E0D4 0009 E0CD 4C44 "
                      "E0D4 2011 2046 4D20 E0D4 000A E0CD 2046 E0D4 000F E0CD 4D20 E0D4 0008 E0CD 474F "
                      "E0D4 2012 3936 2E39 E0D4 0009 E0CD 4C44 E0D4 000A E0CD 2046 E0D4 000F E0CD 4D20 "
                      "E0D4 2013 0D20 2020 E0D4 0008 E0CD 474F E0D4 0009 E0CD 4C44 E0D4 000A E0CD 2046 "
                      "E0D4 2000 474F 4C44 E0D4 000F E0CD 4D20 E0D4 0008 E0CD 474F E0D4 0009 E0CD 4C44")
               .replace(" E0D4", "\nE0D4")
        << QStringList{"96.9", "GOLD FM"} << QStringList{"GOLD FM 96.9"};
    // PI 7709, Russia, 2019-05-04, its RadioText groups: no end mark, three
    // segments, the flag toggled at random, many blocks lost.
    QTest::newRow("7709 short RadioText without end mark, flag toggling")
        << QByteArray("7709 2551 ---- 3033\n7709 2552 2C34 2020\n---- 2540 442D 464D\n7709 2542 2C34 ----\n"
                      "7709 2550 442D 464D\n---- 2551 2031 3033\n7709 2540 ---- 464D\n---- 2542 2C34 2020\n"
                      "7709 2550 442D 464D\n7709 2551 ---- 3033\n---- 2552 ---- 2020\n7709 2540 442D 464D\n"
                      "7709 2541 2031 3033\n7709 2542 2C34 2020\n7709 2550 442D 464D\n7709 2551 2031 ----\n"
                      "7709 2540 442D 464D\n7709 2550 442D 464D\n")
        << QStringList{} << QStringList{"D-FM 103,4"};
    // PI 3211, Poland, 2015-09-11, its groups 2A: two texts sent in turn,
    // each once, the A/B flag toggled between them (the end of the first
    // text before).
    const QByteArray text1 = "*  Polskie Radio SA  * Program 1   al.Niepodleglosci 77/85";
    const QByteArray text2 = "00-977 Warszawa    tel.22 645 9115    fax.22 645 5915";
    QTest::newRow("3211 two texts in turn, flag toggled between them")
        << QByteArray("3211 247E 3835 2020|3211 247F 2020 2020|3211 2460 2030 302D|3211 2461 3937 3720|3211 "
                      "2462 5761 7273|3211 2463 7A61 7761|"
                      "3211 2464 2020 2020|3211 2465 7465 6C2E|3211 2466 3232 2036|3211 2467 3435 2039|"
                      "3211 2468 3131 3520|3211 2469 2020 2066|3211 246A 6178 2E32|3211 246B 3220 3634|"
                      "3211 246C 3520 3539|3211 246D 3135 2020|3211 246E 2020 2020|3211 246F 2020 2020|"
                      "3211 2470 2A20 2050|3211 2471 6F6C 736B|3211 2472 6965 2052|3211 2473 6164 696F|"
                      "3211 2474 2053 4120|3211 2475 202A 2050|3211 2476 726F 6772|3211 2477 616D 2031|"
                      "3211 2478 2020 2061|3211 2479 6C2E 4E69|3211 247A 6570 6F64|3211 247B 6C65 676C|"
                      "3211 247C 6F73 6369|3211 247D 2037 372F|3211 247E 3835 2020|3211 247F 2020 2020|"
                      "3211 2460 2030 302D|3211 2461 3937 3720|3211 2462 5761 7273")
               .replace('|', '\n')
        << QStringList{} << QStringList{text2, "", text1, text2};
    // PI 305B, Poland, 2019-05-04: a station that changes its name at the
    // start of a round (learned from the rounds before), then a fade: one
    // segment at a time between long runs of lost groups, "10" of
    // "100,6 FM", "Bo" of "z Bogiem", "776" of "216 776". Never "10Bo776".
    QTest::newRow("305B segments of three names across lost groups")
        << psRoundsB("305B", " Witaj! ", 2) + psRoundsB("305B", " Radio  ", 2) +
               psRoundsB("305B", " Jasna  ", 2) + psRoundsB("305B", "z serca ", 2) +
               QByteArray("305B 0C08 305B 506F\n---- 0C09 305B 6C73\n305B ---- 305B 6B69\n"
                          "305B 0C0F ---- 2020\n305B 0C08 305B 506F\n305B 0C09 305B 6C73\n"
                          "305B 0C0A 305B 6B69\n305B 0C0F 305B 2020\n305B 0C08 305B 506F\n") +
               lostGroups(25) + "305B 0C08 305B 3130\n" + lostGroups(22) + "305B 0C09 ---- 426F\n" +
               lostGroups(19) + "305B 0C0A ---- ----\n" + lostGroups(28) +
               "305B 0C0A 305B 3737\n305B 0C0F 305B 3620\n"
        << QStringList{"Witaj!", "Radio", "Jasna", "z serca", "Polski"} << QStringList{};
    // PI E5BA, Sweden, 2019-05-04: "BÅSTAD" comes whole once, in order,
    // right after segments of "RADIO", and its first segment again ("ÅS"
    // came before as well).
    QTest::newRow("E5BA a name whole once among lost groups")
        << QByteArray("E5BA 0145 7BCD E153|E5BA 2142 7074 ----|---- ---- ---- ----|---- ---- ---- 2054|"
                      "---- ---- ---- ----|---- 2144 ---- 7273|E5BA ---- E256 ----|E5BA ---- 7BCD 4144|"
                      "E5BA 0142 E256 494F|---- ---- ---- ----|---- ---- E256 ----|---- ---- ---- 4144|"
                      "E5BA 0142 E256 494F|---- 2145 ---- ----|---- ---- ---- ----|---- ---- ---- 2052|"
                      "---- 0145 7BCD ----|E5BA ---- ---- ----|---- 0147 ---- ----|---- ---- ---- 2052|"
                      "---- 2146 4865 6176|E5BA 0145 7BCD ----|E5BA ---- ---- ----|E5BA ---- ---- ----|"
                      "---- ---- 656E ----|---- ---- ---- ----|---- ---- ---- ----|---- 0142 ---- 494F|"
                      "E5BA 2148 ---- 2020|---- ---- ---- 2020|---- 0140 ---- ----|---- 0145 7BCD ----|"
                      "E5BA 0140 E256 2042|E5BA 0145 7BCD E153|E5BA 0142 E256 5441|E5BA 0147 7BCD 4420|"
                      "E5BA 0140 E256 2042")
               .replace('|', '\n')
        << QStringList{QString::fromUtf8("BÅSTAD")} << QStringList{};
    // PI E0D4, Romania, 2021-07-28, "GOLD FM" with its last segment once
    // damaged into other characters that passed the check ("M" and 0xCB):
    // the damaged name is not shown, the right one once it came again.
    QTest::newRow("E0D4 a damaged character waits for a second reception")
        << QByteArray("E0D4 0008 E0CD 474F|E0D4 0009 E0CD 4C44|E0D4 000A E0CD 2046|E0D4 000F E0CD 4DCB|"
                      "E0D4 0008 E0CD 474F|E0D4 0009 E0CD 4C44|E0D4 000A E0CD 2046|E0D4 000F E0CD 4D20|"
                      "E0D4 0008 E0CD 474F|E0D4 0009 E0CD 4C44")
               .replace('|', '\n')
        << QStringList{"GOLD FM"} << QStringList{};
    QTest::newRow("headers, time stamps, run-together digits and junk")
        << QByteArray(
               "<recorder=\"RDS Spy\" date=\"2019-05-04\">\n% comment\n\n"
               "D301 0148 E0CD 5241 @2019/05/04 01:38:17.05\nD301014AE0CD4F20\nnot a group\n"
               "D301 0149 E0CD 4449 1234\nD301 0149 E0CD 4449\nD301 014F E0CD 3120\nD301 0148 E0CD 5241\n"
               "D301 0149 E0CD 4449\nD301 014A E0CD 4F20\nD301 014F E0CD 3120\n")
        << QStringList{"RADIO 1"} << QStringList{};
}

void TestRdsRealStations::realLogExcerpts()
{
    QFETCH(QByteArray, log);
    QFETCH(QStringList, ps);
    QFETCH(QStringList, rt);
    RdsDecoder decoder;
    const History h = feed(decoder, logLines(log));
    QCOMPARE(h.ps, ps);
    QCOMPARE(h.rt, rt);
}

void TestRdsRealStations::altFrequencies_data()
{
    QTest::addColumn<QByteArray>("log");
    QTest::addColumn<bool>("known");
    QTest::addColumn<QList<int>>("same");     // kHz
    QTest::addColumn<QList<int>>("regional"); // kHz

    // PI 3211, Poland, 2015-09-11, its groups 0A: method A, 8 frequencies
    // (107.8 first, a filler after the last), one round every five groups.
    const QByteArray round3211 = "3211 0461 E8CB 3030|3211 0462 2F95 3A30|3211 0467 2D0E 3820|"
                                 "3211 0460 017D 2020|3211 0461 02CD 3030|";
    const QList<int> list3211{107800, 92200, 102400, 92000, 88900, 87600, 100000, 87700};
    QTest::newRow("3211 method A, one round: not yet") << round3211 << false << QList<int>{} << QList<int>{};
    QTest::newRow("3211 method A, twice") << round3211 + round3211 << true << list3211 << QList<int>{};
    QByteArray broken = round3211;
    broken.replace("2D0E", "----"); // block C of one group lost
    QTest::newRow("3211 a pair lost in the first round: twice is not enough")
        << broken + round3211 << false << QList<int>{} << QList<int>{};
    QTest::newRow("3211 a pair lost in the first round: three rounds")
        << broken + round3211 + round3211 << true << list3211 << QList<int>{};
    // PI DA04, Germany, 2019-05-04, its groups 0A: method B, the list of
    // the transmitter on 89.0 MHz (17 codes), pairs rising for the same
    // programme and falling for a regional variant; two rounds far apart.
    QTest::newRow("DA04 method B with regional variants")
        << QByteArray("DA04 052C F10F 5357|DA04 0529 010F 5234|DA04 052A 0F02 2046|DA04 052F 240F ----|"
                      "DA04 052C 0F25 5357|DA04 0529 4D0F 5234|DA04 052A 0F89 2046|DA04 052F A50F 4E20|"
                      "DA04 052C C60F 5357|"
                      "DA04 052F F10F 4E20|DA04 052C 010F 5357|---- 0529 0F02 5234|DA04 052A 240F 2046|"
                      "DA04 052F 0F25 ----|DA04 052C 4D0F 5357|---- 0529 0F89 5234|DA04 052A A50F 2046|"
                      "DA04 052F C60F 4E20|")
        << true << QList<int>{87600, 91200, 101200} << QList<int>{87700, 91100, 95200, 104000, 107300};
    // An LF/MF frequency (code 250, then its own code) counts in N but is
    // no VHF alternative.
    const QByteArray lfmf = "D301 0008 E340 2020|D301 0009 FA0A 2020|D301 000A 50CD 2020|";
    QTest::newRow("LF/MF frequency skipped")
        << lfmf + lfmf << true << QList<int>{93900, 95500} << QList<int>{};
    QTest::newRow("no alternative frequencies (N = 0)")
        << QByteArray("D301 0008 E0CD 2020|D301 0009 E0CD 2020|") << true << QList<int>{} << QList<int>{};
}

void TestRdsRealStations::altFrequencies()
{
    QFETCH(QByteArray, log);
    QFETCH(bool, known);
    QFETCH(QList<int>, same);
    QFETCH(QList<int>, regional);
    RdsDecoder decoder;
    feed(decoder, logLines(log.replace('|', '\n')));
    const RdsStation& s = decoder.station();
    QCOMPARE(s.afValid, known);
    QList<int> gotSame, gotRegional;
    for (const RdsAltFrequency& f : s.af)
        (f.regional ? gotRegional : gotSame) << f.kHz;
    QCOMPARE(gotSame, same);
    QCOMPARE(gotRegional, regional);
}

QTEST_GUILESS_MAIN(TestRdsRealStations)
#include "tst_rdsrealstations.moc"
