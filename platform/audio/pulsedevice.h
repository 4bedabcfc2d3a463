// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// One sink or source of the sound server, as far as choosing one needs.
struct PulseDevice
{
    QByteArray name;
    QString description;
    QByteArray activePort;
    QString activePortDescription;
    // The ALSA card number of a device on an ALSA card ("alsa.card"), else empty.
    QByteArray alsaCard;
};
