// SPDX-License-Identifier: GPL-3.0-or-later
// The skin service, the skin tool and the built-in pictures.
#include "platform/toolkit/skin/res_icon_reader.h"
#include "platform/toolkit/skin/vxskinservice.h"
#include "platform/toolkit/skin/vxskintool.h"
#include "tests/common/testsupport.h"

#include <QDir>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

#include <thread>

// Tests how the skin service reads numbers from a user skin file and refuses a file that names a
// path outside the skin folder, how the skin tool fits and blends pictures, and how the built-in
// picture reader loads pictures. Skin files are written with testsupport::writeConfigFile as
// skin/fmradio.ini, and cleanup removes the user skin directory after each test so that no file
// reaches the next one. Most tests are data-driven: each _data function lists rows, and the paired
// test checks one row at a time. The read-ahead test loads pictures on a second thread that later
// getIcon calls on the main thread take.
class TestVxSkin : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QDir(VxSkinService::userSkinDirectory()).removeRecursively(); }
    void readsNumbers_data();
    void readsNumbers();
    void brokenSkinFileReadsAsDefaults();
    void fileNamingOutsideFilesRefused_data();
    void fileNamingOutsideFilesRefused();
    void processFitsToSize_data();
    void processFitsToSize();
    void blendBltMixesByPercent_data();
    void blendBltMixesByPercent();
    void blendBltClipsToBothPictures();
    void everyNamedPictureLoads_data();
    void everyNamedPictureLoads();
    void unknownOrEmptyNameGivesEmptyPixmap();
    void picturesReadAheadElsewhereAreTheOnesShown();
};

void TestVxSkin::readsNumbers_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("expected");

    // With no file written and 7 passed as the default, this row holds whether the value comes
    // from built-in data or from the default.
    QTest::newRow("no user file: built-in, empty: default") << QByteArray() << "Padding_Left" << 7;
    QTest::newRow("decimal") << QByteArray("[VxMediaController]\nPadding_Left=12\n") << "Padding_Left" << 12;
    QTest::newRow("negative") << QByteArray("[VxMediaController]\nBg_Type=-3\n") << "Bg_Type" << -3;
    // The 0x prefix is read as hex: 0x00ff80 is 65408.
    QTest::newRow("hex") << QByteArray("[VxMediaController]\nColor=0x00ff80\n") << "Color" << 0x00ff80;
    // 4294967295 is 2^32 - 1, whose 32-bit pattern is -1 as an int.
    QTest::newRow("32-bit pattern") << QByteArray("[VxMediaController]\nBg_Percent=4294967295\n")
                                    << "Bg_Percent" << -1;
    // A value that is not a number, one past 4294967295, or one in another section gives the
    // default 7 instead of an error.
    QTest::newRow("not a number") << QByteArray("[VxMediaController]\nPadding_Left=wide\n") << "Padding_Left"
                                  << 7;
    QTest::newRow("too large") << QByteArray("[VxMediaController]\nPadding_Left=99999999999\n")
                               << "Padding_Left" << 7;
    // Only the section named in the call, VxMediaController, is searched; the same key in another
    // section is not used.
    QTest::newRow("other class") << QByteArray("[Font_MediaControllerAStd]\nPadding_Left=3\n")
                                 << "Padding_Left" << 7;
}

void TestVxSkin::readsNumbers()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, key);
    QFETCH(int, expected);
    // An empty row writes no file, so the service reads with no user skin file; cleanup removed
    // any earlier one.
    if (!file.isEmpty())
        QVERIFY(testsupport::writeConfigFile(QStringLiteral("skin/fmradio.ini"), file));
    const VxSkinService skin(QStringLiteral("fmradio"));
    QCOMPARE(skin.readNumEntryFromSkin(QStringLiteral("VxMediaController"), key, 7), expected);
}

void TestVxSkin::brokenSkinFileReadsAsDefaults()
{
    // 4096 bytes from a fixed seed, the same every run, so a failure can be reproduced.
    QByteArray noise(4096, '\0');
    QRandomGenerator gen(7);
    for (char& c : noise)
        c = char(gen.bounded(256));
    QVERIFY(testsupport::writeConfigFile(QStringLiteral("skin/fmradio.ini"), noise));
    const VxSkinService skin;
    // Keys in both a widget section and a font section fall back to their defaults.
    QCOMPARE(skin.readNumEntryFromSkin(QStringLiteral("VxMediaController"), QStringLiteral("Padding_Top"), 7),
             7);
    QCOMPARE(
        skin.readNumEntryFromSkin(QStringLiteral("Font_MediaControllerAStd"), QStringLiteral("Size"), 20),
        20);
}

void TestVxSkin::fileNamingOutsideFilesRefused_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("refused");
    QTest::newRow("name in the skin folder") << "strip.png" << false;
    QTest::newRow("sub-folder of the skin folder") << "pictures/strip.png" << false;
    QTest::newRow("built-in resource") << ":/icons/strip.png" << false;
    QTest::newRow("absolute path") << "/etc/shadow" << true;
    QTest::newRow("home path") << "~/fonts/evil.ttf" << true;
    QTest::newRow("up out of the folder") << "../../../../etc/passwd" << true;
    QTest::newRow("up inside a path") << "pictures/../../x.png" << true;
    QTest::newRow("file URL") << "file:///etc/passwd" << true;
    QTest::newRow("in a list") << "a.png, /usr/share/fonts/x.ttf" << true;
}

void TestVxSkin::fileNamingOutsideFilesRefused()
{
    QFETCH(QString, picture);
    QFETCH(bool, refused);
    // Bg_Picture carries the row's name; the harmless Padding_Left=12 sits in the same file to
    // show whether the file was used at all.
    const QByteArray file = "[VxMediaController]\nPadding_Left=12\nBg_Picture=" + picture.toUtf8() +
                            "\n[Font_MediaControllerAStd]\nFace=font.ttf\n";
    QVERIFY(testsupport::writeConfigFile(QStringLiteral("skin/fmradio.ini"), file));
    // A refused row expects a warning that names the file, the section and key and the word
    // outside; QTest fails a test whose expected message never comes.
    if (refused)
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("skin file .*fmradio.ini refused: "
                                                "VxMediaController/Bg_Picture names .*, outside"));
    const VxSkinService skin;
    // A refused file gives none of its values, the harmless ones included.
    QCOMPARE(
        skin.readNumEntryFromSkin(QStringLiteral("VxMediaController"), QStringLiteral("Padding_Left"), 7),
        refused ? 7 : 12);
}

void TestVxSkin::processFitsToSize_data()
{
    QTest::addColumn<int>("policy");
    QTest::addColumn<QPoint>("probe");
    QTest::addColumn<bool>("covered");

    // A 20 x 10 opaque picture fitted into 100 x 40.
    QTest::newRow("0 as it is") << 0 << QPoint(30, 5) << false;
    QTest::newRow("1 tiled") << 1 << QPoint(90, 35) << true;
    // Width only gives 100 x 10, so y 15 is empty; height only gives 20 x 40, which reaches (10,
    // 35).
    QTest::newRow("2 width only") << 2 << QPoint(90, 15) << false;
    QTest::newRow("3 height only") << 3 << QPoint(10, 35) << true;
    QTest::newRow("4 both") << 4 << QPoint(99, 39) << true;
    // Keeping its 2:1 shape, the picture fitted into 100 x 40 is at most 80 x 40, so 20 columns
    // stay empty, x 2 among them, while the centre is covered.
    QTest::newRow("5 fit keeps the shape") << 5 << QPoint(50, 20) << true;
    QTest::newRow("5 fit leaves sides empty") << 5 << QPoint(2, 20) << false;
    QTest::newRow("6 cover") << 6 << QPoint(0, 0) << true;
    QTest::newRow("7 three parts") << 7 << QPoint(60, 39) << true;
    // An unknown policy still gives a 100 x 40 pixmap, but one with nothing at its centre.
    QTest::newRow("unknown policy") << 42 << QPoint(50, 20) << false;
}

void TestVxSkin::processFitsToSize()
{
    QFETCH(int, policy);
    QFETCH(QPoint, probe);
    QFETCH(bool, covered);
    QPixmap source(20, 10);
    source.fill(Qt::red);
    const QPixmap out = VxSkinTool::process(source, 100, 40, policy);
    QCOMPARE(out.size(), QSize(100, 40));
    // The source is opaque red, so a covered pixel has alpha 255, while an uncovered probe must
    // have alpha of 200 or less.
    QCOMPARE(qAlpha(out.toImage().pixel(probe)) > 200, covered);
    // A zero width or a null source gives a null pixmap under any policy.
    QVERIFY(VxSkinTool::process(source, 0, 40, policy).isNull());
    QVERIFY(VxSkinTool::process(QPixmap(), 10, 10, policy).isNull());
}

void TestVxSkin::blendBltMixesByPercent_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("red");

    // The destination is blue 100 and the source red 200; each result is source × p% + destination
    // × (100 − p)%, so 25 gives red 50 and blue 75.
    QTest::newRow("0: destination only") << 0 << 0;
    QTest::newRow("100: source only") << 100 << 200;
    QTest::newRow("25") << 25 << 50;
    QTest::newRow("above 100 counts as 100") << 250 << 200;
    QTest::newRow("negative counts as 0") << -5 << 0;
}

void TestVxSkin::blendBltMixesByPercent()
{
    QFETCH(int, percent);
    QFETCH(int, red);
    QImage dst(10, 10, QImage::Format_ARGB32_Premultiplied);
    dst.fill(QColor(0, 0, 100));
    QImage src(10, 10, QImage::Format_ARGB32_Premultiplied);
    src.fill(QColor(200, 0, 0));
    QVERIFY(VxSkinTool::blendBlt(dst, 0, 0, 10, 10, src, 0, 0, percent));
    const QColor c = dst.pixelColor(5, 5);
    // The 1-unit margin allows for rounding.
    QVERIFY(qAbs(c.red() - red) <= 1);
    QVERIFY(qAbs(c.blue() - (100 - std::clamp(percent, 0, 100))) <= 1);
}

void TestVxSkin::blendBltClipsToBothPictures()
{
    QImage dst(40, 20, QImage::Format_ARGB32_Premultiplied);
    dst.fill(Qt::black);
    QImage src(10, 10, QImage::Format_ARGB32_Premultiplied);
    src.fill(Qt::white);
    // Source rows from 5 (3, and 2 cut above the destination): five rows; from x 35: five columns.
    QVERIFY(VxSkinTool::blendBlt(dst, 35, -2, 100, 100, src, 0, 3, 100));
    // Columns 35 to 39 and rows 0 to 4 turn white; row 5 and column 34 stay black.
    QCOMPARE(dst.pixelColor(36, 0), QColor(Qt::white));
    QCOMPARE(dst.pixelColor(39, 4), QColor(Qt::white));
    QCOMPARE(dst.pixelColor(36, 5), QColor(Qt::black));
    QCOMPARE(dst.pixelColor(34, 0), QColor(Qt::black));
    // Rectangles wholly outside, or absurd sizes, mix nothing and do no harm.
    QVERIFY(!VxSkinTool::blendBlt(dst, 50, 0, 10, 10, src, 0, 0, 100));
    QVERIFY(!VxSkinTool::blendBlt(dst, 0, 0, 10, 10, src, 0, 10, 100));
    // INT_MIN + INT_MAX ends at x -1, left of the destination, so nothing is mixed and the call
    // returns false.
    QVERIFY(VxSkinTool::blendBlt(dst, std::numeric_limits<int>::min(), 0, std::numeric_limits<int>::max(), 5,
                                 src, 0, 0, 50) == false);
    // A null source mixes nothing.
    QVERIFY(!VxSkinTool::blendBlt(dst, 0, 0, 10, 10, QImage(), 0, 0, 100));
}

void TestVxSkin::everyNamedPictureLoads_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    // pad is the size of the five-way pictures, and icon the size of the dialog title icons.
    const QSize pad(64, 64);
    const QSize icon(22, 22);
    for (const char* n : {"error_pop.gif", "info_pop.gif", "alert_pop.gif"})
        QTest::newRow(n) << QString::fromLatin1(n) << icon;
    QTest::newRow("picture area") << "mp_gen_radio_pvarea.jpg" << QSize(240, 256);
    QTest::newRow("strip") << "media_controller_bg_std.g" << QSize(240, 84);
    for (const char* n :
         {"fiveway_std.g", "fiveway_left_sel.g", "fiveway_up_sel.g", "fiveway_right_sel.g",
          "fiveway_down_sel.g", "fiveway_center_sel.g", "mp_prev_unp_nav.g", "mp_prev_p_nav.g",
          "mp_up_arrw_unp_nav.g", "mp_up_arrw_p_nav.g", "mp_next_unp_nav.g", "mp_next_p_nav.g",
          "mp_dwn_arrw_unp_nav.g", "mp_dwn_arrw_p_nav.g"})
        QTest::newRow(n) << QString::fromLatin1(n) << pad;
}

void TestVxSkin::everyNamedPictureLoads()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    RES_ICON_Reader reader;
    const QPixmap pixmap = reader.getIcon(name, true);
    QCOMPARE(pixmap.size(), size);
    // iconName gives back the name that a pixmap was loaded under.
    QCOMPARE(RES_ICON_Reader::iconName(pixmap), name);
    // Loading with false as the second argument gives the same size.
    QCOMPARE(reader.getIcon(name, false).size(), size);
}

void TestVxSkin::unknownOrEmptyNameGivesEmptyPixmap()
{
    RES_ICON_Reader reader;
    // An empty name gives a null pixmap; the unknown name below gives one as well, together with a
    // warning naming it.
    QVERIFY(reader.getIcon(QString(), true).isNull());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no picture named nothing_here.gif"));
    QVERIFY(reader.getIcon(QStringLiteral("nothing_here.gif"), true).isNull());
    // A pixmap the reader did not load has no name.
    QVERIFY(RES_ICON_Reader::iconName(QPixmap(4, 4)).isEmpty());
}

// Read ahead on another thread, a picture is taken once, as it would have
// been read; one that is not there is still reported where it is asked for.
void TestVxSkin::picturesReadAheadElsewhereAreTheOnesShown()
{
    const QStringList files{QStringLiteral("mp_gen_radio_pvarea.jpg"), QStringLiteral("fiveway_std.g"),
                            QStringLiteral("nothing_here.gif")};
    // readAhead runs on its own thread with the resource paths of all three names; joining before
    // the checks makes the counts below fixed.
    std::thread reader(&RES_ICON_Reader::readAhead, RES_ICON_Reader::resourcePaths(files));
    reader.join();
    // Only the two pictures that exist wait to be taken; the missing one is not kept.
    QCOMPARE(RES_ICON_Reader::readAheadWaiting(), 2);
    RES_ICON_Reader icons;
    for (int i = 0; i < 2; ++i) {
        // Each first getIcon takes its waiting picture, so the count drops to 1 and then to 0; the
        // second getIcon of the same name reads the picture again and must give the same image.
        const QPixmap ahead = icons.getIcon(files[i], false);
        QCOMPARE(RES_ICON_Reader::readAheadWaiting(), 1 - i);
        QVERIFY(!ahead.isNull());
        QCOMPARE(RES_ICON_Reader::iconName(ahead), files[i]);
        QCOMPARE(ahead.toImage(), icons.getIcon(files[i], false).toImage());
    }
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no picture named nothing_here.gif"));
    // The warning for the missing picture comes from this getIcon on the main thread, not from the
    // read-ahead.
    QVERIFY(icons.getIcon(files[2], false).isNull());
    // Once ended, what is left goes and nothing more is kept.
    RES_ICON_Reader::readAhead(RES_ICON_Reader::resourcePaths({files[0]}));
    // endReadAhead drops the picture that was just read ahead, and a readAhead after it keeps
    // nothing; getIcon still loads the picture directly.
    RES_ICON_Reader::endReadAhead();
    QCOMPARE(RES_ICON_Reader::readAheadWaiting(), 0);
    RES_ICON_Reader::readAhead(RES_ICON_Reader::resourcePaths({files[1]}));
    QCOMPARE(RES_ICON_Reader::readAheadWaiting(), 0);
    QVERIFY(!icons.getIcon(files[1], false).isNull());
}

QTEST_MAIN(TestVxSkin)
#include "tst_vxskin.moc"
