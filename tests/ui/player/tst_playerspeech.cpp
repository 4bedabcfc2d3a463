// SPDX-License-Identifier: GPL-3.0-or-later
// What the player says to a screen reader by itself: each real change once
// (a new frequency, the station's name, its RadioText, mute), changes close
// together in one announcement, and nothing while nothing changes: not at
// the start, not while a text scrolls, not when a station repeats what it
// sent, not page by page of a name that pages through words.
#include "platform/toolkit/accessibility/vxaccessibility.h"
#include "platform/toolkit/accessibility/vxannouncer.h"
#include "platform/toolkit/widgets/vxlabel.h"
#include "platform/tuner/radio.h"
#include "platform/tuner/simulated/simulatedtuner.h"
#include "store/fmradio_datamanager.h"
#include "tests/common/rdsblocks.h"
#include "tests/ui/player/playerfixture.h"
#include "ui/player/fmradio_ui_mainframe.h"
#include "ui/player/playerspeech.h"
#include "ui/player/rdsview.h"

#include <QAccessible>
#include <QTest>

using namespace playerfixture;

class TestPlayerSpeech : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { VxAccessibility::install(); }
    void init();
    void cleanup() { resetAll(); }
    void eachRealChangeOnce();
    void pagingNameSaidOnce();
    void muteSaid();

private:
    void tune(int kHz);
    // Waits past the settling time for what is said next; the texts said.
    QStringList said(int waitMs = PlayerSpeech::SettleMilliseconds + 150);

    FMRADIO_UI_MainFrame* frame = nullptr;
    VxAnnouncer* announcer = nullptr;
    QStringList texts;
};

void TestPlayerSpeech::init()
{
    resetAll();
    // Stations that send no RDS of their own: the test says what they send.
    SimulatedTuner::instance().setStations({{91300, 30}, {93500, 60}});
    frame = startRadio();
    QVERIFY(frame);
    announcer = frame->speech()->announcer();
    texts.clear();
    connect(announcer, &QObject::destroyed, this, [this] { announcer = nullptr; });
}

void TestPlayerSpeech::tune(int kHz)
{
    store()->setFrequency(quint32(kHz));
    radio_preset(kHz, store()->muted ? 1 : 0);
    frame->refreshDisplay(false, false);
}

QStringList TestPlayerSpeech::said(int waitMs)
{
    const int before = announcer->count();
    QStringList now;
    QTest::qWait(waitMs);
    if (announcer->count() != before)
        now << announcer->text();
    // More than one announcement within the wait shows as a count.
    for (int i = before + 1; i < announcer->count(); ++i)
        now << QStringLiteral("(another)");
    return now;
}

void TestPlayerSpeech::eachRealChangeOnce()
{
    // The player's first lines are read with its window, not announced.
    QCOMPARE(said(), QStringList());

    tune(91300);
    const QByteArray rt = "A RadioText much longer than the player is wide: it scrolls";
    rdsblocks::hear(rdsblocks::station("WEAK FM", rt, 2, 0xd3a1, 10));
    const QStringList first = said();
    QCOMPARE(first.size(), 1);
    QVERIFY2(first.first().startsWith(QStringLiteral("91.3 FM")), qPrintable(first.first()));
    QVERIFY(first.first().contains(QStringLiteral("WEAK FM")));
    QVERIFY2(first.first().contains(QString::fromLatin1(rt)), qPrintable(first.first()));
    QCOMPARE(QAccessible::queryAccessibleInterface(announcer)->text(QAccessible::Name), first.first());

    // The same station again, and its text scrolling: nothing new to say.
    rdsblocks::hear(rdsblocks::station("WEAK FM", rt, 2, 0xd3a1, 10));
    QTRY_VERIFY(frame->rdsView()->textLabel()->isMarqueeRunning());
    QCOMPARE(said(1500), QStringList());

    // A new RadioText is said alone.
    rdsblocks::hear(rdsblocks::station("WEAK FM", "Next: the news", 2, 0xd3a1, 10));
    QCOMPARE(said(), QStringList{QStringLiteral("Next: the news")});

    // Another station: its frequency, then its name when it comes.
    tune(93500);
    QVERIFY(said().value(0).startsWith(QStringLiteral("93.5 FM")));
    rdsblocks::hear(rdsblocks::station("CITY", QByteArray(), 2, 0xd3a2, 10));
    QCOMPARE(said(), QStringList{QStringLiteral("CITY")});
}

void TestPlayerSpeech::pagingNameSaidOnce()
{
    tune(91300);
    said();
    // A station whose name pages through words, a page every few seconds.
    rdsblocks::hear(rdsblocks::station("LISTEN", QByteArray(), 2, 0xd3a1, 10));
    QCOMPARE(said(), QStringList{QStringLiteral("LISTEN")});
    for (const char* page : {"TO THE", "BEST", "MUSIC", "LISTEN"}) {
        rdsblocks::hear(rdsblocks::station(page, QByteArray(), 2, 0xd3a1, 10));
        QCOMPARE(frame->rdsView()->nameText(), QString::fromLatin1(page));
        QCOMPARE(said(), QStringList());
    }
}

void TestPlayerSpeech::muteSaid()
{
    QTest::keyClick(frame, Qt::Key_Asterisk);
    QTRY_VERIFY(store()->muted);
    QCOMPARE(said(), QStringList{QStringLiteral("Muted")});
    QTest::keyClick(frame, Qt::Key_Asterisk);
    QTest::keyClick(frame, Qt::Key_Asterisk);
    // Unmuted and muted again before it settled: nothing changed.
    QCOMPARE(said(), QStringList());
}

QTEST_MAIN(TestPlayerSpeech)
#include "tst_playerspeech.moc"
