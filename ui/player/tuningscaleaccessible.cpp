// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/player/tuningscaleaccessible.h"

#include "platform/toolkit/text/vxtext.h"
#include "ui/player/tuningscale.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

TuningScaleAccessible::TuningScaleAccessible(TuningScale* scale)
    : QAccessibleWidget(scale, QAccessible::Slider)
{}

TuningScale* TuningScaleAccessible::scale() const
{
    // The constructor accepts only a TuningScale, which makes this cast valid.
    return static_cast<TuningScale*>(widget());
}

QString TuningScaleAccessible::megahertz(quint32 kHz, quint32 stepKHz)
{
    // A step that is a multiple of 100 kHz needs one decimal, others two: step 50 shows 96750 as
    // "96.75 MHz". The number follows the locale's separator.
    const int decimals = stepKHz % 100 == 0 ? 1 : 2;
    return vxTr("FMT_RID_A11Y_1_MHZ", "%1 MHz").arg(QLocale().toString(kHz / 1000.0, 'f', decimals));
}

QString TuningScaleAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name)
        return vxTr("TXT_RID_A11Y_FREQUENCY", "Frequency");
    if (t == QAccessible::Value)
        return megahertz(scale()->frequency(), scale()->step());
    if (t == QAccessible::Description) {
        return vxTr("FMT_RID_A11Y_BAND_1_TO_2", "Band %1 to %2")
            .arg(megahertz(scale()->lowLimit(), scale()->step()),
                 megahertz(scale()->highLimit(), scale()->step()));
    }
    return QAccessibleWidget::text(t);
}

void* TuningScaleAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QVariant TuningScaleAccessible::currentValue() const
{
    return scale()->frequency() / 1000.0;
}

void TuningScaleAccessible::setCurrentValue(const QVariant& value)
{
    bool ok = false;
    const double mhz = value.toDouble(&ok);
    // A non-numeric, infinite or NaN value is ignored.
    if (!ok || !std::isfinite(mhz))
        return;
    // Clamped into the band, rounded to kHz, then asked for through requestFrequency, which rounds
    // to whole steps and emits swiped; the value read back changes only once setFrequency is
    // called.
    const double kHz = std::clamp(mhz * 1000.0, double(scale()->lowLimit()), double(scale()->highLimit()));
    scale()->requestFrequency(quint32(std::lround(kHz)));
}

QVariant TuningScaleAccessible::maximumValue() const
{
    return scale()->highLimit() / 1000.0;
}

QVariant TuningScaleAccessible::minimumValue() const
{
    return scale()->lowLimit() / 1000.0;
}

QVariant TuningScaleAccessible::minimumStepSize() const
{
    // Example: a 100 kHz step is 0.1.
    return scale()->step() / 1000.0;
}
