// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "driveresult.h"

#include <QString>

// Writes the drive for the software receiver into `dir`: an I/Q recording
// of three stations inside its span, the home transmitter's carrier to
// noise from 32 to 2 dB, the other's from 2 to 32 dB over the stretches of
// the simulated drive, the other programme at 36 dB. Its path, empty where
// it could not be written.
QString makeDriveRecording(int seconds, const QString& dir);

// The drive through the software receiver from that recording, checks heard
// aside where `aside` (as it runs) or retuned for (as a receiver with one
// channel has to). A second receiver on the same recording stays on the
// home transmitter. Prints the frequency, levels and the programme's tone
// every second.
DriveResult sdrDrive(int seconds, const QString& recording, bool aside);
