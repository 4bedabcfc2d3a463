// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/toolkit/input/vxfivewaybutton.h"

#include "platform/toolkit/input/vxholdtracker.h"
#include "platform/toolkit/input/vxkeys.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <utility>

VxFiveWayButton::VxFiveWayButton(QWidget* parent, const char* name, int, bool windowKeys, int)
    : VxSkinBase(parent, name), m_tracker(new VxHoldTracker(this)), m_windowKeys(windowKeys)
{
    connect(m_tracker, &VxHoldTracker::pressed, this, &VxFiveWayButton::keyPressed);
    connect(m_tracker, &VxHoldTracker::heldDown, this, &VxFiveWayButton::keyPressAndHold);
    connect(m_tracker, &VxHoldTracker::released, this, [this](int direction) {
        update();
        emit keyReleased(direction);
    });
    connect(m_tracker, &VxHoldTracker::pressed, this, qOverload<>(&QWidget::update));
    resize(sizeHint());
}

void VxFiveWayButton::setNormalPixmap(const QPixmap& pixmap)
{
    m_normal = pixmap;
    updateGeometry();
    update();
}

void VxFiveWayButton::setActiveBgPixmap(int direction, const QPixmap& pixmap)
{
    if (valid(direction))
        m_activeBg[direction] = pixmap;
    update();
}

void VxFiveWayButton::setPixmap(int direction, int state, const QPixmap& pixmap)
{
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
    if (!valid(direction) || m_disabled[direction] == disable)
        return;
    m_disabled[direction] = disable;
    if (disable)
        m_tracker->disarm(direction);
    update();
}

bool VxFiveWayButton::isDisable(int direction) const
{
    return valid(direction) && m_disabled[direction];
}

void VxFiveWayButton::pressDirection(int direction, bool autoRepeat)
{
    if (valid(direction) && !m_disabled[direction]) {
        if (m_loadPressed)
            std::exchange(m_loadPressed, nullptr)();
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
    m_pointerDirection = -1;
    for (int d = 0; d < 5; ++d) {
        if (m_tracker->isDown(d)) {
            m_tracker->disarm(d);
            m_tracker->release(d);
        }
    }
}

int VxFiveWayButton::directionAt(const QPoint& pos) const
{
    const QPointF d = QPointF(pos) - QRectF(rect()).center();
    const double radius = std::min(width(), height()) / 2.0;
    if (std::hypot(d.x(), d.y()) < radius * 0.38)
        return VxKeys::Centre;
    if (std::abs(d.x()) > std::abs(d.y()))
        return d.x() < 0 ? VxKeys::Left : VxKeys::Right;
    return d.y() < 0 ? VxKeys::Up : VxKeys::Down;
}

QSize VxFiveWayButton::sizeHint() const
{
    return m_normal.isNull() ? QSize(64, 64) : m_normal.deviceIndependentSize().toSize();
}

void VxFiveWayButton::drawCentred(QPainter& painter, const QPixmap& pixmap)
{
    if (pixmap.isNull())
        return;
    const QSize size = pixmap.deviceIndependentSize().toSize();
    painter.drawPixmap((width() - size.width()) / 2, (height() - size.height()) / 2, pixmap);
}

void VxFiveWayButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintBackground(painter);
    drawCentred(painter, m_normal);
    for (int d = 0; d < 5; ++d) {
        if (m_tracker->isDown(d) && !m_disabled[d])
            drawCentred(painter, m_activeBg[d]);
    }
    for (int d = 0; d < 5; ++d) {
        const bool down = m_tracker->isDown(d) && !m_disabled[d];
        painter.setOpacity(m_disabled[d] ? 0.3 : 1.0);
        drawCentred(painter, m_pictures[d][down ? 1 : 0]);
    }
}

void VxFiveWayButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || m_pointerDirection >= 0)
        return VxSkinBase::mousePressEvent(event);
    m_pointerDirection = directionAt(event->position().toPoint());
    pressDirection(m_pointerDirection);
    event->accept();
}

void VxFiveWayButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || m_pointerDirection < 0)
        return VxSkinBase::mouseReleaseEvent(event);
    const int direction = m_pointerDirection;
    m_pointerDirection = -1;
    releaseDirection(direction);
    event->accept();
}
