// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/toolkit/widgets/vxslider.h"

#include "platform/toolkit/accessibility/vxaccessibility.h"
#include "platform/toolkit/skin/vxtheme.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {
constexpr int LabelHeight = 24;
constexpr int BarAreaHeight = 40;
constexpr int SidePad = 14;
} // namespace

// Reversed bounds are swapped, the step is at least 1 and the value is clamped. Strong focus lets
// the arrow keys reach it.
VxSlider::VxSlider(int minimum, int maximum, int step, int value, QWidget* parent)
    : QWidget(parent), m_min(std::min(minimum, maximum)), m_max(std::max(minimum, maximum)),
      m_step(std::max(1, step)), m_value(std::clamp(value, m_min, m_max))
{
    setFocusPolicy(Qt::StrongFocus);
    setFont(VxTheme::font(14, true));
}

void VxSlider::setValue(int value)
{
    value = std::clamp(value, m_min, m_max);
    // An unchanged value emits nothing and announces nothing.
    if (value == m_value)
        return;
    m_value = value;
    update();
    // Accessibility events are built only while reporting is on.
    if (VxAccessibility::reporting()) {
        QAccessibleValueChangeEvent event(this, value);
        QAccessible::updateAccessibility(&event);
    }
    emit valueChanged(value);
}

void VxSlider::updateLabel(const QString& text)
{
    if (m_label == text)
        return;
    m_label = text;
    update();
    VxAccessibility::notify(this, QAccessible::NameChanged);
}

QSize VxSlider::sizeHint() const
{
    // 228 x 76: the screen width less 12, and the label and bars plus 12.
    return QSize(VxTheme::ScreenWidth - 12, LabelHeight + BarAreaHeight + 12);
}

void VxSlider::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Up:
        stepUp();
        return;
    case Qt::Key_Left:
    case Qt::Key_Down:
        stepDown();
        return;
    default:
        // Ignored keys go to the parent, so focus can still move on.
        event->ignore();
    }
}

void VxSlider::mousePressEvent(QMouseEvent* event)
{
    const int span = m_max - m_min;
    const int usable = width() - 2 * SidePad;
    if (span <= 0 || usable <= 0)
        return;
    // Example: width 228 leaves 200 usable px, and a click at 114 gives 0.5. On 0..100 with step
    // 10 that is int(5 + 0.5) = 5 steps, so the value becomes 50. Results past the maximum are
    // clamped by setValue.
    const double fraction = std::clamp((event->position().x() - SidePad) / usable, 0.0, 1.0);
    const int steps = int(fraction * span / m_step + 0.5);
    setValue(m_min + steps * m_step);
}

void VxSlider::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(font());
    p.setPen(VxTheme::text());
    p.drawText(QRect(0, 4, width(), LabelHeight), Qt::AlignCenter, m_label);

    const int span = m_max - m_min;
    // One bar per step, at least 1 and at most 20: 0..100 with step 10 draws 10 bars.
    const int bars = std::clamp(span / m_step, 1, 20);
    const int usable = width() - 2 * SidePad;
    const int gap = 4;
    // Example: (200 - 36) / 10 gives bars 16.4 px wide.
    const double barWidth = (usable - gap * (bars - 1)) / double(bars);
    const int bottom = LabelHeight + BarAreaHeight + 6;
    // Value 50 of 0..100 lights 5 of 10 bars; a zero span lights them all.
    const int filled = span > 0 ? (m_value - m_min) * bars / span : bars;
    for (int i = 0; i < bars; ++i) {
        // Heights rise evenly to 40 px: with 10 bars the first is 11.2 px tall, and all of them
        // stand on y = 70.
        const double h = 8 + (BarAreaHeight - 8) * (i + 1) / double(bars);
        const QRectF bar(SidePad + i * (barWidth + gap), bottom - h, barWidth, h);
        p.setPen(Qt::NoPen);
        p.setBrush(i < filled ? VxTheme::accent() : VxTheme::surfaceRaised());
        p.drawRoundedRect(bar, 2, 2);
    }
}
