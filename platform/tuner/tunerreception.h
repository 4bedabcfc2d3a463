// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How the tuner receives the station it is on: the signal level on the 0 to
// 100 scale of the tuner levels, and whether the station comes in stereo.
struct TunerReception
{
    int level = 0;
    bool stereo = false;

    bool operator==(const TunerReception& o) const { return level == o.level && stereo == o.stereo; }
    bool operator!=(const TunerReception& o) const { return !(*this == o); }
};
