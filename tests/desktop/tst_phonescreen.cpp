// SPDX-License-Identifier: GPL-3.0-or-later
// The radio on a phone's own screen (an offscreen screen of 360 x 720
// logical pixels, as a 720 x 1440 phone at scale 2 reports): the player and
// the preset list fill it, and every tappable region is at least a finger
// wide: 44 logical pixels, as the screen reports no physical size of its
// own (Qt's stand-in from 100 dots an inch is not taken for one).
#include "app/fmradio_application.h"
#include "desktop/phonescreen.h"
#include "platform/toolkit/input/vxfivewaybutton.h"
#include "platform/toolkit/input/vxkeys.h"
#include "platform/toolkit/lists/vxlistbox.h"
#include "platform/toolkit/lists/vxoptionsmenu.h"
#include "platform/toolkit/skin/vxtouch.h"
#include "platform/toolkit/widgets/vxlabel.h"
#include "platform/toolkit/widgets/vxpanel.h"
#include "platform/toolkit/widgets/vxscrollpanel.h"
#include "platform/toolkit/widgets/vxsoftkey.h"
#include "radio/fmradio_ui_manager.h"
#include "store/fmradio_datamanager.h"
#include "tests/common/testsupport.h"
#include "tests/ui/player/playerfixture.h"
#include "ui/player/fmradio_ui_mainframe.h"
#include "ui/player/tuningscale.h"
#include "ui/presets/fmradio_ui_bandsummaryview.h"

#include <QDir>
#include <QScreen>
#include <QtTest>

using namespace playerfixture;

namespace {

// The windows are drawn at this scale: 240 pixels span the 360.
constexpr double Scale = 1.5;

// The side of the largest square of points of `fiveWay` that report
// `direction`, found by sliding squares over the control.
int largestSquare(VxFiveWayButton* fiveWay, int direction)
{
    int best = 0;
    for (int side = 4; side <= fiveWay->width(); side += 2) {
        bool fits = false;
        for (int y = 0; y + side <= fiveWay->height() && !fits; y += 2) {
            for (int x = 0; x + side <= fiveWay->width() && !fits; x += 2) {
                fits = true;
                for (int dy = 0; dy < side && fits; dy += 2)
                    for (int dx = 0; dx < side && fits; dx += 2)
                        fits = fiveWay->directionAt(QPoint(x + dx, y + dy)) == direction;
            }
        }
        if (!fits)
            break;
        best = side;
    }
    return best;
}

} // namespace

class TestPhoneScreen : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(PhoneScreen::isPhoneSized(QGuiApplication::primaryScreen()));
        QVERIFY(PhoneScreen::apply(0));
        QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), QSize(240, 480));
        qApp->installEventFilter(new PhoneScreen(qApp));
        resetAll();
    }
    void cleanupTestCase() { endRadio(); }

    void playerFillsTheScreen()
    {
        FMRADIO_UI_MainFrame* frame = startRadio();
        QVERIFY(frame);
        QVERIFY(frame->isMaximized());
        const QScreen* screen = frame->screen();
        // Maximised: the whole screen, to the rounding of its 1.5 scale.
        const auto fills = [&] {
            const QRect r = frame->frameGeometry();
            const QRect s = screen->availableGeometry();
            return r.topLeft() == s.topLeft() && std::abs(r.width() - s.width()) <= 1 &&
                   std::abs(r.height() - s.height()) <= 1;
        };
        QTRY_VERIFY(fills());
        // The 240 pixel phone screen spans the width; the strip stays at the
        // bottom of the content area, inside it, and the scale on the picture.
        QCOMPARE(screen->geometry().width(), int(360 / Scale));
        const QRect content = frame->contentArea()->rect();
        QCOMPARE(frame->controllerStrip()->geometry().bottom(), content.bottom());
        QVERIFY(frame->tuningScale()->geometry().bottom() < frame->controllerStrip()->geometry().top());
        // On the tall screen the lines take the strip's width above the
        // finger-wide five-way control: the widest frequency shows whole.
        QVERIFY(FMRADIO_DataManager::instance()->setFrequency(106900));
        frame->refreshDisplay(false, false);
        for (VxLabel* line : {frame->frequencyLine(), frame->stationLine()}) {
            QVERIFY(line->geometry().bottom() < frame->fiveWayControl()->geometry().top());
            QVERIFY2(QFontMetricsF(line->font()).horizontalAdvance(line->text()) <= line->width(),
                     qPrintable(line->text()));
        }
        QCOMPARE(frame->frequencyText(), QStringLiteral("106.9 FM"));
        QDir(testsupport::artefactDir()).mkpath(".");
        frame->grab().save(QDir(testsupport::artefactDir()).filePath("player-phone.png"));
    }

    void everyTargetIsAFingerWide()
    {
        // 44 logical pixels of the screen, in the windows' own pixels.
        const double finger = 44 / Scale;
        QCOMPARE(VxTouch::targetSize(), int(std::ceil(finger)));
        FMRADIO_UI_MainFrame* frame = FMRADIO_UI_Manager::instance()->mainFrame();
        QVERIFY(frame);

        VxFiveWayButton* fiveWay = frame->fiveWayControl();
        for (int d : {VxKeys::Left, VxKeys::Up, VxKeys::Right, VxKeys::Down, VxKeys::Centre})
            QVERIFY2(largestSquare(fiveWay, d) >= finger - 2,
                     qPrintable(QStringLiteral("direction %1: %2 of %3 pixels")
                                    .arg(d)
                                    .arg(largestSquare(fiveWay, d))
                                    .arg(finger)));
        QVERIFY(frame->softKeyBar()->height() >= finger);
        QVERIFY(frame->softKeyBar()->width() / 2 >= finger);

        // The options menu's rows.
        QTest::keyClick(frame, Qt::Key_F1);
        VxOptionsMenu* menu = frame->optionsMenuWidget();
        QVERIFY(testsupport::waitFor([&] { return menu->isVisible(); }, 2000));
        QVERIFY(menu->count() > 0);
        QVERIFY(menu->height() / menu->count() >= finger);
        menu->close(false);

        // The preset list's rows.
        auto* list = new FMRADIO_UI_BandSummaryView(nullptr, nullptr);
        list->show();
        QVERIFY(QTest::qWaitForWindowExposed(list));
        QVERIFY(list->isMaximized());
        QVERIFY(list->listBox()->rowHeight() >= finger);
        // One screen at a time: the player is out of sight meanwhile.
        QVERIFY(!frame->isVisible());
        list->close();
        QVERIFY(frame->isVisible());
    }
};

int main(int argc, char** argv)
{
    // A phone's screen: 360 x 720 logical pixels (its physical size is the
    // offscreen platform's, from 100 dots an inch).
    const QString config = QDir::temp().filePath(QStringLiteral("phone-screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(R"({"screens": [{"name": "phone", "x": 0, "y": 0, "width": 360, "height": 720,)"
                   R"( "logicalDpi": 96, "dpr": 1}]})") < 0)
        return 1;
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
    FMRADIO_Application app(argc, argv);
    TestPhoneScreen test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_phonescreen.moc"
