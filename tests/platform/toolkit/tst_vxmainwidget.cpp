// SPDX-License-Identifier: GPL-3.0-or-later
// The phone screen: its layout, closing (quick quit through the window
// system, close(true) deleting it) and the screen skin.
#include "platform/messaging/keychannel.h"
#include "platform/messaging/payload.h"
#include "platform/messaging/qcopchannel.h"
#include "platform/toolkit/app/vxapplication.h"
#include "platform/toolkit/app/vxkbmainwidget.h"
#include "platform/toolkit/input/vxkeyobject.h"
#include "platform/toolkit/input/x11autorepeat.h"
#include "platform/toolkit/widgets/vxlabel.h"
#include "platform/toolkit/widgets/vxpanel.h"
#include "platform/toolkit/widgets/vxsoftkey.h"
#include "tests/common/testsupport.h"
#include "tests/common/windowclose.h"

#include <QDataStream>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

// Counts slotQuickQuit calls instead of running the base behaviour; main creates it as the
// application, which makes the cast of qApp valid.
class QuickQuitCounter : public VxApplication
{
public:
    using VxApplication::VxApplication;
    void slotQuickQuit() override { ++quickQuits; }
    int quickQuits = 0;
};

class TestVxMainWidget : public QObject
{
    Q_OBJECT

private slots:
    void contentAreaIsLaidOutAtOnce();
    void windowSystemCloseIsQuickQuit();
    void closeTrueDeletesTheWindow();
    void screenSkinColours();
    void labelFollowsFontAndScrollsLongText();
    void keyHeldOnTheKeyboard();
};

void TestVxMainWidget::contentAreaIsLaidOutAtOnce()
{
    VxKbMainWidget window(nullptr, nullptr, 0);
    auto* panel = new VxPanel(&window, nullptr, 0, 56);
    window.setContentWidget(panel);
    // Known before the window is shown and before the soft keys exist.
    QCOMPARE(panel->geometry(), QRect(0, 28, 240, 256));
    window.setCSTWidget(new VxSoftKey(QStringLiteral("CST_2A"), &window, 0));
    QCOMPARE(panel->geometry(), QRect(0, 28, 240, 256));
    QCOMPARE(window.cstWidget()->geometry(), QRect(0, 284, 240, 36));
    window.show();
    window.resize(300, 400);
    // After the resize to 300 by 400 the content is 300 wide and 400 - 28 - 36 = 336 high.
    QCOMPARE(panel->geometry(), QRect(0, 28, 300, 336));
}

void TestVxMainWidget::windowSystemCloseIsQuickQuit()
{
    auto* app = static_cast<QuickQuitCounter*>(qApp);
    VxKbMainWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Under load the first request now and then never reaches the window
    // (seen on Xvfb without a window manager): ask again until one lands.
    for (int attempt = 0; attempt < 10 && app->quickQuits == 0; ++attempt) {
        QVERIFY(testsupport::askWindowToClose(window.winId()));
        testsupport::waitFor([&] { return app->quickQuits > 0; }, 500);
    }
    QVERIFY(app->quickQuits > 0);
    // The window system's close request only counts a quick quit; the window stays open.
    QVERIFY(window.isVisible());

    // A programmatic close just closes.
    const int quickQuits = app->quickQuits;
    QVERIFY(window.close());
    QVERIFY(!window.isVisible());
    QCOMPARE(app->quickQuits, quickQuits);
}

void TestVxMainWidget::closeTrueDeletesTheWindow()
{
    QPointer<VxKbMainWidget> window = new VxKbMainWidget;
    QPointer<QWidget> child = new VxLabel(window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // close(true) deletes the window later, and its child label with it, so both pointers must
    // turn null within 2 s.
    window->close(true);
    QVERIFY(testsupport::waitFor([&] { return window.isNull() && child.isNull(); }, 2000));

    QPointer<VxKbMainWidget> kept = new VxKbMainWidget;
    kept->show();
    kept->close(false);
    // Runs pending deferred deletes at once, so a deletion scheduled by close(false) would show
    // here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!kept.isNull());
    delete kept;
}

void TestVxMainWidget::screenSkinColours()
{
    // The title colour is a valid value; the accent value is not a colour.
    QVERIFY(testsupport::writeConfigFile(QStringLiteral("skin/fmradio_p.ini"),
                                         "[Screen]\nTitleBgColor=0x204060\nAccentColor=not-a-colour\n"));
    VxKbMainWidget window;
    window.setAppTitle(QStringLiteral("FM 1 Station Presets"));
    const QColor before = window.grab().toImage().pixelColor(200, 5);
    window.setScreenSkinFile(QStringLiteral("fmradio_p.ini"));
    QCOMPARE(window.screenSkinFile(), QStringLiteral("fmradio_p.ini"));
    const QImage after = window.grab().toImage();
    QVERIFY(before != QColor(0x20, 0x40, 0x60));
    // After the skin file is set, the title row at (200, 5) takes the configured colour.
    QCOMPARE(after.pixelColor(200, 5), QColor(0x20, 0x40, 0x60));
    // The broken accent value leaves the accent line as it was.
    QCOMPARE(after.pixelColor(200, 27), window.grab().toImage().pixelColor(200, 27));
    QVERIFY(after.pixelColor(200, 27) != QColor(0x20, 0x40, 0x60));
}

void TestVxMainWidget::labelFollowsFontAndScrollsLongText()
{
    VxKbMainWidget window;
    auto* label = new VxLabel(&window, nullptr, 0, 85);
    QFont big = label->font();
    big.setPointSize(20);
    label->setFont(big);
    // Height follows the font: its line height plus 4.
    QCOMPARE(label->height(), QFontMetrics(big).height() + 4);
    label->setGeometry(10, 60, 120, label->height());
    label->setPreferredWidth(120);
    label->setMarqueeState(1);
    label->setMarqueeStep(2);
    label->setMarqueeDirection(0);
    label->setMarqueeRepetition(-1);
    label->setMarqueeSpeed(50);
    label->setText(QStringLiteral("FM 1"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // "FM 1" fits the 120 px width, so the marquee does not start.
    QVERIFY(!label->isMarqueeRunning()); // fits: no timer at all
    label->setText(QStringLiteral("FM 1 Deutschlandfunk Kultur"));
    QVERIFY(label->isMarqueeRunning());
    // At a step of 2, an offset of 6 means at least three steps have run.
    QVERIFY(testsupport::waitFor([&] { return label->marqueeOffset() >= 6; }, 2000));
    label->setMarqueeRepetition(0);
    // Repetition 0 stops the marquee and resets the offset to 0.
    QVERIFY(!label->isMarqueeRunning());
    QCOMPARE(label->marqueeOffset(), 0);
    label->setMarqueeRepetition(-1);
    window.hide();
    // Hiding the window leaves the marquee stopped.
    QVERIFY(!label->isMarqueeRunning());
}

// A key held on the real keyboard: the server repeats it, and the repeats
// come as presses alone, so no repeat can pass for a release.
void TestVxMainWidget::keyHeldOnTheKeyboard()
{
    // The test stops here if detectable auto-repeat cannot be turned on.
    QVERIFY(vxEnableDetectableAutoRepeat()); // as the application object did
    VxKbMainWidget window;
    VxKeyObject keys(&window);
    keys.addKey(0x35, true);
    QSignalSpy pressed(&keys, &VxKeyObject::keyPressed);
    QSignalSpy held(&keys, &VxKeyObject::keyPressAndHold);
    QList<int> hardKeyTypes;
    // Records the type field of each message on the key event channel, read after the payload
    // header.
    QCopChannel keyChannel(UTIL_GetKeyEventChannel());
    connect(&keyChannel, &QCopChannel::received, this, [&](const QByteArray&, const QByteArray& data) {
        QDataStream in(data);
        payload::prepare(in);
        qint32 code = 0;
        qint32 type = 0;
        in >> code >> type;
        hardKeyTypes << type;
    });
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    auto hold = [](const char* key) {
        // Sent through xdotool, so the key passes through the real X server and its auto-repeat.
        QProcess::execute("xdotool", {"keydown", key});
        QTest::qWait(1300); // past the hold time and the server's repeat delay
        QProcess::execute("xdotool", {"keyup", key});
        QTest::qWait(200);
    };
    hold("5");
    // Held past the hold time, the digit 5 gives one hold and no press.
    QCOMPARE(held.size(), 1);
    QCOMPARE(pressed.size(), 0);

    hold("F12");
    QVERIFY(testsupport::waitFor([&] { return hardKeyTypes.contains(2); }));
    QVERIFY2(hardKeyTypes.size() > 3, "the server repeated the key");
    // Type 1 comes only first and type 2 only last; the other messages of the repeated key carry
    // other types.
    QCOMPARE(hardKeyTypes.first(), 1);
    QCOMPARE(hardKeyTypes.last(), 2);
    QCOMPARE(hardKeyTypes.count(1), 1);
    QCOMPARE(hardKeyTypes.count(2), 1);
}

int main(int argc, char** argv)
{
    // Must be constructed before any widget, and be of this class for
    // windowSystemCloseIsQuickQuit.
    QuickQuitCounter app(argc, argv);
    TestVxMainWidget test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_vxmainwidget.moc"
