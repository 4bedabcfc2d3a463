// SPDX-License-Identifier: GPL-3.0-or-later
// The phone screen drawn at a whole-number scale on a desktop: twice the
// size at scale 2, with text and pictures drawn at that size rather than a
// small screen blown up.
#include "app/fmradio_application.h"
#include "desktop/desktopscale.h"
#include "platform/toolkit/widgets/vxlabel.h"
#include "platform/toolkit/widgets/vxscrollpanel.h"
#include "tests/common/testsupport.h"
#include "tests/ui/player/playerfixture.h"
#include "ui/player/fmradio_ui_mainframe.h"

#include <QDir>
#include <QtTest>

using namespace playerfixture;

namespace {

int grey(QRgb c)
{
    return qGray(c);
}

// Sum of squared differences of neighbouring pixels across `area`: high
// where edges are crisp, about half as high where they are blurred over
// two pixels.
double edgeEnergy(const QImage& image, const QRect& area)
{
    double sum = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x < area.right(); ++x) {
            const int d = grey(image.pixel(x, y)) - grey(image.pixel(x + 1, y));
            sum += d * d;
        }
    }
    return sum;
}

// Share of the 2 x 2 blocks in `area` (at even coordinates) whose pixels are
// not all alike: none in a picture blown up pixel by pixel.
double mixedBlocks(const QImage& image, const QRect& area)
{
    int mixed = 0;
    int blocks = 0;
    for (int y = area.top() & ~1; y + 1 <= area.bottom(); y += 2) {
        for (int x = area.left() & ~1; x + 1 <= area.right(); x += 2) {
            const QRgb c = image.pixel(x, y);
            ++blocks;
            mixed +=
                image.pixel(x + 1, y) != c || image.pixel(x, y + 1) != c || image.pixel(x + 1, y + 1) != c;
        }
    }
    return blocks ? double(mixed) / blocks : 0;
}

} // namespace

class TestDesktopScale : public QObject
{
    Q_OBJECT
private slots:
    void scaleFitsAThirdOfTheScreen_data();
    void scaleFitsAThirdOfTheScreen();
    void scaledScreenIsDrawnAtItsSize();
    void cleanup() { endRadio(); }
};

void TestDesktopScale::scaleFitsAThirdOfTheScreen_data()
{
    QTest::addColumn<int>("screenHeight");
    QTest::addColumn<int>("scale");
    QTest::newRow("small screen, never below 1") << 480 << 1;
    QTest::newRow("1080 lines") << 1080 << 1;
    QTest::newRow("1440 lines") << 1440 << 2;
    QTest::newRow("2160 lines") << 2160 << 2;
    QTest::newRow("2880 lines") << 2880 << 3;
    QTest::newRow("8K, no larger than the pictures") << 4320 << 4;
}

void TestDesktopScale::scaleFitsAThirdOfTheScreen()
{
    QFETCH(int, screenHeight);
    QFETCH(int, scale);
    QCOMPARE(DesktopScale::forScreenHeight(screenHeight), scale);
}

void TestDesktopScale::scaledScreenIsDrawnAtItsSize()
{
    resetAll();
    FMRADIO_UI_MainFrame* frame = startRadio();
    QTest::qWait(100);
    const QImage small = frame->grab().toImage();
    const QRect text = frame->frequencyLine()->geometry().translated(
        frame->frequencyLine()->parentWidget()->mapTo(frame, QPoint(0, 0)));
    const QRect picture =
        frame->contentArea()->geometry().adjusted(0, 0, 0, -frame->contentArea()->height() / 2);
    endRadio();
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty() ||
                std::none_of(QApplication::topLevelWidgets().begin(), QApplication::topLevelWidgets().end(),
                             [](QWidget* w) { return w->isVisible(); }));

    QCOMPARE(DesktopScale::apply(2), 2);
    resetAll();
    frame = startRadio();
    QTest::qWait(100);
    const QImage large = frame->grab().toImage();
    QDir(testsupport::artefactDir()).mkpath(".");
    large.save(QDir(testsupport::artefactDir()).filePath("player-scale-2.png"));

    QCOMPARE(large.size(), small.size() * 2);
    const auto twice = [](const QRect& r) { return QRect(r.topLeft() * 2, r.size() * 2); };
    const QImage blurred = small.scaled(small.size() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    for (const QRect& area : {text, picture}) {
        const QRect big = twice(area);
        // Not the small screen blown up pixel by pixel ...
        QVERIFY2(mixedBlocks(large, big) > 0.05, qPrintable(QString::number(mixedBlocks(large, big))));
        // ... nor smoothed: edges as crisp as the small screen's.
        const double crisp = edgeEnergy(large, big);
        const double soft = edgeEnergy(blurred, big);
        QVERIFY2(crisp > 1.5 * soft, qPrintable(QStringLiteral("%1 vs %2").arg(crisp).arg(soft)));
    }
}

int main(int argc, char** argv)
{
    FMRADIO_Application app(argc, argv);
    TestDesktopScale test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_desktopscale.moc"
