// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QEvent>

// An event carrying one int. The framework posts type 1000 to the
// application object to suspend (data 0) or resume (data 1) the program.
class VxCustomEvent : public QEvent
{
public:
    static constexpr QEvent::Type StandbyType = QEvent::Type(1000);

    explicit VxCustomEvent(int data) : QEvent(StandbyType), m_data(data) {}
    VxCustomEvent(QEvent::Type type, int data) : QEvent(type), m_data(data) {}

    int data() const { return m_data; }

    VxCustomEvent* clone() const override { return new VxCustomEvent(*this); }

protected:
    VxCustomEvent(const VxCustomEvent&) = default;

private:
    int m_data;
};
