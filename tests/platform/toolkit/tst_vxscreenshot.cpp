// SPDX-License-Identifier: GPL-3.0-or-later
// Screenshots of sample phone screens on a real X server: the player-like
// screen with its soft keys, five-way control and two labels, alone, with
// its options menu and with a dialog open; a preset list with a dialog.
#include "platform/toolkit/app/vxkbmainwidget.h"
#include "platform/toolkit/dialogs/vxmessagedlg.h"
#include "platform/toolkit/dialogs/vxsingleselectdlg.h"
#include "platform/toolkit/dialogs/vxslidernotice.h"
#include "platform/toolkit/input/vxfivewaybutton.h"
#include "platform/toolkit/lists/vxlistbox.h"
#include "platform/toolkit/lists/vxlistboxitem.h"
#include "platform/toolkit/lists/vxoptionsmenu.h"
#include "platform/toolkit/skin/res_icon_reader.h"
#include "platform/toolkit/skin/vxskintool.h"
#include "platform/toolkit/widgets/vxlabel.h"
#include "platform/toolkit/widgets/vxpanel.h"
#include "platform/toolkit/widgets/vxscrollpanel.h"
#include "platform/toolkit/widgets/vxslider.h"
#include "platform/toolkit/widgets/vxsoftkey.h"
#include "tests/common/testsupport.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

namespace {

// Builds sample phone screens from the toolkit widgets, shows them on a real X server and saves
// grabs of their screen area into the test artefact folder, checking a few pixels and colour
// counts along the way. grabScreen waits briefly and then grabs a global rectangle of the whole
// screen, save writes into the artefact directory, and colourCount samples the pixels to tell a
// drawn screen from a blank one. buildPlayerLike assembles the player-like window and returns the
// widgets the test inspects. Dialogs are grabbed from inside a hook installed with
// VxPopup::setExecHook, which runs inside exec; cleanup removes the hook after each test.
QImage grabScreen(const QRect& area)
{
    QTest::qWait(150); // let the X server draw
    // Window id 0 grabs from the whole screen, so the area must be in global screen coordinates,
    // as frameGeometry of a top-level window is.
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .toImage();
}

bool save(const QImage& image, const char* name)
{
    // Returns false if the image could not be written; the .png suffix of each name selects the
    // file format.
    return image.save(testsupport::artefactDir() + QLatin1Char('/') + QLatin1String(name));
}

// How many distinct colours a picture has: a blank or one-colour grab has few.
int colourCount(const QImage& image)
{
    QSet<QRgb> colours;
    // Stepping by 2 samples a quarter of the pixels: a 240 x 320 grab gives 120 x 160 = 19200
    // samples.
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    return colours.size();
}

// Pointers into one widget tree; playerScreen gives window to a unique_ptr and uses the other
// members only while that window lives.
struct PlayerLike
{
    VxKbMainWidget* window;
    VxFiveWayButton* fiveWay;
    VxLabel* frequency;
    VxLabel* station;
    VxOptionsMenu* menu;
};

PlayerLike buildPlayerLike()
{
    RES_ICON_Reader icons;
    auto* window = new VxKbMainWidget(nullptr, nullptr, 0);
    window->setAppTitle(QStringLiteral("FM Radio"));
    // NeverScroll in both directions keeps the content area fixed, so the strip can be laid out
    // against its full height.
    auto* content = new VxScrollPanel(window, nullptr, 0, 62);
    content->setHScrollMode(VxScrollPanel::NeverScroll);
    content->setVScrollMode(VxScrollPanel::NeverScroll);
    window->setContentWidget(content);
    // Kept so that it can also be blended behind the strip below, as well as set as the content
    // background.
    const QPixmap area = icons.getIcon(QStringLiteral("mp_gen_radio_pvarea.jpg"), true);
    content->setVxBackground(area);

    auto* strip = new VxPanel(content, nullptr, 0, 56);
    auto* fiveWay = new VxFiveWayButton(strip, "VxFiveWayButon", 0, true, 21);
    fiveWay->setNormalPixmap(icons.getIcon(QStringLiteral("fiveway_std.g"), true));
    // The names in both tables run left, up, right, down (and centre, for the active backgrounds),
    // and the index is passed straight through as the direction; playerScreen presses 2 for right
    // and greys 3 for down.
    const char* active[] = {"fiveway_left_sel.g", "fiveway_up_sel.g", "fiveway_right_sel.g",
                            "fiveway_down_sel.g", "fiveway_center_sel.g"};
    const char* pictures[4][2] = {{"mp_prev_unp_nav.g", "mp_prev_p_nav.g"},
                                  {"mp_up_arrw_unp_nav.g", "mp_up_arrw_p_nav.g"},
                                  {"mp_next_unp_nav.g", "mp_next_p_nav.g"},
                                  {"mp_dwn_arrw_unp_nav.g", "mp_dwn_arrw_p_nav.g"}};
    for (int d = 0; d < 5; ++d)
        fiveWay->setActiveBgPixmap(d, icons.getIcon(QString::fromLatin1(active[d]), true));
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 2; ++s)
            fiveWay->setPixmap(d, s, icons.getIcon(QString::fromLatin1(pictures[d][s]), true));
    // Turns on press-and-hold for all four arrow directions.
    for (int d : {1, 3, 0, 2})
        fiveWay->setKeyPressHold(d, true);

    auto* frequency = new VxLabel(strip, nullptr, 0, 85);
    auto* station = new VxLabel(strip, nullptr, 0, 85);
    // a is the large bold font of the frequency line, and b is the smaller font of the station
    // line.
    QFont a = QApplication::font();
    a.setWeight(QFont::Bold);
    a.setPointSize(20);
    QFont b = QApplication::font();
    b.setPointSize(12);
    frequency->setFont(a);
    station->setFont(b);
    frequency->setAlignment(1);
    station->setAlignment(1);
    frequency->setText(QStringLiteral("98.8 FM"));
    station->setText(QStringLiteral("FM 1 Deutschlandfunk Kultur"));
    frequency->setFontColor(QColor(QRgb(0xffffff)));
    station->setFontColor(QColor(QRgb(0xffa51f)));

    // The strip along the bottom of the content area, as the player lays it out.
    const int W = content->width(), Hc = content->height();
    const int hA = frequency->height(), hB = station->height();
    const QSize f = fiveWay->sizeHint();
    // H is the taller of the five-way and the text block T, plus 7 above and 5 below, and the
    // shorter of the two is centred in it: with a 64 x 64 five-way and T = 50, H = 76, the
    // five-way sits at y 7 and the text at 7 + 7 = 14.
    const int T = hA + 4 + hB;
    // The labels start 10 pixels right of the five-way, which is 7 in from the left, and end 7
    // from the right edge: with W 240 and a 64-wide five-way, x = 81 and w = 152.
    const int x = 7 + f.width() + 10, w = W - x - 7;
    const int H = (f.height() > T ? f.height() : T) + 7 + 5;
    const int fiveTop = f.height() > T ? 7 : 7 + (T - f.height()) / 2;
    const int textTop = f.height() > T ? 7 + (f.height() - T) / 2 : 7;
    // The strip sits at the bottom of the content area, Hc - H from its top.
    strip->setGeometry(content->x(), Hc - H, W, H);
    fiveWay->setGeometry(7, fiveTop, f.width(), f.height());
    frequency->setGeometry(x, textTop, w, hA);
    frequency->setPreferredWidth(w);
    station->setGeometry(x, textTop + hA + 4, w, hB);
    station->setPreferredWidth(w);
    // The station label scrolls; playerScreen checks that its marquee is running once the window
    // is shown.
    station->setMarqueeState(1);
    station->setMarqueeStep(2);
    station->setMarqueeDirection(0);
    station->setMarqueeRepetition(-1);
    station->setMarqueeSpeed(200);
    // The skin picture is stretched to W x H with policy 4, which the skin tests check as scaled
    // both ways.
    QPixmap fitted =
        VxSkinTool::process(icons.getIcon(QStringLiteral("media_controller_bg_std.g"), true), W, H, 4);
    // blendBlt gives the source its percent, so the strip keeps 90% of its own picture and takes
    // 10% of the picture area behind it.
    VxSkinTool::blendBlt(fitted, 0, 0, W, H, area, 0, Hc - H, 10); // Bg_Percent 90
    strip->setVxBackground(fitted);
    // The cast lets the two labels and the five-way share one list of their common base type.
    for (VxSkinBase* part : {static_cast<VxSkinBase*>(frequency), static_cast<VxSkinBase*>(station),
                             static_cast<VxSkinBase*>(fiveWay)})
        part->setParentBackground(true);

    auto* softKey = new VxSoftKey(QStringLiteral("CST_2A"), window, 0);
    softKey->setText(0, QStringLiteral("Options"), 0);
    softKey->setText(1, QStringLiteral("Back"), 0);
    auto* menu = new VxOptionsMenu(QRect(), window, nullptr, 0, 54);
    auto* bands = new VxOptionsMenu(QRect(), window, nullptr, 0, 54);
    // The menu is filled only on its first showing; later showings find items and keep them. Item
    // 3 opens bands, an empty submenu, and item 5, Scan Presets, is inserted disabled.
    QObject::connect(menu, &VxOptionsMenu::aboutToShow, menu, [menu, bands, window] {
        if (menu->count())
            return;
        const char* texts[] = {"Hide", "Mute [*]",     "Switch to Speaker", "Switch Bands [#]",
                               "Scan", "Scan Presets", "Presets List"};
        for (int id = 0; id < 7; ++id) {
            if (id == 3)
                menu->insertItem(QString::fromLatin1(texts[id]), bands, nullptr, true, id, -1);
            else
                menu->insertItem(QString::fromLatin1(texts[id]), nullptr, window, nullptr, id != 5, false,
                                 false, id);
        }
    });
    softKey->setOptMenu(0, menu);
    window->setCSTWidget(softKey);
    return {window, fiveWay, frequency, station, menu};
}

} // namespace

class TestVxScreenshot : public QObject
{
    Q_OBJECT

private slots:
    // Each test installs a hook that captures its own local variables; clearing it here keeps that
    // hook from running in a later test.
    void cleanup() { VxPopup::setExecHook(nullptr); }
    void playerScreen();
    void presetListWithDialogs();
};

void TestVxScreenshot::playerScreen()
{
    PlayerLike screen = buildPlayerLike();
    // Deletes the window when the test ends, also when a failed QVERIFY returns early.
    std::unique_ptr<VxKbMainWidget> owner(screen.window);
    screen.window->move(40, 40);
    screen.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(screen.window));
    // Greyed before the first grab, so every picture shows down disabled.
    screen.fiveWay->setDisable(3, true); // a band without presets: down greyed
    // The frame geometry is in global coordinates, as grabScreen needs.
    const QRect area = screen.window->frameGeometry();

    const QImage plain = grabScreen(area);
    QVERIFY(save(plain, "phone_player.png"));
    // The grab must be exactly 240 x 320, the size of the phone screen.
    QCOMPARE(plain.size(), QSize(240, 320));
    // More than 200 sampled colours shows that the pictures and text were drawn, not a blank area.
    QVERIFY(colourCount(plain) > 200);
    QVERIFY(screen.station->isMarqueeRunning());

    // Right held on the five-way: its active background shows.
    screen.fiveWay->pressDirection(2);
    // Grabbed while the direction is still pressed, before releaseDirection.
    const QImage pressed = grabScreen(area);
    screen.fiveWay->releaseDirection(2);
    QVERIFY(save(pressed, "phone_player_fiveway_right.png"));
    // A point of the right-hand ring sector, off its arrow: accent only while pressed.
    const QPoint inSector =
        screen.fiveWay->mapTo(screen.window, screen.fiveWay->rect().center() + QPoint(24, -9));
    const QColor lit = pressed.pixelColor(inSector);
    // Lit means a warm colour, with high red, middling green and low blue; unpressed, the same
    // point has little red.
    QVERIFY2(lit.red() > 200 && lit.green() > 120 && lit.blue() < 100, qPrintable(lit.name()));
    QVERIFY(plain.pixelColor(inSector).red() < 120);

    // F1 opens the options menu, whose handler fills it on this first showing; Down moves the
    // highlight so that the grab shows a selected item.
    QTest::keyClick(screen.window, Qt::Key_F1);
    QVERIFY(screen.menu->isVisible());
    QTest::keyClick(screen.menu, Qt::Key_Down);
    const QImage withMenu = grabScreen(area);
    QVERIFY(save(withMenu, "phone_player_menu.png"));
    screen.menu->close(false);

    VxMessageDlg dlg(
        QStringLiteral("Preset Stored"),
        QStringLiteral("While on the radio player screen, press and hold the desired number (1-9) on "
                       "the keypad to quickly store a station preset."),
        2, 0, nullptr, nullptr, true, 0);
    dlg.setTitleIcon(RES_ICON_Reader().getIcon(QStringLiteral("info_pop.gif"), true));
    QImage withDialog;
    bool dialogOnScreen = false;
    // The hook runs inside exec while the dialog is up, so both the grab and the placement check
    // are done there; exec is expected to give back the hook's 1.
    VxPopup::setExecHook([&](VxPopup& popup) {
        withDialog = grabScreen(area);
        // Records whether the dialog was shown and lay wholly inside the phone window's area.
        dialogOnScreen = popup.isVisible() && area.contains(popup.frameGeometry());
        return 1;
    });
    QCOMPARE(dlg.exec(), 1);
    QVERIFY(dialogOnScreen);
    QVERIFY(save(withDialog, "phone_player_dialog.png"));
    // The dialog grab must differ from both the plain grab and the menu grab.
    QVERIFY(withDialog != withMenu && withDialog != plain);

    VxSliderNotice volume(QStringLiteral("Playback Volume"), nullptr, 0, 7, 1, 5);
    // The slider's label is set before the notice is shown, so the grab includes it.
    volume.getSlider()->updateLabel(QStringLiteral("Volume 5"));
    QImage withVolume;
    VxPopup::setExecHook([&](VxPopup&) {
        withVolume = grabScreen(area);
        return 1;
    });
    // Only the grab matters here; the result of exec is not checked.
    volume.exec();
    QVERIFY(save(withVolume, "phone_player_volume.png"));
}

void TestVxScreenshot::presetListWithDialogs()
{
    // Kept on the stack, so the window needs no owner pointer.
    VxKbMainWidget window(nullptr, nullptr, 0);
    window.setAppTitle(QStringLiteral("FM 1 Station Presets"));
    auto* list = new VxListBox(QStringLiteral("%M"), &window, 0, 40);
    list->enableMarquee(1, true);
    list->setAlign(3, 1);
    window.setFocusProxy(list);
    window.setContentWidget(list);
    // Rows 0 to 4 take these texts, row 2 with empty text; rows 5 to 8 also get empty text.
    const QStringList texts = {QStringLiteral("87.5"), QStringLiteral("Radio Bremen Eins"), QString(),
                               QStringLiteral("Deutschlandfunk Kultur Berlin"), QStringLiteral("104.20")};
    for (int r = 0; r < 9; ++r) {
        auto* row = new VxListBoxItem(list, QStringLiteral("%M"));
        // asprintf gives each row its number, 1) to 9), from r + 1.
        row->appendSubItem(0, QString::asprintf("%d) ", r + 1), r < texts.size() ? texts[r] : QString(),
                           nullptr, 15, 2);
        list->insertItem(row, -1, true);
    }
    auto* softKey = new VxSoftKey(QStringLiteral("CST_2A"), &window, 0);
    softKey->setText(0, QStringLiteral("Options"), 0);
    softKey->setText(1, QStringLiteral("Back"), 0);
    window.setCSTWidget(softKey);
    window.move(40, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The first row is current when the list is shown; row 3, the longest station name, is then
    // made current.
    QCOMPARE(list->currentItem(), 0);
    list->setCurrentItem(3);
    const QRect area = window.frameGeometry();
    const QImage plain = grabScreen(area);
    QVERIFY(save(plain, "phone_presets.png"));
    // The marquee enabled above must be running once the list is shown.
    QVERIFY(list->isMarqueeRunning());

    VxSingleSelectDlg select(QStringLiteral("Station Preset List"),
                             QStringLiteral("Select band to see stored presets."), nullptr, nullptr, true, 0,
                             0);
    select.addItemsList({QStringLiteral("FM 1"), QStringLiteral("FM 2"), QStringLiteral("Night")});
    // The first band is checked, so the grab shows the current choice.
    select.getListBox()->checkItem(0, true);
    QImage withSelect;
    VxPopup::setExecHook([&](VxPopup& popup) {
        // Down is sent to the popup's focus widget from inside the hook, which moves the highlight
        // before the grab.
        QTest::keyClick(popup.focusWidget(), Qt::Key_Down);
        withSelect = grabScreen(area);
        return 1;
    });
    select.exec();
    QVERIFY(save(withSelect, "phone_presets_select.png"));
    // The select dialog must have changed the grabbed area.
    QVERIFY(withSelect != plain);
}

QTEST_MAIN(TestVxScreenshot)
#include "tst_vxscreenshot.moc"
