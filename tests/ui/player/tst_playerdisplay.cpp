// SPDX-License-Identifier: GPL-3.0-or-later
// The player screen's two lines, the five-way enabling that follows the
// band's presets, and the media-controller strip's layout and background
// as the skin sets them.
#include "platform/toolkit/input/vxfivewaybutton.h"
#include "platform/toolkit/input/vxkeys.h"
#include "platform/toolkit/lists/vxoptionsmenu.h"
#include "platform/toolkit/skin/res_icon_reader.h"
#include "platform/toolkit/skin/vxskintool.h"
#include "platform/toolkit/text/vxtext.h"
#include "platform/toolkit/widgets/vxlabel.h"
#include "platform/toolkit/widgets/vxpanel.h"
#include "platform/toolkit/widgets/vxscrollpanel.h"
#include "radio/fmradio_ui_manager.h"
#include "store/fmradio_band.h"
#include "store/fmradio_datamanager.h"
#include "tests/common/testsupport.h"
#include "tests/ui/player/playerfixture.h"
#include "ui/player/fmradio_ui_mainframe.h"

#include <QApplication>
#include <QTest>

using namespace playerfixture;

namespace {

// The height of a toolkit label in `f`.
int labelHeight(QFont f)
{
    // Adds four pixels to the font's line height. Every expected row height in the layout tests is
    // built from this, so it must agree with how the label sizes itself, or every geometry
    // comparison fails.
    return QFontMetrics(f).height() + 4;
}

// Starts from the application font so that all other attributes match what the frame gets. Only
// the point size and the bold or normal weight are overridden, to predict the label heights that
// the skin's font sections produce.
QFont skinFont(int size, bool bold)
{
    QFont f = QApplication::font();
    f.setPointSize(size);
    f.setWeight(bold ? QFont::Bold : QFont::Normal);
    return f;
}

// Compares sizes first, then converts both images to one premultiplied ARGB format. A difference
// only in storage format therefore does not count as a mismatch, but the pixel data must match
// exactly.
bool samePixels(const QImage& a, const QImage& b)
{
    return a.size() == b.size() && a.convertToFormat(QImage::Format_ARGB32_Premultiplied) ==
                                       b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

// Each row-driven test has a _data slot that QTest runs first to fill the columns the test then
// fetches.
class TestPlayerDisplay : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test function and after each data row, so presets, band, skin and the
    // locale installed by wholeFrequencyShows do not carry over into the next case.
    void cleanup()
    {
        resetAll();
        vxRemoveTranslations();
    }

    void lines_data();
    void lines();
    void wholeFrequencyShows_data();
    void wholeFrequencyShows();
    void upDownFollowPresets();
    void defaultLayout();
    void skinnedLayout();
    void stripFollowsResize();
    void stripBackground_data();
    void stripBackground();
    void tuningNeedleFollowsTheFrequency_data();
    void tuningNeedleFollowsTheFrequency();
};

// The rows give the seek and scan flags for refreshDisplay and an optional preset to select. The
// expected station line shows the precedence: scanning over seeking over the preset or band name.
// Slots are zero-based while the shown number is one more, so slot 2 reads "Preset 3".
void TestPlayerDisplay::lines_data()
{
    QTest::addColumn<bool>("seeking");
    QTest::addColumn<bool>("scanning");
    QTest::addColumn<int>("presetSlot"); // -1: none selected
    QTest::addColumn<QString>("presetName");
    QTest::addColumn<QString>("station");

    QTest::newRow("scanning wins over seeking") << true << true << 2 << ""
                                                << "Scanning";
    QTest::newRow("seeking") << true << false << 2 << "Jazz"
                             << "Seeking";
    QTest::newRow("band only") << false << false << -1 << ""
                               << "FM 1";
    QTest::newRow("unnamed preset in slot 2") << false << false << 2 << ""
                                              << "FM 1 Preset 3";
    // A named preset replaces the "Preset N" text after the band name.
    QTest::newRow("named preset") << false << false << 8 << "Jazz Radio"
                                  << "FM 1 Jazz Radio";
}

void TestPlayerDisplay::lines()
{
    QFETCH(bool, seeking);
    QFETCH(bool, scanning);
    QFETCH(int, presetSlot);
    QFETCH(QString, presetName);
    QFETCH(QString, station);

    // Resets here as well, so the first row also starts from the fixture's known store.
    resetAll();
    FMRADIO_UI_MainFrame* frame = startRadio();
    QVERIFY(frame);
    // Slot -1 means no preset is selected, so the frequency stays at the band's start and the
    // expected text is 87.5 rather than 98.8.
    if (presetSlot >= 0) {
        QVERIFY(addPreset(0, presetSlot, 98800, presetName));
        QVERIFY(store()->selectPreset(presetSlot, 0));
    }
    // The two flags are passed in directly, so each combination is checked without starting a real
    // seek or scan.
    frame->refreshDisplay(seeking, scanning);
    QCOMPARE(frame->frequencyText(), presetSlot >= 0 ? QStringLiteral("98.8 FM") : QStringLiteral("87.5 FM"));
    QCOMPARE(frame->stationText(), station);
}

// 107.9 is the top of the band, so it is the widest frequency text. The German row swaps the band
// suffix for a longer one.
void TestPlayerDisplay::wholeFrequencyShows_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("kHz");
    QTest::addColumn<QString>("text");
    QTest::newRow("English, top of the band") << "en_GB" << 107900 << "107.9 FM";
    QTest::newRow("German, top of the band") << "de_DE" << 107900 << "107.9 UKW";
}

void TestPlayerDisplay::wholeFrequencyShows()
{
    // The frequency line does not scroll: its widest text is drawn whole,
    // in a slightly smaller size where the skin's size is too wide for it.
    QFETCH(QString, locale);
    QFETCH(int, kHz);
    QFETCH(QString, text);
    resetAll();
    // Installed before the frame is created, so the frame's texts come out in the row's language.
    // cleanup removes them again.
    vxInstallTranslations(QLocale(locale));
    FMRADIO_UI_MainFrame* frame = startRadio();
    QVERIFY(frame);
    store()->setFrequency(kHz);
    frame->refreshDisplay(false, false);
    QCOMPARE(frame->frequencyText(), text);
    VxLabel* line = frame->frequencyLine();
    // drawnFont is the font actually used to paint, which can be smaller than font(), the one the
    // skin set. Both checks below use it.
    const QFont drawn = line->drawnFont();
    QVERIFY2(QFontMetrics(drawn).horizontalAdvance(text) <= line->width(),
             qPrintable(QStringLiteral("%1 px wide in %2 px")
                            .arg(QFontMetrics(drawn).horizontalAdvance(text))
                            .arg(line->width())));
    // The shrink is bounded at 20% below the skin size. For example, a 20 pt skin font must draw
    // at 16 pt or more.
    QVERIFY(drawn.pointSizeF() >= line->font().pointSizeF() * 0.8);
}

void TestPlayerDisplay::upDownFollowPresets()
{
    resetAll();
    FMRADIO_UI_MainFrame* frame = startRadio();
    QVERIFY(frame);
    // Every check in this test reads the five-way control's per-direction state, where isDisable
    // is true when that direction is off.
    VxFiveWayButton* fiveWay = frame->fiveWayControl();
    // Band 0 starts empty: up and down are off, left and right on.
    QVERIFY(fiveWay->isDisable(VxKeys::Up));
    QVERIFY(fiveWay->isDisable(VxKeys::Down));
    QVERIFY(!fiveWay->isDisable(VxKeys::Left));

    // One preset in band 0 is enough to turn up and down on, but only after refreshDisplay
    // re-evaluates the control.
    QVERIFY(addPreset(0, 0, 90000));
    frame->refreshDisplay(false, false);
    QVERIFY(!fiveWay->isDisable(VxKeys::Up));
    QVERIFY(!fiveWay->isDisable(VxKeys::Down));

    // The menu is built while band 0 has presets ...
    QVERIFY(openOptions(frame));
    VxOptionsMenu* menu = frame->optionsMenuWidget();
    QVERIFY(menu->isItemEnabled(FMRADIO_UI_MainFrame::ItemScanPresets));
    menu->close(false);

    // ... and band 1 has none: '#' goes there.
    QTest::keyClick(frame, Qt::Key_NumberSign);
    // Both sides are quint16 because QCOMPARE needs matching types.
    QCOMPARE(store()->currentBandIndex, quint16(1));
    QVERIFY(fiveWay->isDisable(VxKeys::Up));
    QVERIFY(fiveWay->isDisable(VxKeys::Down));
    // Turning controls on again does not by itself enable up and down, because band 1 still has no
    // presets.
    frame->setControlsEnabled(true);
    QVERIFY(fiveWay->isDisable(VxKeys::Up));
    // Reopening rebuilds the menu for band 1: Scan Presets is now off while plain Scan stays on,
    // and choosing the disabled item fails and starts no scan.
    QVERIFY(openOptions(frame));
    QVERIFY(!menu->isItemEnabled(FMRADIO_UI_MainFrame::ItemScanPresets));
    QVERIFY(menu->isItemEnabled(FMRADIO_UI_MainFrame::ItemScan));
    QVERIFY(!choose(menu, FMRADIO_UI_MainFrame::ItemScanPresets));
    QVERIFY(!manager()->m_StatusScan);
    menu->close(false);

    // While controls are off, a refresh leaves up and down off even for a
    // band with presets.
    QTest::keyClick(frame, Qt::Key_NumberSign);
    QTest::keyClick(frame, Qt::Key_NumberSign);
    QCOMPARE(store()->currentBandIndex, quint16(0));
    QVERIFY(!fiveWay->isDisable(VxKeys::Up));
    frame->setControlsEnabled(false);
    frame->refreshDisplay(false, false);
    QVERIFY(fiveWay->isDisable(VxKeys::Up));
    QVERIFY(fiveWay->isDisable(VxKeys::Left));
    // Centre stays usable while controls are off; the key tests use it to end a scan.
    QVERIFY(!fiveWay->isDisable(VxKeys::Centre));
}

void TestPlayerDisplay::defaultLayout()
{
    resetAll();
    FMRADIO_UI_MainFrame* frame = startRadio();
    QVERIFY(frame);
    const QRect content = frame->contentArea()->geometry();
    // The content area is 240 x 256, and the strip is pinned to its bottom edge.
    QCOMPARE(content.size(), QSize(240, 256));

    // These are the expected default values: both lines use a 20 pt bold font, with 4 px between
    // them, 7 px of top padding and 5 px of bottom padding.
    const int hA = labelHeight(skinFont(20, true));
    const int textBlock = hA + 4 + hA;
    const int fh = 64; // the five-way picture
    // The strip's height is the paddings plus whichever is taller, the 64 px five-way picture or
    // the two text lines. For example, with 30 px labels the text block is 30 + 4 + 30 = 64 and H
    // = 7 + 5 + 64 = 76.
    const int H = 7 + 5 + std::max(fh, textBlock);
    QCOMPARE(frame->controllerStrip()->geometry(), QRect(0, 256 - H, 240, H));

    // The shorter of the two is centred against the taller. For example, a 50 px text block starts
    // at 7 + (64 - 50) / 2 = 14 while the five-way stays at 7.
    const int textTop = fh > textBlock ? 7 + (fh - textBlock) / 2 : 7;
    const int fiveTop = fh > textBlock ? 7 : 7 + (textBlock - fh) / 2;
    QCOMPARE(frame->fiveWayControl()->geometry(), QRect(7, fiveTop, 64, 64));
    // The text lines start after the left padding, the five-way's width and a 10 px gap, so x = 81
    // and the width is 240 - 81 - 7 = 152.
    const int x = 7 + 64 + 10;
    QCOMPARE(frame->frequencyLine()->geometry(), QRect(x, textTop, 240 - x - 7, hA));
    QCOMPARE(frame->stationLine()->geometry(), QRect(x, textTop + hA + 4, 240 - x - 7, hA));
    // The station line's preferred width must equal its laid-out width as well.
    QCOMPARE(frame->stationLine()->preferredWidth(), 240 - x - 7);

    QVERIFY(frame->frequencyLine()->font().bold());
    QCOMPARE(frame->frequencyLine()->fontColor(), QColor(Qt::white));
    QCOMPARE(frame->stationLine()->alignment() & Qt::AlignHorizontal_Mask, int(Qt::AlignLeft));
    // Only the station line scrolls, with marquee state 1. The frequency line stays at 0 and
    // shrinks its font instead, as wholeFrequencyShows checks.
    QCOMPARE(frame->stationLine()->marqueeState(), 1);
    QCOMPARE(frame->frequencyLine()->marqueeState(), 0);
    // The default strip has a background picture, unlike the Bg_Type=1 skin below.
    QVERIFY(!frame->controllerStrip()->vxBackground().isNull());
}

void TestPlayerDisplay::skinnedLayout()
{
    // The skin overrides every padding and spacing, gives the two lines different fonts, colours
    // and alignments, and turns the background off with Bg_Type=1.
    resetAll("[VxMediaController]\n"
             "Padding_Left=3\nPadding_Right=11\nPadding_Top=2\nPadding_Bottom=9\n"
             "Spacing_H1=6\nSpacing_V1=0\nBg_Percent=100\nBg_Type=1\nBg_Stretch=3\n"
             "[Font_MediaControllerAStd]\nSize=8\nStyle=14\nColor=0x20c0ff\nAlign=4\n"
             "[Font_MediaControllerBStd]\nSize=9\nStyle=1\nColor=0xff0000\nAlign=2\n");
    FMRADIO_UI_MainFrame* frame = startRadio();
    QVERIFY(frame);

    // The assertions below expect Style=14 to give italic, underline and strike-out without bold,
    // so font A is built at normal weight. Style=1 on B makes it bold.
    QFont a = skinFont(8, false);
    QFont b = skinFont(9, true);
    const int hA = labelHeight(a);
    const int hB = labelHeight(b);
    const int textBlock = hA + 0 + hB;
    // Spacing_V1=0 puts the lines edge to edge. With fonts this small the five-way sets the
    // height: H = 64 + 2 + 9 = 75.
    QVERIFY2(textBlock < 64, "small fonts: the five-way control is the taller");
    const int H = 64 + 2 + 9;
    QCOMPARE(frame->controllerStrip()->geometry(), QRect(0, 256 - H, 240, H));
    QCOMPARE(frame->fiveWayControl()->geometry(), QRect(3, 2, 64, 64));
    // Here x = 3 + 64 + 6 = 73, so the width is 240 - 73 - 11 = 156.
    const int x = 3 + 64 + 6;
    // The text block is centred in the 64 px beside the five-way, below the 2 px top padding.
    const int textTop = 2 + (64 - textBlock) / 2;
    QCOMPARE(frame->frequencyLine()->geometry(), QRect(x, textTop, 240 - x - 11, hA));
    QCOMPARE(frame->stationLine()->geometry(), QRect(x, textTop + hA, 240 - x - 11, hB));

    const QFont fa = frame->frequencyLine()->font();
    QVERIFY(!fa.bold());
    QVERIFY(fa.italic());
    QVERIFY(fa.underline());
    QVERIFY(fa.strikeOut());
    QCOMPARE(fa.pointSize(), 8);
    QVERIFY(frame->stationLine()->font().bold());
    // Color=0x20c0ff is read as red 0x20, green 0xc0 and blue 0xff.
    QCOMPARE(frame->frequencyLine()->fontColor(), QColor(0x20, 0xc0, 0xff));
    QCOMPARE(frame->stationLine()->fontColor(), QColor(0xff, 0, 0));
    // The checks expect Align=4 to centre the frequency line and Align=2 to right-align the
    // station line.
    QCOMPARE(frame->frequencyLine()->alignment() & Qt::AlignHorizontal_Mask, int(Qt::AlignHCenter));
    QCOMPARE(frame->stationLine()->alignment() & Qt::AlignHorizontal_Mask, int(Qt::AlignRight));
    // Bg_Type 1: the strip has no picture of its own.
    QVERIFY(frame->controllerStrip()->vxBackground().isNull());
}

void TestPlayerDisplay::stripFollowsResize()
{
    resetAll();
    FMRADIO_UI_MainFrame* frame = startRadio();
    QVERIFY(frame);
    // Wider and a little taller, still of the picture's shape: the strip
    // keeps its height and its lines stand beside the five-way control (a
    // much taller screen, a phone's, stacks them; see tst_phonescreen).
    const int H = frame->controllerStrip()->height();
    frame->resize(320, 420);
    const QRect content = frame->contentArea()->geometry();
    // The strip is re-anchored to the new bottom of the content area, not of the frame.
    QCOMPARE(frame->controllerStrip()->geometry(), QRect(0, content.height() - H, 320, H));
    // The background picture is refitted to the full new width.
    QCOMPARE(frame->controllerStrip()->vxBackground().size(), QSize(320, H));
    // Only the width changes: 320 - 81 - 7 = 232.
    QCOMPARE(frame->stationLine()->width(), 320 - (7 + 64 + 10) - 7);
}

void TestPlayerDisplay::stripBackground_data()
{
    // Each row adds one [VxMediaController] key. expectedPercent is the blend of the fitted
    // picture over what is behind it, and expectedPolicy is what VxSkinTool::process gets to build
    // the reference. When Bg_Stretch is absent the policy is 4.
    QTest::addColumn<QByteArray>("values");
    QTest::addColumn<int>("expectedPercent"); // -1: no background
    QTest::addColumn<int>("expectedPolicy");

    QTest::newRow("percent 100: the fitted picture") << QByteArray("Bg_Percent=100\n") << 100 << 4;
    QTest::newRow("percent 0: only what is behind") << QByteArray("Bg_Percent=0\n") << 0 << 4;
    // Out-of-range percents fall to 0 rather than being clamped to 100.
    QTest::newRow("percent above 100 counts as 0") << QByteArray("Bg_Percent=101\n") << 0 << 4;
    QTest::newRow("negative percent counts as 0") << QByteArray("Bg_Percent=-1\n") << 0 << 4;
    QTest::newRow("percent 40 blends") << QByteArray("Bg_Percent=40\n") << 40 << 4;
    QTest::newRow("type 0: none") << QByteArray("Bg_Type=0\n") << -1 << 4;
    QTest::newRow("type 1: none") << QByteArray("Bg_Type=1\n") << -1 << 4;
    // Types other than 0 and 1 behave as 2, which shows the picture at full percent.
    QTest::newRow("type 3 counts as 2") << QByteArray("Bg_Type=3\n") << 100 << 4;
    QTest::newRow("negative type counts as 2") << QByteArray("Bg_Type=-7\n") << 100 << 4;
    // Stretch values map to policies through a table, not one to one, and any out-of-range value
    // gives policy 0.
    QTest::newRow("stretch 5 is policy 6") << QByteArray("Bg_Stretch=5\n") << 100 << 6;
    QTest::newRow("stretch 8 is policy 5") << QByteArray("Bg_Stretch=8\n") << 100 << 5;
    QTest::newRow("stretch 9 is policy 7") << QByteArray("Bg_Stretch=9\n") << 100 << 7;
    QTest::newRow("stretch 10 counts as 0") << QByteArray("Bg_Stretch=10\n") << 100 << 0;
    QTest::newRow("stretch -1 counts as 0") << QByteArray("Bg_Stretch=-1\n") << 100 << 0;
}

void TestPlayerDisplay::stripBackground()
{
    QFETCH(QByteArray, values);
    QFETCH(int, expectedPercent);
    QFETCH(int, expectedPolicy);

    // The row's key is appended under the section header, so each row changes only that one value.
    resetAll("[VxMediaController]\n" + values);
    FMRADIO_UI_MainFrame* frame = startRadio();
    QVERIFY(frame);
    // A null pixmap gives a null image, which is what the no-background rows check.
    const QImage shown = frame->controllerStrip()->vxBackground().toImage();
    if (expectedPercent < 0) {
        QVERIFY(shown.isNull());
        return;
    }
    const QRect strip = frame->controllerStrip()->geometry();
    RES_ICON_Reader icons;
    // The reference picture is the strip's background icon fitted to the strip's size with the
    // row's policy.
    const QImage fitted = VxSkinTool::process(icons.getIcon(QStringLiteral("media_controller_bg_std.g")),
                                              strip.width(), strip.height(), expectedPolicy)
                              .toImage();
    // The picture behind the strip is the screen picture cut at the strip's y, width and height.
    const QImage behind = icons.getIcon(QStringLiteral("mp_gen_radio_pvarea.jpg"))
                              .toImage()
                              .copy(0, strip.y(), strip.width(), strip.height());
    // Full percent must equal the fitted picture pixel for pixel, and zero percent must equal the
    // picture behind.
    if (expectedPercent == 100) {
        QVERIFY(samePixels(shown, fitted));
    } else if (expectedPercent == 0) {
        QVERIFY(samePixels(shown, behind));
    } else {
        QCOMPARE(shown.size(), strip.size());
        // Three points are sampled and their red channel must match a linear mix within 2. For
        // example, at 40% with fitted red 200 and behind red 100, the expected red is (200*40 +
        // 100*60) / 100 = 140.
        for (const QPoint p :
             {QPoint(5, 5), QPoint(120, strip.height() / 2), QPoint(230, strip.height() - 3)}) {
            const QColor f = fitted.pixelColor(p);
            const QColor b = behind.pixelColor(p);
            const QColor s = shown.pixelColor(p);
            const int expectRed = (f.red() * expectedPercent + b.red() * (100 - expectedPercent)) / 100;
            QVERIFY2(qAbs(s.red() - expectRed) <= 2, qPrintable(QStringLiteral("red %1, expected %2 at %3,%4")
                                                                    .arg(s.red())
                                                                    .arg(expectRed)
                                                                    .arg(p.x())
                                                                    .arg(p.y())));
        }
        // The result must also differ from the fitted picture, so a blend that came out at full
        // percent fails.
        QVERIFY(!samePixels(shown, fitted));
    }
}

// Each row moves the tuner a different way before the screenshot. A number as the action is a
// frequency in MHz to tune directly. The last row narrows the band in the config file so that its
// top is the tuned frequency.
void TestPlayerDisplay::tuningNeedleFollowsTheFrequency_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("action");
    QTest::newRow("bottom of the band") << QByteArray() << "none";
    QTest::newRow("a step up") << QByteArray() << "step";
    QTest::newRow("high in the band") << QByteArray() << "104.3";
    QTest::newRow("a seek") << QByteArray() << "seek";
    QTest::newRow("a scan's first station") << QByteArray() << "scan";
    QTest::newRow("top of a short band")
        << QByteArray("[FLEX]\nBandLimitLow=76000\nBandLimitHigh=90000\n") << "90.0";
}

// The needle is drawn in the picture's accent colour along the scale, at the
// tuned frequency's place between the band limits.
void TestPlayerDisplay::tuningNeedleFollowsTheFrequency()
{
    QFETCH(QByteArray, settings);
    QFETCH(QString, action);
    resetAll();
    // Written before the radio starts. The settings are empty except in the short-band row.
    QVERIFY(testsupport::writeConfigFile("vesk_fmradio.cfg", settings));
    FMRADIO_UI_MainFrame* frame = startRadio();
    QVERIFY(frame);
    FMRADIO_UI_Manager* radio = manager();
    if (action == "step") {
        radio->stepFrequency(true);
    } else if (action == "seek" || action == "scan") {
        // Waits for the search to end, so the needle is read at a settled frequency, which must
        // have moved off 87.5.
        action == "seek" ? radio->startSeek(true) : radio->startScan();
        QVERIFY(testsupport::waitFor([&] { return !radio->m_SearchState; }, 10000));
        QVERIFY(store()->currentBand->lastfreq != 87500);
    } else if (action != "none") {
        store()->setFrequency(quint32(action.toDouble() * 1000));
        radio->updateDisplay(false, false);
    }
    const int kHz = store()->currentBand->lastfreq;
    const double low = store()->bandLimitLow;
    const double high = store()->bandLimitHigh;
    // The needle runs linearly from x = 16 at the low limit to x = 224 at the high limit. For
    // example, 90000 in the 76000 to 90000 band gives 16 + 1 * 208 = 224.
    const double expected = 16 + (kHz - low) / (high - low) * (224 - 16);

    // The area is grabbed at its own size, so pixel columns map directly to the expected x.
    const QImage shot = frame->contentArea()->grab().toImage();
    QCOMPARE(shot.size(), QSize(240, 256)); // the picture's own size: no scaling
    QList<int> needle;
    // Row 132 is scanned for pixels near the accent colour, and the matching columns form the
    // needle.
    for (int x = 0; x < shot.width(); ++x) {
        const QColor c = shot.pixelColor(x, 132);
        if (c.red() > 200 && c.green() > 120 && c.green() < 200 && c.blue() < 90)
            needle << x;
    }
    // Stopped before the checks, since a failed check returns from the test at once.
    radio->stopSearch();
    QVERIFY2(!needle.isEmpty(), "no needle");
    const double centre = (needle.first() + needle.last()) / 2.0;
    // The needle may span at most 3 columns, and its centre must be within 1.5 px of the expected
    // x.
    QVERIFY2(needle.last() - needle.first() <= 3 && qAbs(centre - expected) <= 1.5,
             qPrintable(QStringLiteral("%1 kHz: needle at %2..%3, expected %4")
                            .arg(kHz)
                            .arg(needle.first())
                            .arg(needle.last())
                            .arg(expected)));
}

// Creates the QApplication the widgets need and runs each private slot in order.
QTEST_MAIN(TestPlayerDisplay)
#include "tst_playerdisplay.moc"
