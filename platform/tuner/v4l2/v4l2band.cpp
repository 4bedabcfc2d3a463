// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tuner/v4l2/v4l2band.h"

#include <linux/videodev2.h>

#include <algorithm>

namespace {

// The FM broadcast bands lie between 65 MHz (the eastern band) and 108 MHz.
constexpr int FmLowestKHz = 65000;
// Together with FmLowestKHz, this defines the span a band must overlap to count as FM broadcast in
// choose().
constexpr int FmHighestKHz = 108000;

int overlap(int lowA, int highA, int lowB, int highB)
{
    // Gives the width of the ranges' common part; it is zero or negative when they only touch or
    // do not meet.
    return std::min(highA, highB) - std::max(lowA, lowB);
}

} // namespace

V4l2Band::V4l2Band(quint32 capability, quint32 modulation, quint32 rangeLow, quint32 rangeHigh)
    : m_unit(unitOf(capability)), m_fm((modulation & V4L2_BAND_MODULATION_FM) != 0), m_rangeLow(rangeLow),
      m_rangeHigh(rangeHigh)
{}

V4l2Band::Unit V4l2Band::unitOf(quint32 capability)
{
    // CAP_1HZ takes precedence over CAP_LOW; with neither flag set, the unit is 62.5 kHz.
    if (capability & V4L2_TUNER_CAP_1HZ)
        return Unit::Hz;
    return (capability & V4L2_TUNER_CAP_LOW) ? Unit::Low : Unit::High;
}

int V4l2Band::toKHz(Unit unit, quint32 units)
{
    switch (unit) {
    case Unit::Hz:
        // Rounds to the nearest kHz: 87,500,400 Hz gives 87500.
        return int((quint64(units) + 500) / 1000);
    case Unit::Low: // 16 a kHz
        // Rounds to the nearest kHz at 16 units each: 1,400,000 gives 87500.
        return int((quint64(units) + 8) / 16);
    case Unit::High: // 2 for every 125 kHz
        break;
    }
    // Each unit is 62.5 kHz, rounded: 1400 gives 87500, and 1401 gives (175125 + 1) / 2 = 87563.
    return int((quint64(units) * 125 + 1) / 2);
}

quint32 V4l2Band::toUnits(Unit unit, int kHz)
{
    // A negative frequency is clamped to 0; the 64-bit arithmetic keeps the products from
    // overflowing.
    const quint64 k = quint64(std::max(kHz, 0));
    switch (unit) {
    case Unit::Hz:
        // Saturates at the largest 32-bit value instead of wrapping around.
        return quint32(std::min<quint64>(k * 1000, 0xffffffffu));
    case Unit::Low:
        return quint32(k * 16);
    case Unit::High:
        break;
    }
    // Rounds to the nearest 62.5 kHz unit: 87500 gives (175000 + 62) / 125 = 1400.
    return quint32((k * 2 + 62) / 125);
}

// Clamps a frequency to the band in the tuner's unit. For example, with High units and a low edge
// of 87510 kHz, the low edge rounds to 1400, which is 87500 kHz and lies below the band, so at
// least 1401 (87563 kHz) is given.
quint32 V4l2Band::nearestUnits(Unit unit, int kHz) const
{
    // The range's edges in the tuner's unit, rounded inwards.
    const quint32 low = toUnits(unit, lowKHz());
    const quint32 high = toUnits(unit, highKHz());
    quint32 units = toUnits(unit, kHz);
    if (toKHz(unit, low) < lowKHz())
        units = std::max(units, low + 1);
    else
        units = std::max(units, low);
    if (toKHz(unit, high) > highKHz())
        units = std::min(units, high - 1);
    else
        units = std::min(units, high);
    return units;
}

// Skips bands that are not FM, not valid, or outside 65 to 108 MHz. With a wanted range, a band
// that covers it wins, and the narrowest of those; otherwise the band with the most overlap wins,
// measured against the wanted range or, when none is wanted, against the FM span. Ties keep the
// earlier band; -1 means no band qualifies.
int V4l2Band::choose(const QVector<V4l2Band>& bands, int wantLowKHz, int wantHighKHz)
{
    // A range whose high end is not above its low end, such as 0 to 0, means no range is wanted.
    const bool wanted = wantHighKHz > wantLowKHz;
    int best = -1;
    bool bestCovers = false;
    int bestWidth = 0;
    int bestOverlap = 0;
    for (int i = 0; i < bands.size(); ++i) {
        const V4l2Band& b = bands[i];
        if (!b.isFm() || !b.valid())
            continue;
        const int low = b.lowKHz();
        const int high = b.highKHz();
        const int width = high - low;
        if (overlap(low, high, FmLowestKHz, FmHighestKHz) <= 0)
            continue;
        const bool covers = wanted && low <= wantLowKHz && high >= wantHighKHz;
        const int over = wanted ? overlap(low, high, wantLowKHz, wantHighKHz)
                                : overlap(low, high, FmLowestKHz, FmHighestKHz);
        bool better;
        if (best < 0)
            better = true;
        else if (covers != bestCovers)
            better = covers;
        else if (covers)
            better = width < bestWidth;
        else
            better = over > bestOverlap;
        if (better) {
            best = i;
            bestCovers = covers;
            bestWidth = width;
            bestOverlap = over;
        }
    }
    return best;
}

bool V4l2Band::seekWraps(quint32 capability)
{
    // Tells whether the tuner's hardware seek can wrap around from one end of the band to the
    // other.
    return (capability & V4L2_TUNER_CAP_HWSEEK_WRAP) != 0;
}
