// SPDX-License-Identifier: GPL-3.0-or-later
// The player's reception marks on the simulated tuner: stereo or mono and
// the signal meter of the station tuned, the mute mark in their place while
// muted, nothing during a search; the reception read only while the player
// is on the screen and plays unmuted; and no timer-driven drawing at all
// while the window is minimised.
#include "platform/toolkit/widgets/vxlabel.h"
#include "platform/toolkit/widgets/vxscrollpanel.h"
#include "platform/tuner/radio.h"
#include "platform/tuner/simulated/simulatedtuner.h"
#include "platform/tuner/tunerstatus.h"
#include "radio/fmradio_ui_manager.h"
#include "store/fmradio_band.h"
#include "store/fmradio_datamanager.h"
#include "tests/common/rdsblocks.h"
#include "tests/common/testsupport.h"
#include "tests/ui/player/playerfixture.h"
#include "ui/player/fmradio_ui_mainframe.h"
#include "ui/player/rdsview.h"
#include "ui/player/receptionmarks.h"
#include "ui/player/tuningscale.h"

#include <QApplication>
#include <QTest>
#include <QTimerEvent>

using namespace playerfixture;

namespace {

// Tunes `kHz` as the player's keys do: the store's frequency, then the tuner.
void tune(FMRADIO_UI_MainFrame* frame, int kHz)
{
    store()->setFrequency(quint32(kHz));
    radio_preset(kHz, store()->muted ? 1 : 0);
    frame->refreshDisplay(false, false);
}

// Pixels in `image` brighter than mid-grey: what the marks light.
int brightPixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += qGray(image.pixel(x, y)) > 160;
    return n;
}

QImage marksAsShown(FMRADIO_UI_MainFrame* frame)
{
    ReceptionMarks* marks = frame->receptionMarks();
    return frame->contentArea()->grab(marks->geometry()).toImage();
}

// Counts the timer events that reach widgets (drawing driven by timers).
class WidgetTimerCounter : public QObject
{
public:
    int count = 0;
    QStringList receivers;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Timer && watched->isWidgetType()) {
            ++count;
            receivers << QString::fromLatin1(watched->metaObject()->className());
        }
        return false;
    }
};

} // namespace

class TestPlayerMarks : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        resetAll();
        SimulatedTuner::instance().setStations({{91300, 30}, {96700, 85}, {101300, 55}});
        frame = startRadio();
        QVERIFY(frame);
        QVERIFY(!store()->muted);
    }
    void cleanup() { resetAll(); }

    void marksFollowTheStation_data();
    void marksFollowTheStation();
    void muteMarkInPlaceOfTheMeter();
    void nothingShownDuringASearch();
    void receptionReadOnlyWhileShownAndPlaying();
    void minimisedWindowRunsNoAnimation();

private:
    FMRADIO_UI_MainFrame* frame = nullptr;
};

void TestPlayerMarks::marksFollowTheStation_data()
{
    QTest::addColumn<int>("kHz");
    QTest::addColumn<bool>("stereo");
    QTest::addColumn<int>("bars");
    QTest::newRow("strong station: stereo, all bars") << 96700 << true << 5;
    QTest::newRow("middling station: stereo") << 101300 << true << 3;
    QTest::newRow("weak station: mono") << 91300 << false << 2;
    QTest::newRow("between stations: mono, no bar") << 99000 << false << 0;
}

void TestPlayerMarks::marksFollowTheStation()
{
    QFETCH(int, kHz);
    QFETCH(bool, stereo);
    QFETCH(int, bars);
    ReceptionMarks* marks = frame->receptionMarks();
    // From another station, so the marks have to change to what this one sends.
    tune(frame, kHz == 96700 ? 91300 : 96700);
    const QImage before = marksAsShown(frame);
    tune(frame, kHz);
    QCOMPARE(marks->showsStereo(), stereo);
    QCOMPARE(marks->showsMono(), !stereo);
    QCOMPARE(marks->litBars(), bars);
    QVERIFY(!marks->showsMute());
    QVERIFY(marks->isVisible());
    // Drawn in the picture's top right corner, above the RDS lines, and
    // lighter the more bars are lit.
    const QRect area = marks->geometry();
    QVERIFY(area.right() >= frame->contentArea()->width() - 12 && area.top() <= 12);
    QVERIFY(!area.intersects(frame->tuningScale()->geometry()));
    const QImage after = marksAsShown(frame);
    QVERIFY(after != before);
    const int lit = brightPixels(after);
    if (bars == 5)
        QVERIFY2(lit > brightPixels(before), qPrintable(QString::number(lit)));
    else
        QVERIFY2(lit < brightPixels(before), qPrintable(QString::number(lit)));
}

void TestPlayerMarks::muteMarkInPlaceOfTheMeter()
{
    ReceptionMarks* marks = frame->receptionMarks();
    tune(frame, 96700);
    const QImage playing = marksAsShown(frame);
    QTest::keyClick(frame, Qt::Key_Asterisk);
    QVERIFY(store()->muted);
    QVERIFY(marks->showsMute());
    QVERIFY(!marks->showsStereo() && !marks->showsMono());
    QCOMPARE(marks->litBars(), -1);
    const QImage muted = marksAsShown(frame);
    QVERIFY(muted != playing);
    // The mute mark carries the red stroke; the playing marks have none.
    auto reddish = [](const QImage& image) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                n += c.red() > 180 && c.green() < 130 && c.blue() < 120;
            }
        return n;
    };
    QVERIFY(reddish(muted) > 4);
    QCOMPARE(reddish(playing), 0);
    // A retune while muted keeps the mute mark.
    tune(frame, 101300);
    QVERIFY(marks->showsMute());
    // Unmuted, the new station's marks come back.
    QTest::keyClick(frame, Qt::Key_Asterisk);
    QVERIFY(!store()->muted);
    QVERIFY(!marks->showsMute());
    QVERIFY(marks->showsStereo());
    QCOMPARE(marks->litBars(), 3);
}

void TestPlayerMarks::nothingShownDuringASearch()
{
    ReceptionMarks* marks = frame->receptionMarks();
    tune(frame, 91300);
    manager()->startSeek(true);
    QVERIFY(manager()->m_SearchState);
    QVERIFY(!marks->showsStereo() && !marks->showsMono() && !marks->showsMute());
    QCOMPARE(marks->litBars(), -1);
    QCOMPARE(brightPixels(marksAsShown(frame)), 0);
    // The seek stops on the next station; its marks show.
    QVERIFY(testsupport::waitFor([] { return !manager()->m_SearchState; }, 10000));
    QCOMPARE(int(store()->currentBand->lastfreq), 96700);
    QVERIFY(marks->showsStereo());
    QCOMPARE(marks->litBars(), 5);
}

void TestPlayerMarks::receptionReadOnlyWhileShownAndPlaying()
{
    SimulatedTuner& tuner = SimulatedTuner::instance();
    TunerStatus& status = TunerStatus::instance();
    tune(frame, 96700);
    QVERIFY(status.watching());
    QVERIFY(tuner.receptionWatched());

    QTest::keyClick(frame, Qt::Key_Asterisk); // muted
    QVERIFY(!tuner.receptionWatched());
    QTest::keyClick(frame, Qt::Key_Asterisk);
    QVERIFY(tuner.receptionWatched());

    frame->showMinimized();
    QTRY_VERIFY(frame->isMinimized());
    QVERIFY(!status.watching());
    QVERIFY(!tuner.receptionWatched());
    frame->showNormal();
    QTRY_VERIFY(!frame->isMinimized());
    QTRY_VERIFY(tuner.receptionWatched());

    manager()->enterStandby();
    QVERIFY(!tuner.receptionWatched());
    QVERIFY(!frame->receptionMarks()->showsStereo());
}

void TestPlayerMarks::minimisedWindowRunsNoAnimation()
{
    tune(frame, 91300); // a station that sends no RDS of its own
    const QByteArray text = "A RadioText much longer than the player is wide: it scrolls";
    rdsblocks::hear(rdsblocks::station("WEAK FM", text, 2, 0xd3a1, 10));
    RdsView* rds = frame->rdsView();
    QCOMPARE(rds->radioText(), QString::fromLatin1(text));
    QVERIFY(rds->textLabel()->isMarqueeRunning());

    WidgetTimerCounter counter;
    qApp->installEventFilter(&counter);
    QTest::qWait(500);
    QVERIFY(counter.count > 0); // the marquee moves while shown

    frame->showMinimized();
    QTRY_VERIFY(frame->isMinimized());
    QVERIFY(!rds->textLabel()->isMarqueeRunning());
    counter.count = 0;
    counter.receivers.clear();
    QTest::qWait(1000);
    QVERIFY2(counter.count == 0, qPrintable(counter.receivers.join(QLatin1Char(' '))));

    frame->showNormal();
    QTRY_VERIFY(!frame->isMinimized());
    QTRY_VERIFY(rds->textLabel()->isMarqueeRunning());
    const int offset = rds->textLabel()->marqueeOffset();
    QTRY_VERIFY(rds->textLabel()->marqueeOffset() != offset);
    qApp->removeEventFilter(&counter);
}

QTEST_MAIN(TestPlayerMarks)
#include "tst_playermarks.moc"
