// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

class TuningScale;

// The tuning scale for screen readers: a slider named "Frequency" whose
// value is the tuned frequency in MHz, within the band's limits, in steps of
// one channel; its value text says the unit ("96.7 MHz"). Setting the value
// (or the increase and decrease actions Qt adds) tunes, as a swipe does.
class TuningScaleAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit TuningScaleAccessible(TuningScale* scale);

    QString text(QAccessible::Text t) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

    // "96.7 MHz": the frequency with as many decimals as the step needs.
    static QString megahertz(quint32 kHz, quint32 stepKHz);

private:
    TuningScale* scale() const;
};
