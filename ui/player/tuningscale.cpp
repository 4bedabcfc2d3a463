// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/player/tuningscale.h"

#include "platform/toolkit/accessibility/vxaccessibility.h"
#include "platform/toolkit/skin/vxtheme.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
// The strip of the picture the scale covers: the needle's head above the
// base line, the labels below it.
constexpr int StripTop = TuningScale::BaseY - 28;
// Spans 28 above BaseY to 20 below it, which holds the labels drawn from BaseY + 3, 14 high.
constexpr int StripHeight = 48;

// The picture's own colours for the scale.
const QColor InkDim(0xb4, 0xbc, 0xc7);
const QColor Edge(0x45, 0x4f, 0x5c);
} // namespace

TuningScale::TuningScale(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void TuningScale::setBand(quint32 lowKHz, quint32 highKHz)
{
    // An empty or inverted band is ignored, so m_high - m_low stays above 0 for the divisions in
    // pictureX and tickSpacing. The frequency is not clamped here; pictureX clamps it when
    // drawing.
    if (lowKHz >= highKHz || (lowKHz == m_low && highKHz == m_high))
        return;
    m_low = lowKHz;
    m_high = highKHz;
    update();
}

void TuningScale::setStep(quint32 kHz)
{
    // A zero step is ignored, since requestFrequency divides by it.
    if (kHz > 0)
        m_step = kHz;
}

void TuningScale::requestFrequency(quint32 kHz)
{
    // Only emits; the frequency changes when setFrequency is called. Example: tuned 96700, asked
    // for 97000, step 100 gives 3.0 and swiped(3); a distance under half a step gives 0 and emits
    // nothing.
    const double channels = (double(kHz) - double(m_kHz)) / m_step;
    const int n = int(std::lround(channels));
    if (n != 0)
        emit swiped(n);
}

void TuningScale::setFrequency(quint32 kHz)
{
    if (kHz == m_kHz)
        return;
    m_kHz = kHz;
    update();
    if (VxAccessibility::reporting()) {
        // Reported in MHz, the unit TuningScaleAccessible uses for its value.
        QAccessibleValueChangeEvent event(this, kHz / 1000.0);
        QAccessible::updateAccessibility(&event);
    }
}

void TuningScale::placeOver(const QSize& area)
{
    if (area.isEmpty())
        return;
    // As the picture is drawn: scaled to cover the area, centred. On an area
    // taller than the picture (a phone's screen) that crops its sides, so
    // the scale is drawn smaller there, the whole band in view, centred on
    // its place in the picture.
    const double s =
        std::max(double(area.width()) / PictureSize.width(), double(area.height()) / PictureSize.height());
    // Example, area 1080x2340: s = max(4.5, 9.14) = 9.14, k = 4.5, top = 0, middle = (118 + 24) *
    // 9.14 ≈ 1298, so the scale is 1080 wide and 216 high, centred on y ≈ 1298.
    const double k = std::min(s, double(area.width()) / PictureSize.width());
    const double top = (area.height() - PictureSize.height() * s) / 2;
    const double middle = top + (StripTop + StripHeight / 2.0) * s;
    const double w = PictureSize.width() * k;
    const double h = StripHeight * k;
    setGeometry(int(std::lround((area.width() - w) / 2)), int(std::lround(middle - h / 2)),
                int(std::lround(w)), int(std::lround(h)));
}

double TuningScale::pictureX(quint32 kHz) const
{
    // The clamp keeps f - m_low from wrapping below zero. Example, band 87500 to 108000 at 97750:
    // 16 + 10250 / 20500 * 208 = 120.
    const quint32 f = std::clamp(kHz, m_low, m_high);
    return ScaleLeft + double(f - m_low) / double(m_high - m_low) * (ScaleRight - ScaleLeft);
}

double TuningScale::needleX() const
{
    return pictureX(m_kHz) * width() / PictureSize.width();
}

double TuningScale::tickSpacing() const
{
    // Picture units per 1000 kHz; for the default band 1000 / 20500 * 208 ≈ 10.1, then scaled to
    // the widget's width.
    const double mhz = 1000.0 / double(m_high - m_low) * (ScaleRight - ScaleLeft);
    return mhz * width() / PictureSize.width();
}

void TuningScale::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    m_swiping = true;
    m_anchorX = event->position().x();
}

void TuningScale::mouseMoveEvent(QMouseEvent* event)
{
    const double spacing = tickSpacing();
    if (!m_swiping || spacing <= 0)
        return;
    // Truncation reports only whole spacings; the anchor moves by what was reported, so the rest
    // carries over. Example, spacing 10, moved 27: swiped(2), anchor +20, 7 kept.
    const int channels = int(std::trunc((event->position().x() - m_anchorX) / spacing));
    if (channels == 0)
        return;
    m_anchorX += channels * spacing;
    emit swiped(channels);
}

void TuningScale::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_swiping) {
        // The release counts as a last move so a final whole spacing is still reported; a tap that
        // never moves emits nothing.
        mouseMoveEvent(event);
        m_swiping = false;
    }
}

void TuningScale::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // From here on everything is drawn in picture coordinates: picture width maps to the widget's
    // width, the strip's height to its height, and StripTop to y 0.
    p.scale(double(width()) / PictureSize.width(), double(height()) / StripHeight);
    p.translate(0, -StripTop);

    p.setPen(QPen(Edge, 1));
    p.drawLine(QPointF(ScaleLeft, BaseY), QPointF(ScaleRight, BaseY));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(10);
    p.setFont(f);
    // Starts at the first whole MHz at or above m_low: for 87500, (87500 + 999) / 1000 = 88, then
    // ticks up to 108 with labels on 88, 92 … 108.
    for (quint32 mhz = (m_low + 999) / 1000; mhz * 1000 <= m_high; ++mhz) {
        const double x = pictureX(mhz * 1000);
        const bool major = mhz % 4 == 0;
        p.setPen(QPen(major ? InkDim : Edge, 1));
        p.drawLine(QPointF(x, BaseY), QPointF(x, BaseY - (major ? 10 : 5)));
        if (major) {
            p.setPen(InkDim);
            p.drawText(QRectF(x - 15, BaseY + 3, 30, 14), Qt::AlignCenter, QString::number(mhz));
        }
    }

    // Through pictureX, a frequency outside the band puts the needle at the band's end.
    const double nx = pictureX(m_kHz);
    p.setPen(QPen(VxTheme::accent(), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(nx, BaseY - 22), QPointF(nx, BaseY + 1));
    p.setPen(Qt::NoPen);
    p.setBrush(VxTheme::accent());
    p.drawEllipse(QPointF(nx, BaseY - 22), 3, 3);
}
