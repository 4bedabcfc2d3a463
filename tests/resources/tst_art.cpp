// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in pictures drawn at 2, 3 and 4 times their size show what the
// picture at its own size shows: each is compared, in tiles, with the 1x
// picture scaled up, so a larger copy left over from older art (a needle or
// a scale the 1x picture no longer carries) fails.
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QtTest>

namespace {

QImage readPicture(const QString& path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The largest difference, in any colour channel or alpha, between the mean
// colours of two same-sized pictures over tiles of `tile` pixels square.
int largestTileDifference(const QImage& a, const QImage& b, int tile, QPoint& where)
{
    int largest = 0;
    for (int y0 = 0; y0 < a.height(); y0 += tile) {
        for (int x0 = 0; x0 < a.width(); x0 += tile) {
            qint64 sum[2][4] = {};
            int count = 0;
            for (int y = y0; y < std::min(y0 + tile, a.height()); ++y) {
                for (int x = x0; x < std::min(x0 + tile, a.width()); ++x) {
                    const QRgb pa = a.pixel(x, y), pb = b.pixel(x, y);
                    const int ca[4] = {qRed(pa), qGreen(pa), qBlue(pa), qAlpha(pa)};
                    const int cb[4] = {qRed(pb), qGreen(pb), qBlue(pb), qAlpha(pb)};
                    for (int c = 0; c < 4; ++c) {
                        sum[0][c] += ca[c];
                        sum[1][c] += cb[c];
                    }
                    ++count;
                }
            }
            for (int c = 0; c < 4; ++c) {
                const int d = int(std::abs(sum[0][c] - sum[1][c]) / count);
                if (d > largest) {
                    largest = d;
                    where = QPoint(x0, y0);
                }
            }
        }
    }
    return largest;
}

} // namespace

class TestArt : public QObject
{
    Q_OBJECT

private slots:
    void largerCopiesMatch_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("scale");
        const QStringList names = QDir(QStringLiteral(":/icons")).entryList(QDir::Files, QDir::Name);
        QVERIFY(names.contains(QStringLiteral("mp_gen_radio_pvarea.jpg")));
        for (const QString& name : names)
            for (int scale = 2; scale <= 4; ++scale)
                QTest::addRow("%s %dx", qPrintable(name), scale) << name << scale;
    }

    void largerCopiesMatch()
    {
        QFETCH(QString, name);
        QFETCH(int, scale);

        const QImage base = readPicture(QStringLiteral(":/icons/") + name);
        const QImage larger = readPicture(QStringLiteral(":/icons/%1x/").arg(scale) + name);
        QVERIFY(!base.isNull());
        QVERIFY2(!larger.isNull(), "every picture has its larger copies");
        QCOMPARE(larger.size(), base.size() * scale);

        // Tiles of 4 x 4 pixels of the 1x picture: edges drawn sharper at the
        // larger size average out, anything drawn in one and not the other
        // does not.
        const QImage scaledUp = base.scaled(larger.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QPoint where;
        const int difference = largestTileDifference(scaledUp, larger, 4 * scale, where);
        QVERIFY2(difference <= 24, qPrintable(QStringLiteral("tile at (%1, %2) differs by %3 of 255")
                                                  .arg(where.x() / scale)
                                                  .arg(where.y() / scale)
                                                  .arg(difference)));
    }
};

QTEST_GUILESS_MAIN(TestArt)
#include "tst_art.moc"
