// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

class VxSlider;

// The slider module is a slider named by its label line (or, without one, by
// its dialog's title), with its value, limits and step.
class VxAccessibleSlider : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit VxAccessibleSlider(VxSlider* slider);

    QString text(QAccessible::Text t) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    VxSlider* slider() const;
};
