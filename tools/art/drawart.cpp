// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the program's pictures and writes them as PNG files (whatever the
// extension of their names) into the folder given as the first argument,
// once at their own size and again at 2, 3 and 4 times it (in the folders
// 2x, 3x and 4x), so the screen is sharp when drawn larger on a desktop. The
// second argument names the folder of the desktop icon: hicolor PNG sizes
// and an SVG. Run by generate.sh; the results are committed under
// resources/icons/ and data/icons/.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSvgGenerator>
#include <QtMath>

#include <cstdio>

namespace {

const QColor Accent(0xff, 0xa5, 0x1f);
const QColor AccentDark(0x1a, 0x12, 0x00);
const QColor Ink(0xec, 0xef, 0xf3);
const QColor InkDim(0xb4, 0xbc, 0xc7);
const QColor Surface(0x1e, 0x24, 0x2c);
const QColor Raised(0x2e, 0x36, 0x41);
const QColor Edge(0x45, 0x4f, 0x5c);
constexpr int Pad = 64; // five-way pictures are Pad x Pad

QString outDir;
bool ok = true;
// The pictures are drawn in their own sizes on a canvas this many times as
// large.
int Scale = 1;

// The image holds w x h logical units: with Scale 3, canvas(22, 22) is 66 x 66 pixels at device
// pixel ratio 3, so painters keep drawing in 22-unit coordinates and Qt scales them up. The
// transparent fill matters because a new QImage's pixels are not initialised.
QImage canvas(int w, int h, QImage::Format format = QImage::Format_ARGB32_Premultiplied)
{
    QImage image(w * Scale, h * Scale, format);
    image.setDevicePixelRatio(Scale);
    image.fill(Qt::transparent);
    return image;
}

void save(const QImage& image, const char* name)
{
    // At Scale 1 files go straight into outDir; at Scale 2 into outDir/2x, and so on. mkpath also
    // succeeds when the folder already exists.
    const QString dir = Scale == 1 ? outDir : outDir + QStringLiteral("/%1x").arg(Scale);
    QDir().mkpath(dir);
    const QString path = dir + QLatin1Char('/') + QLatin1String(name);
    // A failed write is reported and remembered, but drawing goes on, so one bad file does not
    // stop the others.
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        ok = false;
    }
}

// ---- dialog title icons (22 x 22) ----

QImage roundIcon(const QColor& fill, const std::function<void(QPainter&)>& glyph)
{
    // A disc of diameter 20, one unit in from each side, lit from a lighter tint at (8, 7) to the
    // plain fill at radius 16. The glyph then draws on the same painter with pen and brush as this
    // left them, so each glyph sets its own.
    QImage image = canvas(22, 22);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(QPointF(8, 7), 16);
    g.setColorAt(0, fill.lighter(125));
    g.setColorAt(1, fill);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QRectF(1, 1, 20, 20));
    glyph(p);
    return image;
}

void drawIcons()
{
    save(roundIcon(QColor(0xe0, 0x44, 0x4a),
                   [](QPainter& p) {
                       // Two round-capped strokes from corner to corner make a cross.
                       p.setPen(QPen(Qt::white, 2.4, Qt::SolidLine, Qt::RoundCap));
                       p.drawLine(QPointF(7.5, 7.5), QPointF(14.5, 14.5));
                       p.drawLine(QPointF(14.5, 7.5), QPointF(7.5, 14.5));
                   }),
         "error_pop.gif");
    save(roundIcon(QColor(0x2f, 0x7f, 0xe0),
                   [](QPainter& p) {
                       // A dot over a rounded bar make an upright mark.
                       p.setPen(Qt::NoPen);
                       p.setBrush(Qt::white);
                       p.drawEllipse(QPointF(11, 6.6), 1.7, 1.7);
                       p.drawRoundedRect(QRectF(9.5, 9.2, 3, 7.6), 1.2, 1.2);
                   }),
         "info_pop.gif");

    // The triangle is not a disc, so it is painted here rather than through roundIcon.
    QImage alert = canvas(22, 22);
    QPainter p(&alert);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath tri;
    tri.moveTo(11, 1.5);
    tri.lineTo(21, 19.5);
    tri.lineTo(1, 19.5);
    tri.closeSubpath();
    QPainterPathStroker rounder;
    rounder.setWidth(2.5);
    rounder.setJoinStyle(Qt::RoundJoin);
    // Uniting the triangle with its 2.5-wide round-joined stroke rounds the corners and grows each
    // side by 1.25, while staying one filled path.
    const QPainterPath shape = tri.united(rounder.createStroke(tri));
    QLinearGradient g(0, 1, 0, 20);
    g.setColorAt(0, Accent.lighter(115));
    g.setColorAt(1, Accent);
    p.fillPath(shape, g);
    p.setPen(Qt::NoPen);
    p.setBrush(AccentDark);
    p.drawRoundedRect(QRectF(9.7, 6.6, 2.6, 7.4), 1.1, 1.1);
    p.drawEllipse(QPointF(11, 16.4), 1.5, 1.5);
    // Painting must end before saving so everything drawn is in the image.
    p.end();
    save(alert, "alert_pop.gif");
}

// ---- picture area (240 x 256) ----

void drawPictureArea()
{
    const int w = 240, h = 256;
    QImage image = canvas(w, h);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient bg(0, 0, 0, h);
    bg.setColorAt(0, QColor(0x1b, 0x23, 0x2e));
    bg.setColorAt(1, QColor(0x0d, 0x10, 0x14));
    p.fillRect(image.rect(), bg);

    // A warm glow behind the mast.
    QRadialGradient glow(QPointF(120, 62), 110);
    glow.setColorAt(0, QColor(0xff, 0xa5, 0x1f, 70));
    glow.setColorAt(1, QColor(0xff, 0xa5, 0x1f, 0));
    p.fillRect(image.rect(), glow);

    // Radio mast with waves.
    const QPointF top(120, 52);
    p.setPen(QPen(Ink, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The two legs spread from the top to (104, 104) and (136, 104); the thinner crossbars at y 72
    // and 86 span between them.
    p.drawLine(top, QPointF(104, 104));
    p.drawLine(top, QPointF(136, 104));
    p.setPen(QPen(Ink, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(114, 72), QPointF(126, 72));
    p.drawLine(QPointF(110, 86), QPointF(130, 86));
    p.setPen(Qt::NoPen);
    p.setBrush(Accent);
    p.drawEllipse(top, 5.5, 5.5);
    // Waves at radii 22, 33 and 44 with alpha 200, 145 and 90, fading further out. Qt arc angles
    // are in sixteenths of a degree: each pair spans 80 degrees centred on the right (0) and on
    // the left (180).
    for (int i = 1; i <= 3; ++i) {
        const double r = 11.0 + i * 11.0;
        QColor c = Accent;
        c.setAlpha(255 - i * 55);
        p.setPen(QPen(c, 3, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        const QRectF box(top.x() - r, top.y() - r, 2 * r, 2 * r);
        p.drawArc(box, int(-40 * 16), int(80 * 16));
        p.drawArc(box, int(140 * 16), int(80 * 16));
    }

    // The tuning scale and its needle are drawn over the picture by the
    // player (they follow the band and the tuned frequency).
    p.end();
    // RGB32 drops the alpha channel; the opaque gradient covers every pixel, so nothing
    // transparent is lost.
    save(image.convertToFormat(QImage::Format_RGB32), "mp_gen_radio_pvarea.jpg");
}

// ---- five-way control (Pad x Pad) ----

const QPointF C(Pad / 2.0, Pad / 2.0);
// Outer leaves 1.5 units so the 1-unit edge pen stays inside the square: Pad 64 gives 30.5. Inner
// is the centre button's radius.
constexpr double Outer = Pad / 2.0 - 1.5;
constexpr double Inner = 13.0;

// The ring sector of a direction (0 left, 1 up, 2 right, 3 down).
QPainterPath sector(int direction)
{
    // Qt angles run counterclockwise from three o'clock, so left is 180 and down 270; the sector
    // spans 45 degrees either side, e.g. up covers 45 to 135.
    static const double centreAngle[4] = {180, 90, 0, 270};
    const double start = centreAngle[direction] - 45;
    QPainterPath path;
    path.arcMoveTo(QRectF(C.x() - Outer, C.y() - Outer, 2 * Outer, 2 * Outer), start);
    path.arcTo(QRectF(C.x() - Outer, C.y() - Outer, 2 * Outer, 2 * Outer), start, 90);
    // Back along a circle of radius Inner + 2 = 15, leaving a 2-unit gap around the centre button;
    // arcTo joins each arc to the current point with a straight line.
    path.arcTo(QRectF(C.x() - Inner - 2, C.y() - Inner - 2, 2 * Inner + 4, 2 * Inner + 4), start + 90, -90);
    path.closeSubpath();
    return path;
}

void drawFiveWay()
{
    QImage normal = canvas(Pad, Pad);
    {
        QPainter p(&normal);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient ring(0, 0, 0, Pad);
        ring.setColorAt(0, Raised.lighter(115));
        ring.setColorAt(1, Surface);
        p.setPen(QPen(Edge, 1));
        p.setBrush(ring);
        p.drawEllipse(C, Outer, Outer);
        // Faint separators between the four directions.
        p.setPen(QPen(QColor(0, 0, 0, 70), 1));
        // Separators lie on the diagonals, from Inner + 3 to Outer - 2, so they touch neither the
        // centre button nor the rim.
        for (int i = 0; i < 4; ++i) {
            const double a = qDegreesToRadians(45.0 + 90 * i);
            p.drawLine(C + QPointF(std::cos(a), std::sin(a)) * (Inner + 3),
                       C + QPointF(std::cos(a), std::sin(a)) * (Outer - 2));
        }
        QLinearGradient centre(0, C.y() - Inner, 0, C.y() + Inner);
        centre.setColorAt(0, Raised.lighter(140));
        centre.setColorAt(1, Raised);
        p.setPen(QPen(Edge, 1));
        p.setBrush(centre);
        p.drawEllipse(C, Inner, Inner);
        p.setPen(Qt::NoPen);
        p.setBrush(Accent);
        p.drawEllipse(C, 3, 3);
    }
    save(normal, "fiveway_std.g");

    // The order follows sector()'s numbering 0 to 3, with index 4 the centre; each picture holds
    // only the accent shape on a transparent canvas.
    static const char* const active[5] = {"fiveway_left_sel.g", "fiveway_up_sel.g", "fiveway_right_sel.g",
                                          "fiveway_down_sel.g", "fiveway_center_sel.g"};
    for (int d = 0; d < 5; ++d) {
        QImage image = canvas(Pad, Pad);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Accent);
        if (d == 4)
            p.drawEllipse(C, Inner, Inner);
        else
            p.drawPath(sector(d));
        p.end();
        save(image, active[d]);
    }

    // Arrows: seek back and forward on the sides, preset up and down.
    auto arrow = [](int direction, const QColor& ink) {
        QImage image = canvas(Pad, Pad);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        // (30.5 + 13) / 2 + 1 = 22.75 from the centre.
        const double r = (Outer + Inner) / 2.0 + 1; // middle of the ring
        if (direction == 0 || direction == 2) {
            const double sign = direction == 0 ? -1 : 1;
            const QPointF m = C + QPointF(sign * r, 0);
            for (int k = 0; k < 2; ++k) { // double triangle
                // Both triangles point outward and are 5.5 long, the second's tip on the first's
                // base: for left, m.x is 9.25, tips at 4.75 and 10.25, bases at 10.25 and 15.75.
                const double tip = m.x() + sign * (4.5 - k * 5.5);
                QPolygonF t({QPointF(tip, m.y()), QPointF(tip - sign * 5.5, m.y() - 5),
                             QPointF(tip - sign * 5.5, m.y() + 5)});
                p.drawPolygon(t);
            }
        } else {
            // With y growing downward, sign -1 puts up above the centre; the middle point of the
            // chevron, at sign * 2.5, is its tip, pointing outward.
            const double sign = direction == 1 ? -1 : 1;
            const QPointF m = C + QPointF(0, sign * r);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(ink, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPolyline(QPolygonF(
                {m + QPointF(-5, -sign * 2.5), m + QPointF(0, sign * 2.5), m + QPointF(5, -sign * 2.5)}));
        }
        return image;
    };
    // Each direction comes in two inks: the unp names get InkDim, the p names AccentDark.
    save(arrow(0, InkDim), "mp_prev_unp_nav.g");
    save(arrow(0, AccentDark), "mp_prev_p_nav.g");
    save(arrow(1, InkDim), "mp_up_arrw_unp_nav.g");
    save(arrow(1, AccentDark), "mp_up_arrw_p_nav.g");
    save(arrow(2, InkDim), "mp_next_unp_nav.g");
    save(arrow(2, AccentDark), "mp_next_p_nav.g");
    save(arrow(3, InkDim), "mp_dwn_arrw_unp_nav.g");
    save(arrow(3, AccentDark), "mp_dwn_arrw_p_nav.g");
}

// ---- controller strip background (240 x 84) ----

void drawControllerBackground()
{
    const int w = 240, h = 84;
    QImage image = canvas(w, h);
    QPainter p(&image);
    QLinearGradient g(0, 0, 0, h);
    // Alpha 235 to 250 leaves the strip slightly see-through; the one-unit top line fades from
    // transparent at both ends to alpha 200 in the middle.
    g.setColorAt(0, QColor(0x1e, 0x24, 0x2c, 235));
    g.setColorAt(1, QColor(0x12, 0x16, 0x1c, 250));
    p.fillRect(image.rect(), g);
    QLinearGradient line(0, 0, w, 0);
    line.setColorAt(0, QColor(0xff, 0xa5, 0x1f, 0));
    line.setColorAt(0.5, QColor(0xff, 0xa5, 0x1f, 200));
    line.setColorAt(1, QColor(0xff, 0xa5, 0x1f, 0));
    p.fillRect(QRect(0, 0, w, 1), line);
    p.end();
    save(image, "media_controller_bg_std.g");
}

// ---- the program's icon on the desktop (256 x 256 units) ----

void drawAppIcon(QPainter& p)
{
    // Drawn in 256-unit coordinates; callers scale the painter to their size.
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient bg(0, 16, 0, 240);
    bg.setColorAt(0, QColor(0x2a, 0x33, 0x40));
    bg.setColorAt(1, QColor(0x10, 0x14, 0x1a));
    p.setPen(QPen(Edge, 4));
    p.setBrush(bg);
    p.drawRoundedRect(QRectF(16, 16, 224, 224), 44, 44);

    QRadialGradient glow(QPointF(128, 96), 110);
    glow.setColorAt(0, QColor(0xff, 0xa5, 0x1f, 90));
    glow.setColorAt(1, QColor(0xff, 0xa5, 0x1f, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    // Two units inside the frame, so the glow stays clear of the 4-wide edge stroke, which reaches
    // from 14 to 18.
    p.drawRoundedRect(QRectF(18, 18, 220, 220), 42, 42);

    // The mast with its waves.
    const QPointF top(128, 92);
    p.setPen(QPen(Ink, 12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(top, QPointF(92, 200));
    p.drawLine(top, QPointF(164, 200));
    p.setPen(QPen(Ink, 8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(114, 134), QPointF(142, 134));
    p.drawLine(QPointF(104, 166), QPointF(152, 166));
    p.setPen(Qt::NoPen);
    p.setBrush(Accent);
    p.drawEllipse(top, 14, 14);
    // Two waves at radii 40 and 66, alpha 195 and 135.
    for (int i = 1; i <= 2; ++i) {
        const double r = 14.0 + i * 26.0;
        QColor c = Accent;
        c.setAlpha(255 - i * 60);
        p.setPen(QPen(c, 12, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        const QRectF box(top.x() - r, top.y() - r, 2 * r, 2 * r);
        p.drawArc(box, int(-40 * 16), int(80 * 16));
        p.drawArc(box, int(140 * 16), int(80 * 16));
    }
}

void writeAppIcon(const QString& dir, const QString& name)
{
    // Each size paints the same drawing scaled by size / 256 (48 gives 0.1875); Scale plays no
    // part here, and a failed write clears ok without a message.
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.scale(size / 256.0, size / 256.0);
        drawAppIcon(p);
        p.end();
        const QString folder = dir + QStringLiteral("/%1x%1/apps").arg(size);
        QDir().mkpath(folder);
        if (!image.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"), "PNG"))
            ok = false;
    }
    const QString folder = dir + QStringLiteral("/scalable/apps");
    QDir().mkpath(folder);
    QSvgGenerator svg;
    svg.setFileName(folder + QLatin1Char('/') + name + QStringLiteral(".svg"));
    svg.setSize(QSize(256, 256));
    svg.setViewBox(QRect(0, 0, 256, 256));
    svg.setTitle(QStringLiteral("FM Radio"));
    // The 256-unit view box matches drawAppIcon's coordinates, so it draws unscaled; the SVG is
    // complete once this painter ends when the function returns.
    QPainter p(&svg);
    drawAppIcon(p);
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    // Exit status 2 for wrong arguments, 1 if any write failed, 0 otherwise.
    if (argc != 3) {
        std::fprintf(stderr, "usage: drawart PICTURE-FOLDER ICON-FOLDER\n");
        return 2;
    }
    outDir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(outDir);
    // canvas and save read the global Scale, so each pass draws every picture again into its own
    // folder; the desktop icon comes once, after the loop, as it makes its own sizes.
    for (Scale = 1; Scale <= 4; ++Scale) {
        drawIcons();
        drawPictureArea();
        drawFiveWay();
        drawControllerBackground();
    }
    writeAppIcon(QString::fromLocal8Bit(argv[2]), QStringLiteral("org.vesk.fmradio"));
    return ok ? 0 : 1;
}
