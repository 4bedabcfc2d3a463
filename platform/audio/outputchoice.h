// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/audio/pulsedevice.h"

#include <QByteArray>
#include <QList>

#include <optional>

enum class AudioPath
{
    Headset,
    Loudspeaker
};

// Where a path plays: a sink, and the port to switch it to (empty: leave
// the sink's port as it is). An empty sink is the server's default.
struct OutputChoice
{
    QByteArray sink;
    QByteArray port;
    bool operator==(const OutputChoice& other) const { return sink == other.sink && port == other.port; }
    bool operator!=(const OutputChoice& other) const { return !(*this == other); }
};

// The output a path plays on, in this order:
// - a sink with a port of the path's kind (the server's port type: speaker;
//   headphones or headset) that is not known to be unplugged: that
//   sink, switched to that port (a laptop or a phone has the loudspeaker and
//   the headphone jack as two ports of one sink);
// - the first sink whose name, description or active port says the path
//   ("speaker"; "headphone" or "headset"): outputs that are sinks of their own;
// - the server's default sink, port untouched (a computer with one output
//   plays both paths there, and headphones that are not plugged in are never
//   forced on).
OutputChoice chooseOutput(const QList<PulseDevice>& sinks, AudioPath path);

// The path a port stands for, for a port that the server switched to by
// itself (headphones plugged in or pulled): none for a port of another kind.
std::optional<AudioPath> pathOfPort(const PulseDevice& sink);
