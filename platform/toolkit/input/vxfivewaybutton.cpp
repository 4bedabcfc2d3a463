// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/toolkit/input/vxfivewaybutton.h"

#include "platform/toolkit/accessibility/vxaccessibility.h"

#include "platform/toolkit/input/vxholdtracker.h"
#include "platform/toolkit/input/vxkeys.h"
#include "platform/toolkit/skin/vxtouch.h"
#include "platform/toolkit/text/vxtext.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
// The centre direction's circle, as a share of the control's radius; the
// other four directions are the quarters of the rest.
constexpr double CentreShare = 0.38;
// The largest squares the directions hold, as shares of the control's side:
// a quarter holds one of (1 - CentreShare) of the radius, the centre circle
// one of its diameter over the square root of 2. A finger needs the smaller.
constexpr double QuarterSquareShare = (1.0 - CentreShare) / 2.0;
constexpr double CentreSquareShare = CentreShare * 0.70710678;
// With these values the centre circle, at about 0.269, is the smaller share, and it sets the touch
// size.
constexpr double SmallestSquareShare = std::min(QuarterSquareShare, CentreSquareShare);
} // namespace

// The unnamed `flags` and `classId` are ignored.
VxFiveWayButton::VxFiveWayButton(QWidget* parent, const char* name, int, bool windowKeys, int)
    : VxSkinBase(parent, name), m_tracker(new VxHoldTracker(this)), m_windowKeys(windowKeys)
{
    // Press-and-hold timing lives in the tracker; its signals are only forwarded here, one
    // direction number per code.
    connect(m_tracker, &VxHoldTracker::pressed, this, &VxFiveWayButton::keyPressed);
    connect(m_tracker, &VxHoldTracker::heldDown, this, &VxFiveWayButton::keyPressAndHold);
    // A release schedules a repaint that drops the pressed pictures, then is announced.
    connect(m_tracker, &VxHoldTracker::released, this, [this](int direction) {
        update();
        emit keyReleased(direction);
    });
    // Also repaints for a press the tracker reports late, as happens with a hold direction
    // released before the hold time.
    connect(m_tracker, &VxHoldTracker::pressed, this, qOverload<>(&QWidget::update));
    // Starts at the size hint, which already covers the touch minimum.
    resize(sizeHint());
}

void VxFiveWayButton::setNormalPixmap(const QPixmap& pixmap)
{
    m_normal = pixmap;
    // updateGeometry is needed because the normal picture sets the size hint.
    updateGeometry();
    update();
}

void VxFiveWayButton::setActiveBgPixmap(int direction, const QPixmap& pixmap)
{
    // An out-of-range direction stores nothing, but the control still repaints.
    if (valid(direction))
        m_activeBg[direction] = pixmap;
    update();
}

void VxFiveWayButton::setPixmap(int direction, int state, const QPixmap& pixmap)
{
    // Only states 0 (released) and 1 (pressed) are stored; any other state is dropped.
    if (valid(direction) && (state == 0 || state == 1))
        m_pictures[direction][state] = pixmap;
    update();
}

void VxFiveWayButton::setPressedPicturesLoader(std::function<void()> load)
{
    m_loadPressed = std::move(load);
}

void VxFiveWayButton::setKeyPressHold(int direction, bool hold)
{
    if (valid(direction))
        m_tracker->setHold(direction, hold);
}

bool VxFiveWayButton::keyPressHold(int direction) const
{
    return m_tracker->hasHold(direction);
}

void VxFiveWayButton::setDisable(int direction, bool disable)
{
    // An unchanged state returns early, so screen readers get no repeated notice.
    if (!valid(direction) || m_disabled[direction] == disable)
        return;
    m_disabled[direction] = disable;
    // Disabling a direction that is down disarms it: its pending press or hold is dropped, but its
    // release still comes.
    if (disable)
        m_tracker->disarm(direction);
    update();
    // Only the disabled flag is reported as changed, for that direction.
    QAccessible::State changed;
    changed.disabled = true;
    VxAccessibility::notifyState(this, changed, direction);
}

void VxFiveWayButton::setDirectionName(int direction, const QString& name, const QString& description)
{
    if (!valid(direction))
        return;
    // The description is stored every time, but only a changed name is announced.
    m_descriptions[direction] = description;
    if (m_names[direction] == name)
        return;
    m_names[direction] = name;
    VxAccessibility::notify(this, QAccessible::NameChanged, direction);
}

QString VxFiveWayButton::directionName(int direction) const
{
    if (!valid(direction))
        return {};
    // An empty name falls back to the direction's translated default.
    if (!m_names[direction].isEmpty())
        return m_names[direction];
    switch (direction) {
    case VxKeys::Left:
        return vxTr("TXT_RID_A11Y_LEFT", "Left");
    case VxKeys::Up:
        return vxTr("TXT_RID_A11Y_UP", "Up");
    case VxKeys::Right:
        return vxTr("TXT_RID_A11Y_RIGHT", "Right");
    case VxKeys::Down:
        return vxTr("TXT_RID_A11Y_DOWN", "Down");
    default:
        // Since valid() passed, Centre (4) is the only direction left here.
        return vxTr("TXT_RID_A11Y_CENTRE", "Centre");
    }
}

QString VxFiveWayButton::directionDescription(int direction) const
{
    return valid(direction) ? m_descriptions[direction] : QString();
}

bool VxFiveWayButton::isDisable(int direction) const
{
    return valid(direction) && m_disabled[direction];
}

void VxFiveWayButton::pressDirection(int direction, bool autoRepeat)
{
    if (valid(direction) && !m_disabled[direction]) {
        // The loader runs at most once: std::exchange clears it before the call, so a press made
        // inside the loader does not run it again.
        if (m_loadPressed)
            std::exchange(m_loadPressed, nullptr)();
        // The tracker drops auto-repeats and a second press of a direction that is already down.
        m_tracker->press(direction, autoRepeat);
        update(); // the active background shows from the press on
    }
}

void VxFiveWayButton::releaseDirection(int direction, bool autoRepeat)
{
    // A direction pressed while enabled is released even if it was disabled
    // since: its listener must learn that the press is over.
    if (valid(direction))
        m_tracker->release(direction, autoRepeat);
}

bool VxFiveWayButton::isDirectionDown(int direction) const
{
    return m_tracker->isDown(direction);
}

void VxFiveWayButton::releaseAll()
{
    // Forgets the pointer press too, so the next mouse press is taken.
    m_pointerDirection = -1;
    for (int d = 0; d < 5; ++d) {
        if (m_tracker->isDown(d)) {
            // Disarming before the release means a hold direction reports no short press; only its
            // release goes out.
            m_tracker->disarm(d);
            m_tracker->release(d);
        }
    }
}

int VxFiveWayButton::directionAt(const QPoint& pos) const
{
    // Offsets from the centre. A 100×100 control has radius 50 and a centre circle of radius 19.
    const QPointF d = QPointF(pos) - QRectF(rect()).center();
    const double radius = std::min(width(), height()) / 2.0;
    // In that control, the point (60,50) has offset (10,0), at distance 10 < 19, so it is Centre.
    if (std::hypot(d.x(), d.y()) < radius * CentreShare)
        return VxKeys::Centre;
    // Outside the circle the axis with the larger offset wins: (90,60) gives offset (40,10), which
    // is Right. A tie goes to Up or Down.
    if (std::abs(d.x()) > std::abs(d.y()))
        return d.x() < 0 ? VxKeys::Left : VxKeys::Right;
    return d.y() < 0 ? VxKeys::Up : VxKeys::Down;
}

QSize VxFiveWayButton::sizeHint() const
{
    // Without a normal picture the base size is 64×64.
    const QSize picture = m_normal.isNull() ? QSize(64, 64) : m_normal.deviceIndependentSize().toSize();
    // On a touch screen each direction must hold a finger's square.
    const int touch = int(std::ceil(VxTouch::targetSize() / SmallestSquareShare));
    return picture.expandedTo(QSize(touch, touch));
}

void VxFiveWayButton::drawCentred(QPainter& painter, const QPixmap& pixmap)
{
    if (pixmap.isNull())
        return;
    // The pictures grow with a control made larger than the normal picture
    // (for touch), in proportion.
    const QSizeF normal = m_normal.isNull() ? QSizeF(64, 64) : m_normal.deviceIndependentSize();
    // The scale is the smaller of the width and height ratios, never below 1. A 128×96 control
    // over a 64×64 normal picture draws every picture 1.5 times larger.
    const double grow = std::max(1.0, std::min(width() / normal.width(), height() / normal.height()));
    const QSizeF size = pixmap.deviceIndependentSize() * grow;
    painter.drawPixmap(
        QRectF((width() - size.width()) / 2, (height() - size.height()) / 2, size.width(), size.height()),
        pixmap, QRectF(pixmap.rect()));
}

void VxFiveWayButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Drawn back to front: background, normal picture, active backgrounds, then each direction's
    // state picture.
    paintBackground(painter);
    drawCentred(painter, m_normal);
    for (int d = 0; d < 5; ++d) {
        // A disabled direction shows no active background even while it is still down.
        if (m_tracker->isDown(d) && !m_disabled[d])
            drawCentred(painter, m_activeBg[d]);
    }
    for (int d = 0; d < 5; ++d) {
        const bool down = m_tracker->isDown(d) && !m_disabled[d];
        // Opacity is set on every pass, so only disabled directions are dimmed to 30%, and they
        // are drawn in their released picture.
        painter.setOpacity(m_disabled[d] ? 0.3 : 1.0);
        drawCentred(painter, m_pictures[d][down ? 1 : 0]);
    }
}

void VxFiveWayButton::mousePressEvent(QMouseEvent* event)
{
    // Only one pointer press counts at a time; a left press while one is held goes to the base
    // class.
    if (event->button() != Qt::LeftButton || m_pointerDirection >= 0)
        return VxSkinBase::mousePressEvent(event);
    // The direction is fixed at the press, and moving the pointer does not change it.
    m_pointerDirection = directionAt(event->position().toPoint());
    // A disabled direction is still remembered here, so the release below reaches the tracker,
    // which ignores a code that is not down.
    pressDirection(m_pointerDirection);
    event->accept();
}

void VxFiveWayButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || m_pointerDirection < 0)
        return VxSkinBase::mouseReleaseEvent(event);
    const int direction = m_pointerDirection;
    // Cleared before the release goes out, so that listeners of keyReleased see no pointer press
    // in progress.
    m_pointerDirection = -1;
    releaseDirection(direction);
    event->accept();
}
