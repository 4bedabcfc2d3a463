// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/toolkit/accessibility/vxaccessibleslider.h"

#include "platform/toolkit/dialogs/vxpopup.h"
#include "platform/toolkit/widgets/vxslider.h"

VxAccessibleSlider::VxAccessibleSlider(VxSlider* slider) : QAccessibleWidget(slider, QAccessible::Slider)
{}

VxSlider* VxAccessibleSlider::slider() const
{
    return static_cast<VxSlider*>(widget());
}

QString VxAccessibleSlider::text(QAccessible::Text t) const
{
    // The name is the accessible name, else the label, else the title of the popup the slider's
    // window is. With none of these it falls through to the base class.
    if (t == QAccessible::Name && slider()->accessibleName().isEmpty()) {
        if (!slider()->label().isEmpty())
            return slider()->label();
        // qobject_cast gives null when the window is not a VxPopup, so the base text is used.
        if (const auto* popup = qobject_cast<const VxPopup*>(slider()->window()))
            return popup->title();
    }
    // The value is the decimal form of the same integer that currentValue returns.
    if (t == QAccessible::Value)
        return QString::number(slider()->value());
    return QAccessibleWidget::text(t);
}

void* VxAccessibleSlider::interface_cast(QAccessible::InterfaceType type)
{
    // The value interface is this object itself, so assistive tools can read and set the value
    // through it.
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QVariant VxAccessibleSlider::currentValue() const
{
    return slider()->value();
}

void VxAccessibleSlider::setCurrentValue(const QVariant& value)
{
    // QVariant::toInt gives 0 for a variant it cannot convert.
    slider()->setValue(value.toInt());
}

QVariant VxAccessibleSlider::maximumValue() const
{
    return slider()->maximum();
}

QVariant VxAccessibleSlider::minimumValue() const
{
    return slider()->minimum();
}

QVariant VxAccessibleSlider::minimumStepSize() const
{
    // The slider's step is reported as the smallest step.
    return slider()->step();
}
