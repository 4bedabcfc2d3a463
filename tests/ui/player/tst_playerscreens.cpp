// SPDX-License-Identifier: GPL-3.0-or-later
// Screenshots of the player screen in its main states, on a real X server,
// saved as test artefacts: a named preset playing, seeking, scanning, muted
// with the options menu open, the band submenu open, and the station's RDS
// name and text over the picture; the reception marks in the corner.
#include "platform/toolkit/lists/vxoptionsmenu.h"
#include "platform/toolkit/text/vxtext.h"
#include "platform/toolkit/widgets/vxlabel.h"
#include "platform/toolkit/widgets/vxpanel.h"
#include "platform/toolkit/widgets/vxscrollpanel.h"
#include "platform/tuner/radio.h"
#include "platform/tuner/simulated/simulatedtuner.h"
#include "radio/altfrequencyfollower.h"
#include "radio/fmradio_ui_manager.h"
#include "rds/rdsreception.h"
#include "store/fmradio_band.h"
#include "store/fmradio_datamanager.h"
#include "tests/common/rdsblocks.h"
#include "tests/common/testsupport.h"
#include "tests/ui/player/playerfixture.h"
#include "ui/player/fmradio_ui_mainframe.h"
#include "ui/player/rdsview.h"
#include "ui/player/receptionmarks.h"
#include "ui/player/recordingmark.h"
#include "ui/player/tuningscale.h"

#include <QDir>
#include <QPainter>
#include <QTest>

using namespace playerfixture;
using Frame = FMRADIO_UI_MainFrame;

namespace {

// The window with the menus open over it, as the user sees them.
QImage screen(Frame* frame)
{
    QTest::qWait(100);
    QPixmap shot = frame->grab();
    QPainter p(&shot);
    for (VxOptionsMenu* menu : {frame->optionsMenuWidget(), frame->bandMenuWidget()}) {
        if (menu && menu->isVisible())
            p.drawPixmap(menu->mapToGlobal(QPoint(0, 0)) - frame->mapToGlobal(QPoint(0, 0)), menu->grab());
    }
    p.end();
    return shot.toImage();
}

void save(const QImage& image, const QString& name)
{
    const QString path = QDir(testsupport::artefactDir()).filePath(name + QStringLiteral(".png"));
    QVERIFY2(image.save(path), qPrintable(path));
}

// Share of pixels in `area` that differ from the colour at its top left.
double busyShare(const QImage& image, const QRect& area)
{
    const QRgb base = image.pixel(area.topLeft());
    int differ = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            differ += image.pixel(x, y) != base;
    return double(differ) / (area.width() * area.height());
}

} // namespace

class TestPlayerScreens : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup()
    {
        resetAll();
        vxRemoveTranslations();
    }

    void namedPreset();
    void seeking();
    void scanning();
    void mutedWithOptions();
    void bandSubmenu();
    void rdsNameAndText();
    void recordingMark();
    void sleepTimerTimeLeft();
    void afterAnAltFrequencyMove();
    void inOtherLanguages_data();
    void inOtherLanguages();

private:
    Frame* frame = nullptr;
};

void TestPlayerScreens::init()
{
    resetAll();
    // The named preset's station comes in stereo, four bars of five.
    SimulatedTuner::instance().setStations({{91300, 70}, {98800, 72}, {107900, 60}});
    frame = startRadio();
    QVERIFY(frame);
    QVERIFY(addPreset(0, 0, 89100));
    QVERIFY(addPreset(0, 2, 98800, QStringLiteral("Jazz Radio Lounge")));
    QVERIFY(store()->selectPreset(2, 0));
    radio_preset(98800, 0);
    frame->refreshDisplay(false, false);
}

void TestPlayerScreens::namedPreset()
{
    QCOMPARE(frame->stationText(), QStringLiteral("FM 1 Jazz Radio Lounge"));
    const QImage shot = screen(frame);
    save(shot, QStringLiteral("player-named-preset"));
    // Both lines are drawn in the strip beside the five-way control.
    const QRect strip = frame->controllerStrip()->geometry().translated(frame->contentArea()->pos());
    QVERIFY(busyShare(shot, strip) > 0.2);
    // So are the stereo mark and the meter in the picture's corner.
    ReceptionMarks* marks = frame->receptionMarks();
    QVERIFY(marks->showsStereo());
    QCOMPARE(marks->litBars(), 4);
    QVERIFY(busyShare(shot, marks->geometry().translated(frame->contentArea()->pos())) > 0.2);
}

void TestPlayerScreens::seeking()
{
    QTest::keyPress(frame, Qt::Key_Right);
    QVERIFY(testsupport::waitFor([] { return manager()->m_SearchState; }, 2000));
    QCOMPARE(frame->stationText(), QStringLiteral("Seeking"));
    save(screen(frame), QStringLiteral("player-seeking"));
    QTest::keyRelease(frame, Qt::Key_Right);
}

void TestPlayerScreens::scanning()
{
    QVERIFY(openOptions(frame));
    QVERIFY(choose(frame->optionsMenuWidget(), Frame::ItemScan));
    QCOMPARE(frame->stationText(), QStringLiteral("Scanning"));
    save(screen(frame), QStringLiteral("player-scanning"));
}

void TestPlayerScreens::mutedWithOptions()
{
    QTest::keyClick(frame, Qt::Key_Asterisk);
    QVERIFY(store()->muted);
    QVERIFY(openOptions(frame));
    QCOMPARE(frame->optionsMenuWidget()->text(Frame::ItemMute), QStringLiteral("Unmute [*]"));
    QVERIFY(frame->receptionMarks()->showsMute());
    save(screen(frame), QStringLiteral("player-muted-options"));
}

void TestPlayerScreens::bandSubmenu()
{
    QVERIFY(openOptions(frame));
    QVERIFY(choose(frame->optionsMenuWidget(), Frame::ItemBands));
    QVERIFY(testsupport::waitFor([this] { return frame->bandMenuWidget()->isVisible(); }, 2000));
    QVERIFY(frame->bandMenuWidget()->isItemChecked(0));
    save(screen(frame), QStringLiteral("player-band-submenu"));
}

void TestPlayerScreens::rdsNameAndText()
{
    RdsView* rds = frame->rdsView();
    const QImage before = screen(frame);
    QVERIFY(!rds->nameLabel()->isVisible());

    const QByteArray text = "Now playing: Take Five, The Dave Quartet, live from the lounge";
    // The preset was chosen in the store only: the tuner goes there too, as
    // RDS is shown only for the frequency the tuner really took.
    radio_preset(98800, 0);
    rdsblocks::hear(rdsblocks::station("JAZZ FM", text, 2, 0xd3a1, 24));
    QCOMPARE(rds->nameText(), QStringLiteral("JAZZ FM"));
    QCOMPARE(rds->typeText(), QStringLiteral("Jazz music"));
    QCOMPARE(rds->radioText(), QString::fromLatin1(text));
    QVERIFY(rds->nameLabel()->isVisible());
    // The text is too long for the screen: it scrolls.
    QVERIFY(testsupport::waitFor([rds] { return rds->textLabel()->marqueeOffset() != 0; }, 3000));
    const QImage shot = screen(frame);
    save(shot, QStringLiteral("player-rds"));
    // Drawn over the picture, above the strip; the two lines stay as they were.
    const QRect area = rds->geometry().translated(frame->contentArea()->pos());
    QVERIFY(area.bottom() <
            frame->controllerStrip()->geometry().translated(frame->contentArea()->pos()).top());
    // ... and clear of the tuning scale, whose needle moves at a retune.
    QVERIFY(!rds->geometry().intersects(frame->tuningScale()->geometry()));
    QVERIFY(shot.copy(area) != before.copy(area));
    QCOMPARE(frame->stationText(), QStringLiteral("FM 1 Jazz Radio Lounge"));

    // A retune clears it, and the picture shows as before.
    frame->setFocus();
    QTest::keyClick(frame, Qt::Key_Right);
    QVERIFY(testsupport::waitFor([rds] { return rds->nameText().isEmpty(); }, 2000));
    QVERIFY(rds->radioText().isEmpty());
    QVERIFY(rds->typeText().isEmpty());
    QVERIFY(!rds->nameLabel()->isVisible());
    // (Below the reception marks, which show the new frequency's reception.)
    QRect lines = area;
    lines.setTop(frame->receptionMarks()->geometry().translated(frame->contentArea()->pos()).bottom() + 1);
    QVERIFY(screen(frame).copy(lines) == before.copy(lines));
}

void TestPlayerScreens::recordingMark()
{
    const QImage before = screen(frame);
    QString why;
    QVERIFY2(manager()->startRecording(&why), qPrintable(why));
    // Without a music folder set by xdg-user-dirs, recordings go to ~/Music.
    QVERIFY(manager()->recordingPath().startsWith(QDir::homePath() + QStringLiteral("/Music/FM Radio/")));
    RecordingMark* mark = frame->recordingMark();
    QTRY_COMPARE_WITH_TIMEOUT(mark->timeText(), QStringLiteral("0:01"), 3000);
    const QImage shot = screen(frame);
    save(shot, QStringLiteral("player-recording"));
    // Drawn in the picture's corner, clear of the scale and the strip.
    const QRect area = mark->geometry().translated(frame->contentArea()->pos());
    QVERIFY(frame->contentArea()->rect().contains(mark->geometry()));
    QVERIFY(!mark->geometry().intersects(frame->tuningScale()->geometry()));
    QVERIFY(!mark->geometry().intersects(frame->controllerStrip()->geometry()));
    QVERIFY(!mark->geometry().intersects(frame->receptionMarks()->geometry()));
    QVERIFY(busyShare(shot, area) > 0.2);
    QVERIFY(shot.copy(area) != before.copy(area));
    QVERIFY(manager()->stopRecording(&why));
    QVERIFY(!mark->isVisible());
    QVERIFY(screen(frame).copy(area) == before.copy(area));
}

void TestPlayerScreens::sleepTimerTimeLeft()
{
    // With the station's RDS, as it mostly shows.
    radio_preset(98800, 0);
    rdsblocks::hear(rdsblocks::station("JAZZ FM", "Jazz all night", 2, 0xd3a1, 24));
    const QImage before = screen(frame);
    QString why;
    QVERIFY(manager()->setSleepTimer(30, &why));
    QVERIFY(QStringList({"Off in 30:00", "Off in 29:59"}).contains(frame->sleepText()));
    const QImage shot = screen(frame);
    save(shot, QStringLiteral("player-sleep-timer"));
    // Drawn in the picture's top left corner (the right one holds the
    // reception and recording marks), and nowhere in the right half.
    const QRect content = frame->contentArea()->geometry();
    const auto changed = [&](const QRect& area) {
        int differ = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                differ += before.pixel(x, y) != shot.pixel(x, y);
        return differ;
    };
    const int left = changed(QRect(content.left(), content.top(), content.width() / 2, 24));
    const int right =
        changed(QRect(content.left() + content.width() / 2, content.top(), content.width() / 2, 24));
    QVERIFY2(left > 40 && right == 0, qPrintable(QStringLiteral("%1 %2").arg(left).arg(right)));
    QVERIFY(manager()->setSleepTimer(0, &why));
    QCOMPARE(frame->sleepText(), QString());
}

void TestPlayerScreens::afterAnAltFrequencyMove()
{
    // The preset's programme on a second transmitter, listed by both.
    SimulatedTuner& tuner = SimulatedTuner::instance();
    tuner.setStations({{91300, 70}, {98800, 72}, {101100, 20}, {107900, 60}});
    tuner.setStationRds(98800, "JAZZ FM", "Jazz all night", 0xd3a1);
    tuner.setStationRds(101100, "JAZZ FM", "Jazz all night", 0xd3a1);
    AltFrequencyFollower* follower = manager()->altFrequencyFollower();
    AltFrequencyFollower::Timing t;
    t.watchMs = 40;
    t.weakMs = 120;
    follower->setTiming(t);
    QVERIFY(testsupport::waitFor([] { return RdsReception::instance().station().afValid; }, 5000));

    tuner.setStations({{91300, 70}, {98800, 8}, {101100, 75}, {107900, 60}});
    QVERIFY(testsupport::waitFor([follower] { return follower->moves() == 1; }, 5000));
    QCOMPARE(tuner.frequency(), 101100);
    QVERIFY(frame->frequencyText().contains(QStringLiteral("101.1")));
    // The preset's number stays lit, its name with it.
    QCOMPARE(frame->stationText(), QStringLiteral("FM 1 Jazz Radio Lounge"));
    QCOMPARE(store()->currentBand->current()->freq, 98800);
    RdsView* rds = frame->rdsView();
    QVERIFY(testsupport::waitFor([rds] { return rds->nameText() == QStringLiteral("JAZZ FM"); }, 5000));
    save(screen(frame), QStringLiteral("player-af-move"));
}

void TestPlayerScreens::inOtherLanguages_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("optionsItem");
    QTest::newRow("French") << "fr"
                            << "Arrêt programmé";
    QTest::newRow("Spanish") << "es"
                             << "Temporizador";
    QTest::newRow("Polish") << "pl"
                            << "Wyłącznik czasowy";
}

void TestPlayerScreens::inOtherLanguages()
{
    // The player and its options menu as the user of the language sees
    // them, with a station's RDS name, text and programme type.
    QFETCH(QString, language);
    QFETCH(QString, optionsItem);
    resetAll();
    QVERIFY(vxInstallTranslations(QLocale(language)));
    SimulatedTuner::instance().setStations({{91300, 70}, {98800, 72}, {107900, 60}});
    frame = startRadio();
    QVERIFY(frame);
    QVERIFY(addPreset(0, 2, 98800, QStringLiteral("Jazz Radio Lounge")));
    QVERIFY(store()->selectPreset(2, 0));
    radio_preset(98800, 0);
    frame->refreshDisplay(false, false);
    rdsblocks::hear(rdsblocks::station("JAZZ FM", "Take Five", 2, 0xd3a1, 24));
    QCOMPARE(frame->rdsView()->typeText(), RdsView::typeName(24));
    save(screen(frame), QStringLiteral("player-") + language);
    QVERIFY(openOptions(frame));
    QCOMPARE(frame->optionsMenuWidget()->text(Frame::ItemSleepTimer), optionsItem);
    save(screen(frame), QStringLiteral("player-options-") + language);
}

QTEST_MAIN(TestPlayerScreens)
#include "tst_playerscreens.moc"
