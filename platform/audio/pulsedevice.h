// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// One port of a sink or source: a jack or a built-in transducer behind the
// same device (a laptop's loudspeaker and its headphone jack).
struct PulsePort
{
    enum class Kind
    {
        Other,
        Speaker,
        Headphones, // headphones or a headset (a phone's earpiece is neither)
    };
    enum class Availability
    {
        Unknown, // the server cannot tell (no jack detection): usable
        No,      // a jack with nothing plugged in
        Yes
    };

    QByteArray name;
    QString description;
    Kind kind = Kind::Other; // from the server's port type
    Availability available = Availability::Unknown;
};

// One sink or source of the sound server, as far as choosing one needs.
struct PulseDevice
{
    QByteArray name;
    QString description;
    QByteArray activePort;
    QString activePortDescription;
    QList<PulsePort> ports;
    // The ALSA card number of a device on an ALSA card ("alsa.card"), else empty.
    QByteArray alsaCard;
};
