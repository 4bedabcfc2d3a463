// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "driveresult.h"

// The drive on the simulated tuner: the home transmitter fades from 80 to 5
// between a sixth and two thirds of the drive while another of its PI comes
// up from 5 to 80 between a third and five sixths, and a stronger other
// programme (90), which the home station lists too, stays beside them.
// Prints the frequency and levels every second.
DriveResult simulatedDrive(int seconds);
