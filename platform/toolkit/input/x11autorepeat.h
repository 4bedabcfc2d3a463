// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// On X11 a held key normally comes as release+press pairs, and Qt tells a
// repeat from a real release only by finding the press already queued; on a
// busy machine it sometimes is not yet, and a held key turns into short
// presses. With XKB's detectable auto-repeat the server sends the repeats as
// presses alone. Returns true when it is on (false elsewhere than on X11).
// On Wayland nothing is needed: the client makes the repeats itself from
// the compositor's repeat rate, marked as repeats.
bool vxEnableDetectableAutoRepeat();
