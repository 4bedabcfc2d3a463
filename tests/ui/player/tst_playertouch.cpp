// SPDX-License-Identifier: GPL-3.0-or-later
// The player screen worked by touch alone, with Qt's touch events from a
// registered touch screen: taps as clicks, the five-way control's arrows
// tapped and held, a swipe on the tuning scale, a tap on the frequency.
#include "platform/toolkit/input/vxfivewaybutton.h"
#include "platform/toolkit/input/vxkeys.h"
#include "platform/toolkit/lists/vxoptionsmenu.h"
#include "platform/toolkit/widgets/vxlabel.h"
#include "platform/toolkit/widgets/vxsoftkey.h"
#include "platform/tuner/simulated/simulatedtuner.h"
#include "radio/fmradio_ui_manager.h"
#include "store/fmradio_band.h"
#include "store/fmradio_datamanager.h"
#include "tests/common/testsupport.h"
#include "tests/ui/player/playerfixture.h"
#include "ui/player/fmradio_ui_mainframe.h"
#include "ui/player/tuningscale.h"
#include "ui/presets/fmradio_ui_bandsummaryview.h"

#include <QApplication>
#include <QPointingDevice>
#include <QtTest>

using namespace playerfixture;
using Frame = FMRADIO_UI_MainFrame;

namespace {

QPointingDevice* touchScreen()
{
    static QPointingDevice* device = QTest::createTouchDevice();
    return device;
}

void touchDown(QWidget* widget, const QPoint& at)
{
    // Events go to the widget's top-level window with the target widget named, so the point is
    // given in the widget's own coordinates; touch point id 0 throughout makes press, move and
    // release one finger.
    QTest::touchEvent(widget->window(), touchScreen()).press(0, at, widget);
}

void touchUp(QWidget* widget, const QPoint& at)
{
    QTest::touchEvent(widget->window(), touchScreen()).release(0, at, widget);
}

void tap(QWidget* widget, const QPoint& at)
{
    touchDown(widget, at);
    // The 50 ms wait lets the event loop run between press and release, so the two arrive apart as
    // they would from a finger.
    QTest::qWait(50);
    touchUp(widget, at);
}

// The middle of a five-way direction's region.
QPoint directionPoint(VxFiveWayButton* fiveWay, int direction)
{
    const QPoint c = fiveWay->rect().center();
    // r is two fifths of the smaller side: on a 100 x 60 control it is 24, so the Right point lies
    // 24 px right of the centre, well inside the control's rect.
    const int r = std::min(fiveWay->width(), fiveWay->height()) * 2 / 5;
    switch (direction) {
    case VxKeys::Left:
        return c - QPoint(r, 0);
    case VxKeys::Right:
        return c + QPoint(r, 0);
    case VxKeys::Up:
        return c - QPoint(0, r);
    // Any other direction, Down included, gives the point below the centre.
    default:
        return c + QPoint(0, r);
    }
}

FMRADIO_UI_BandSummaryView* shownList()
{
    // The preset list is opened as a window of its own, so the top-level widgets are searched; the
    // first visible one is returned, or null when none is shown.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* view = qobject_cast<FMRADIO_UI_BandSummaryView*>(w); view && view->isVisible())
            return view;
    return nullptr;
}

} // namespace

class TestPlayerTouch : public QObject
{
    Q_OBJECT

private slots:
    // Called before and after every test function, so none starts with what the one before it
    // left.
    void init() { resetAll(); }
    void cleanup() { resetAll(); }

    void tapsActAsClicks()
    {
        Frame* frame = startRadio();
        QVERIFY(frame);
        store()->setFrequency(98000);
        // The frame is refreshed after the store changes so it shows 98000 before the arrows are
        // tapped.
        frame->refreshDisplay(false, false);
        clearCallsAndTap(frame->fiveWayControl(), directionPoint(frame->fiveWayControl(), VxKeys::Right));
        // The expected text is the call the simulated tuner logs: from 98000, Right presets one
        // step up, 98100.
        QCOMPARE(callsNamed("radio_preset"), QStringList{"radio_preset(98100,0)"});
        clearCallsAndTap(frame->fiveWayControl(), directionPoint(frame->fiveWayControl(), VxKeys::Left));
        // Left from 98100 goes back to 98000, which the frame shows as "98.0 FM".
        QCOMPARE(callsNamed("radio_preset"), QStringList{"radio_preset(98000,0)"});
        QCOMPARE(frame->frequencyText(), QStringLiteral("98.0 FM"));

        // The left soft key opens the options menu.
        VxSoftKey* keys = frame->softKeyBar();
        // A quarter of the bar's width is in its left half, where the left soft key is.
        tap(keys, QPoint(keys->width() / 4, keys->height() / 2));
        // The menu opens only once the tap's events are handled, so the test waits up to 2000 ms
        // for it.
        QVERIFY(testsupport::waitFor([&] { return frame->optionsMenuWidget()->isVisible(); }, 2000));
        frame->optionsMenuWidget()->close(false);
    }

    void heldArrowSeeks()
    {
        // A single station at 107900 gives the seek somewhere to stop.
        SimulatedTuner::instance().setStations({{107900, 60}});
        Frame* frame = startRadio();
        QVERIFY(frame);
        VxFiveWayButton* fiveWay = frame->fiveWayControl();
        const QPoint right = directionPoint(fiveWay, VxKeys::Right);
        // The finger stays down: the seek must start while the arrow is still held.
        touchDown(fiveWay, right);
        QVERIFY(testsupport::waitFor([] { return manager()->m_SearchState; }, 2000));
        QCOMPARE(frame->stationText(), QStringLiteral("Seeking"));
        touchUp(fiveWay, right);
        // After the release the seek carries on; 20 s allows it to cross the band from where a
        // fresh radio starts.
        QVERIFY(testsupport::waitFor([] { return !manager()->m_SearchState; }, 20000));
        QCOMPARE(store()->currentBand->lastfreq, 107900);
    }

    // A swipe tunes one channel per tick spacing it covers, up to the right,
    // and stops at the band's ends rather than going round.
    void swipeOnTheScaleTunes_data()
    {
        QTest::addColumn<int>("startKHz");
        QTest::addColumn<double>("ticks");
        QTest::addColumn<bool>("seeking");
        QTest::addColumn<int>("endKHz");
        // Each row gives the start, the ticks swiped (the sign is the direction), whether a seek
        // runs, and the end: 3.5 ticks covers three whole spacings, 98000 + 3 × 100 = 98300.
        QTest::newRow("three to the right") << 98000 << 3.5 << false << 98300;
        QTest::newRow("two to the left") << 98000 << -2.5 << false << 97800;
        QTest::newRow("less than a tick: a tap") << 98000 << 0.4 << false << 98000;
        // Six steps up from 107800 would pass the band's top; the frequency stays at 108000.
        QTest::newRow("past the top") << 107800 << 6.5 << false << 108000;
        // Five steps down from 87700 would go below the band; it stays at 87500.
        QTest::newRow("past the bottom") << 87700 << -5.5 << false << 87500;
        // While a seek runs the swipe leaves the frequency as it was.
        QTest::newRow("while seeking") << 98000 << 3.5 << true << 98000;
    }

    void swipeOnTheScaleTunes()
    {
        QFETCH(int, startKHz);
        QFETCH(double, ticks);
        QFETCH(bool, seeking);
        QFETCH(int, endKHz);

        // No stations, so nothing the tuner finds changes the frequency during the swipe.
        SimulatedTuner::instance().setStations({});
        Frame* frame = startRadio();
        QVERIFY(frame);
        store()->setFrequency(quint32(startKHz));
        frame->refreshDisplay(false, false);
        if (seeking)
            manager()->m_SearchState = true;
        TuningScale* scale = frame->tuningScale();
        QVERIFY(scale->isVisible());
        // Tick counts are turned into whole pixels below, so the spacing must be wide enough for
        // fractions of a tick, such as 0.4, to stay below one spacing.
        QVERIFY(scale->tickSpacing() > 4);

        const QPoint from(scale->width() / 2, scale->height() / 2);
        touchDown(scale, from);
        // In small moves, as a finger goes.
        const int steps = 8;
        QPoint at = from;
        for (int i = 1; i <= steps; ++i) {
            // x grows evenly to ticks × spacing at the eighth step, truncated to int: with a
            // spacing of 10 and 3.5 ticks the moves end 35 px right; y alternates between 0 and 1
            // px.
            at = from + QPoint(int(ticks * scale->tickSpacing() * i / steps), i % 2);
            QTest::touchEvent(frame, touchScreen()).move(0, at, scale);
            QTest::qWait(10);
        }
        touchUp(scale, at);
        // Cleared right after the release so the seeking row leaves no flag set for the checks or
        // the next row.
        manager()->m_SearchState = false;
        QCOMPARE(store()->currentBand->lastfreq, endKHz);
        // Both the stored frequency and the scale's own must have moved to the end.
        QCOMPARE(scale->frequency(), quint32(endKHz));
    }

    void tapOnTheFrequencyOpensThePresetList_data()
    {
        QTest::addColumn<bool>("controlsEnabled");
        QTest::newRow("enabled") << true;
        QTest::newRow("while seeking") << false;
    }

    void tapOnTheFrequencyOpensThePresetList()
    {
        QFETCH(bool, controlsEnabled);
        Frame* frame = startRadio();
        QVERIFY(frame);
        // Band index 1 is the one whose preset list is titled "FM 2".
        QVERIFY(store()->setCurrentBand(1));
        frame->refreshDisplay(false, false);
        // A set seek flag stands for the controls being disabled.
        manager()->m_SearchState = !controlsEnabled;
        VxLabel* frequency = frame->frequencyLine();
        tap(frequency, frequency->rect().center());
        // Cleared once the tap has been delivered, so nothing after it runs as if seeking.
        manager()->m_SearchState = false;
        if (!controlsEnabled) {
            // 200 ms gives a list time to appear, so its absence means the tap was ignored.
            QTest::qWait(200);
            QVERIFY(!shownList());
            return;
        }
        QVERIFY(testsupport::waitFor([] { return shownList() != nullptr; }, 2000));
        QCOMPARE(shownList()->appTitle(), QStringLiteral("FM 2 Station Presets"));
        // As Back does: the list closes and is deleted.
        shownList()->close(true);
    }

private:
    void clearCallsAndTap(QWidget* widget, const QPoint& at)
    {
        // Clearing the log first means callsNamed sees only calls this tap caused.
        SimulatedTuner::instance().clearCalls();
        tap(widget, at);
    }
};

QTEST_MAIN(TestPlayerTouch)
#include "tst_playertouch.moc"
