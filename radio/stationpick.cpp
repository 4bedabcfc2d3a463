// SPDX-License-Identifier: GPL-3.0-or-later
#include "radio/stationpick.h"

#include <algorithm>
#include <cstdlib>

QVector<FoundStation> pickStrongest(QVector<FoundStation> found, int count, int spacingKHz)
{
    // Strongest first, lower frequency first on equal levels, so the choice never hangs on input
    // order.
    std::stable_sort(found.begin(), found.end(), [](const FoundStation& a, const FoundStation& b) {
        return a.level != b.level ? a.level > b.level : a.kHz < b.kHz;
    });
    QVector<FoundStation> picked;
    for (const FoundStation& s : found) {
        if (picked.size() >= count)
            break;
        // With a spacing of 100, 98100 kHz at level 30 is skipped beside 98000 kHz at level 50,
        // which was already taken.
        const bool besideStronger = std::any_of(picked.cbegin(), picked.cend(), [&](const FoundStation& p) {
            return std::abs(p.kHz - s.kHz) <= spacingKHz;
        });
        if (!besideStronger)
            picked.push_back(s);
    }
    // Back into frequency order; a count of 0 or less gives an empty list.
    std::sort(picked.begin(), picked.end(),
              [](const FoundStation& a, const FoundStation& b) { return a.kHz < b.kHz; });
    return picked;
}
