// SPDX-License-Identifier: GPL-3.0-or-later
// The window icon's pictures are read on first use, once, and are the
// pictures built into the program where no icon theme has the radio's icon.
#include "desktop/deferredicon.h"
#include "desktop/launchericon.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QtTest>

class TestLauncherIcon : public QObject
{
    Q_OBJECT

private slots:
    void madeOnFirstUseOnly();
    void launcherIconHasTheBuiltInSizes();
};

void TestLauncherIcon::madeOnFirstUseOnly()
{
    int made = 0;
    QPixmap red(32, 32);
    red.fill(Qt::red);
    const QIcon icon = DeferredIcon::icon([&] {
        ++made;
        return QIcon(red);
    });
    QIcon copy = icon;
    QCOMPARE(made, 0);
    QVERIFY(!icon.isNull());
    QCOMPARE(made, 1);
    QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(32, 32)});
    QCOMPARE(copy.pixmap(32, 32).toImage().pixelColor(5, 5), QColor(Qt::red));
    QCOMPARE(made, 1);
}

void TestLauncherIcon::launcherIconHasTheBuiltInSizes()
{
    QIcon::setThemeSearchPaths({});
    const QList<QSize> sizes = LauncherIcon::icon().availableSizes();
    for (int side : {16, 32, 48, 64, 128, 256})
        QVERIFY2(sizes.contains(QSize(side, side)), qPrintable(QString::number(side)));
    const QImage big = LauncherIcon::icon().pixmap(256, 256).toImage();
    QCOMPARE(big.size(), QSize(256, 256));
    QVERIFY(big.pixelColor(128, 128).alpha() > 0);
}

QTEST_MAIN(TestLauncherIcon)
#include "tst_launchericon.moc"
