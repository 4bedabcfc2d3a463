// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QVector>

// A frequency range of a V4L2 tuner as its driver reports it (the tuner's
// own range or one of its bands), and the unit its frequencies are counted
// in: 1 Hz (V4L2_TUNER_CAP_1HZ), 62.5 Hz (V4L2_TUNER_CAP_LOW) or else
// 62.5 kHz. Pure arithmetic on the reported numbers, apart from the device.
class V4l2Band
{
public:
    enum class Unit
    {
        Hz,
        Low,  // 62.5 Hz
        High, // 62.5 kHz
    };

    V4l2Band() = default;
    V4l2Band(quint32 capability, quint32 modulation, quint32 rangeLow, quint32 rangeHigh);

    static Unit unitOf(quint32 capability);
    // `units` of `unit` in kHz, rounded to the nearest.
    static int toKHz(Unit unit, quint32 units);
    // The count of `unit` nearest to `kHz`.
    static quint32 toUnits(Unit unit, int kHz);

    Unit unit() const { return m_unit; }
    bool isFm() const { return m_fm; }
    int lowKHz() const { return toKHz(m_unit, m_rangeLow); }
    int highKHz() const { return toKHz(m_unit, m_rangeHigh); }
    bool valid() const { return m_rangeHigh > m_rangeLow; }

    // The frequency nearest to `kHz` that a tuner counting in `unit` can
    // take inside this range, as units of `unit`: a 50 kHz channel on a
    // tuner in 62.5 kHz units lands on the nearest 62.5 kHz step.
    quint32 nearestUnits(Unit unit, int kHz) const;

    // Which of `bands` to use: among the FM bands, the narrowest that
    // covers wantLowKHz to wantHighKHz (the user's band limits); else the
    // one that overlaps that range most; with no range wanted (0, 0), the
    // one that overlaps the FM broadcast bands (65 to 108 MHz) most. -1
    // when no FM band overlaps at all.
    static int choose(const QVector<V4l2Band>& bands, int wantLowKHz, int wantHighKHz);

    // Whether a hardware seek on a tuner of `capability` asks the device to
    // wrap around at the band's edge (on to the other edge, as a step past
    // a band limit does): wherever the device offers it. A device that only
    // wraps refuses a bounded seek.
    static bool seekWraps(quint32 capability);

private:
    Unit m_unit = Unit::High;
    bool m_fm = true;
    quint32 m_rangeLow = 0;
    quint32 m_rangeHigh = 0;
};
