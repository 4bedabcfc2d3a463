// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/audio/pulsedevice.h"

#include <QByteArray>
#include <QList>

enum class AudioPath
{
    Headset,
    Loudspeaker
};

// The sink a path plays on: for the loudspeaker the first sink whose name,
// description or active port says speaker; for the headset the first that
// says headphones or headset. An empty name stands for the server's default
// sink, used where no sink says so (a computer with one output plays both
// paths there).
QByteArray chooseOutput(const QList<PulseDevice>& sinks, AudioPath path);
