// SPDX-License-Identifier: GPL-3.0-or-later
// The radio's windows on a desktop, on a real X server driven with xdotool
// and playerctl: Hide minimises the player and a raise brings it back,
// play-pause mutes the tuner as the mute key does, the wheel over the
// player turns the volume, a click in the preset list selects a row and a
// double click tunes it, a resized screen keeps the phone's shape, and the
// soft keys answer the pointer on a screen drawn at scale 2.
#include "app/fmradio_application.h"
#include "desktop/mprisservice.h"
#include "desktop/playerwheel.h"
#include "desktop/windowshape.h"
#include "platform/messaging/qcopchannel.h"
#include "platform/toolkit/app/windowhiding.h"
#include "platform/toolkit/lists/vxlistbox.h"
#include "platform/toolkit/lists/vxoptionsmenu.h"
#include "platform/tuner/simulated/simulatedtuner.h"
#include "radio/channels.h"
#include "radio/fmradio_ui_manager.h"
#include "store/fmradio_datamanager.h"
#include "tests/common/testsupport.h"
#include "tests/desktop/desktopfixture.h"
#include "tests/ui/player/playerfixture.h"
#include "ui/player/fmradio_ui_mainframe.h"
#include "ui/presets/fmradio_ui_bandsummaryview.h"

#include <QtTest>

using namespace playerfixture;
using desktopfixture::run;

namespace {

// Moves the pointer to `pos` of `widget` and presses `button` `count` times.
void click(QWidget* widget, const QPoint& pos, int button, int count = 1)
{
    const QPoint at = widget->mapToGlobal(pos);
    run("xdotool", {"mousemove", QString::number(at.x()), QString::number(at.y())});
    run("xdotool", {"click", "--repeat", QString::number(count), "--delay", "60", QString::number(button)});
}

int volumeNotices()
{
    return dialogs().filter("Playback Volume").size();
}

} // namespace

class TestDesktopWindow : public QObject
{
    Q_OBJECT
private slots:
    void init() { resetAll(); }
    void cleanup() { endRadio(); }

    void hideTakesTheWindowAwayAndARaiseRestores();
    void playPauseMutesTheTuner();
    void wheelOverThePlayerTurnsTheVolume();
    void clickSelectsAndDoubleClickTunesAPreset();
    void fittedSizeKeepsThePhoneShape_data();
    void fittedSizeKeepsThePhoneShape();
    void resizedScreenKeepsThePhoneShape();
    void softKeysWorkAtScaleTwo();
    void metadataNamesTheFrequencyDuringAScan();
};

void TestDesktopWindow::hideTakesTheWindowAwayAndARaiseRestores()
{
    FMRADIO_UI_MainFrame* frame = startRadio();
    QVERIFY(QTest::qWaitForWindowExposed(frame));
    MprisService service(manager());
    QVERIFY(service.start());
    QCopChannel system(channels::System);
    QList<QByteArray> systemMessages;
    connect(&system, &QCopChannel::received, this,
            [&](const QByteArray& message, const QByteArray&) { systemMessages << message; });

    // This X server runs no window manager that could minimise: Hide takes
    // the window out of sight itself.
    QVERIFY(!vxWindowManagerMinimises());
    QVERIFY(openOptions(frame));
    QVERIFY(choose(frame->optionsMenuWidget(), 0)); // Hide
    QTRY_VERIFY(!frame->isVisible());
    // It still tells the system to go to the idle screen, and plays on.
    QTRY_VERIFY(systemMessages.contains(channels::msg::ReturnToIdle));
    QVERIFY(!manager()->hasQuit());

    // The desktop's media controls raise it.
    QVERIFY(desktopfixture::callRoot("Raise"));
    QTRY_VERIFY(frame->isVisible());
    QVERIFY(!frame->isMinimized());

    // So does a second start of the program (its raise request).
    QVERIFY(openOptions(frame));
    QVERIFY(choose(frame->optionsMenuWidget(), 0));
    QTRY_VERIFY(!frame->isVisible());
    QCopChannel::send(QStringLiteral("VESK/Framework/FMRADIO"), "raise()");
    QTRY_VERIFY(frame->isVisible());
    QCOMPARE(manager()->mainFrame(), frame);
}

void TestDesktopWindow::playPauseMutesTheTuner()
{
    startRadio();
    MprisService service(manager());
    QVERIFY(service.start());
    SimulatedTuner::instance().clearCalls();
    desktopfixture::playerctl({"play-pause"});
    QCOMPARE(callsNamed("radio_mute"), QStringList{"radio_mute(1)"});
    QVERIFY(store()->muted);
    desktopfixture::playerctl({"play-pause"});
    QCOMPARE(callsNamed("radio_mute"), QStringList({"radio_mute(1)", "radio_mute(0)"}));
    QVERIFY(!store()->muted);
}

void TestDesktopWindow::wheelOverThePlayerTurnsTheVolume()
{
    FMRADIO_UI_MainFrame* frame = startRadio();
    QVERIFY(QTest::qWaitForWindowExposed(frame));
    QCOMPARE(store()->volume, quint16(5));
    const QPoint middle(frame->width() / 2, frame->height() / 2);

    click(frame, middle, 4); // one notch up
    QTRY_COMPARE(store()->volume, quint16(6));
    QCOMPARE(volumeNotices(), 1);
    click(frame, middle, 5, 3); // three notches down
    QTRY_COMPARE(store()->volume, quint16(3));
    QTRY_COMPARE(volumeNotices(), 4);
    QVERIFY(callsNamed("radio_set_volume").contains("radio_set_volume(3)"));

    // Muted, the wheel does nothing, as the volume keys do nothing.
    store()->muted = true;
    click(frame, middle, 4);
    QTest::qWait(500);
    QCOMPARE(store()->volume, quint16(3));
    QCOMPARE(volumeNotices(), 4);
}

void TestDesktopWindow::clickSelectsAndDoubleClickTunesAPreset()
{
    startRadio();
    QVERIFY(addPreset(0, 0, 90100));
    QVERIFY(addPreset(0, 1, 95300, "Jazz"));
    QVERIFY(addPreset(0, 2, 103700));
    store()->selectedBandIndex = 0;
    QPointer<FMRADIO_UI_BandSummaryView> view = new FMRADIO_UI_BandSummaryView(nullptr, nullptr);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    VxListBox* list = view->listBox();
    const int h = list->rowHeight();
    SimulatedTuner::instance().clearCalls();

    // A click on a row makes it current and plays nothing, also a second
    // click on the current row.
    click(list, QPoint(list->width() / 2, 2 * h + h / 2), 1);
    QTRY_COMPARE(list->currentItem(), 2);
    QTest::qWait(600); // longer than a double click
    click(list, QPoint(list->width() / 2, 2 * h + h / 2), 1);
    QTest::qWait(300);
    QCOMPARE(callsNamed("radio_preset"), QStringList());

    // A double click on another row tunes its station.
    click(list, QPoint(list->width() / 2, h + h / 2), 1, 2);
    QTRY_COMPARE(callsNamed("radio_preset"), QStringList{"radio_preset(95300,0)"});
    if (view) // tuning may have closed it
        view->close(true);
}

void TestDesktopWindow::fittedSizeKeepsThePhoneShape_data()
{
    QTest::addColumn<QSize>("before");
    QTest::addColumn<QSize>("after");
    QTest::addColumn<QSize>("fitted");
    QTest::newRow("wider") << QSize(240, 320) << QSize(360, 330) << QSize(360, 480);
    QTest::newRow("taller") << QSize(240, 320) << QSize(250, 640) << QSize(480, 640);
    QTest::newRow("both smaller") << QSize(480, 640) << QSize(300, 600) << QSize(300, 400);
    QTest::newRow("right already") << QSize(240, 320) << QSize(480, 640) << QSize(480, 640);
}

void TestDesktopWindow::fittedSizeKeepsThePhoneShape()
{
    QFETCH(QSize, before);
    QFETCH(QSize, after);
    QFETCH(QSize, fitted);
    QCOMPARE(WindowShape::fitted(after, before), fitted);
}

void TestDesktopWindow::resizedScreenKeepsThePhoneShape()
{
    FMRADIO_UI_MainFrame* frame = startRadio();
    QVERIFY(QTest::qWaitForWindowExposed(frame));
    QCOMPARE(frame->size(), QSize(240, 320));
    // The window system makes it wider, as a user dragging its edge.
    run("xdotool", {"windowsize", QString::number(frame->winId()), "360", "330"});
    QTRY_COMPARE(frame->size(), QSize(360, 480));
    // The program's own sizes are its own.
    frame->resize(300, 300);
    QTest::qWait(300);
    QCOMPARE(frame->size(), QSize(300, 300));
}

void TestDesktopWindow::softKeysWorkAtScaleTwo()
{
    QProcess radio;
    QVERIFY(desktopfixture::startRadio(radio, {"--scale=2"}));
    const QString id = desktopfixture::findWindow("FM Radio");
    QVERIFY(!id.isEmpty());
    const QString geometry = run("xdotool", {"getwindowgeometry", "--shell", id});
    QVERIFY2(geometry.contains("WIDTH=480\nHEIGHT=640"), qPrintable(geometry));
    // The right soft key, Back, at the bottom right of the doubled screen.
    run("xdotool", {"mousemove", "--window", id, "440", "625", "click", "1"});
    QVERIFY(testsupport::waitFor([&] { return radio.state() == QProcess::NotRunning; }, 10000));
    QCOMPARE(radio.exitCode(), 0);
    QVERIFY(radio.readAllStandardOutput().endsWith("app end\n"));
}

void TestDesktopWindow::metadataNamesTheFrequencyDuringAScan()
{
    FMRADIO_UI_MainFrame* frame = startRadio();
    QVERIFY(frame);
    QVERIFY(addPreset(0, 0, 91500));
    QVERIFY(addPreset(0, 1, 96700));
    MprisService service(manager());
    QVERIFY(service.start());
    const QRegularExpression frequency(QStringLiteral("^\\d+\\.\\d FM$"));
    // Stations without RDS: a station's RDS name would stand in for its
    // frequency (the media-player metadata tests cover that).
    for (const auto& station : SimulatedTuner::instance().stations())
        SimulatedTuner::instance().setStationRds(station.first, QByteArray());
    // A band scan, then a preset scan: while each runs, playerctl reads the
    // metadata, and its title names the frequency being played.
    for (bool presets : {false, true}) {
        if (presets)
            manager()->startScanPresets();
        else
            manager()->startScan();
        QVERIFY(manager()->m_StatusScan);
        for (int i = 0; i < 6; ++i) {
            bool ok = false;
            const QString title = desktopfixture::playerctl({"metadata", "xesam:title"}, &ok);
            QVERIFY2(ok && frequency.match(title).hasMatch(), qPrintable(title));
            QTest::qWait(250);
        }
        // Pause and play mute and unmute the station played; the scan goes on.
        desktopfixture::playerctl({"pause"});
        QVERIFY(testsupport::waitFor([] { return store()->muted; }));
        QVERIFY(manager()->m_StatusScan);
        desktopfixture::playerctl({"play"});
        QVERIFY(testsupport::waitFor([] { return !store()->muted; }));
        manager()->stopSearch();
    }
}

int main(int argc, char** argv)
{
    FMRADIO_Application app(argc, argv);
    app.installEventFilter(new PlayerWheel(&app));
    app.installEventFilter(new WindowShape(&app));
    TestDesktopWindow test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_desktopwindow.moc"
