// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rds/rdsstation.h"

#include <QByteArray>

// What the radio shows of a station, as one line of JSON: "ps" and "rt" as
// the player shows them (null while it shows nothing), "pi" in hex, "pty",
// and the RadioText Plus "title" and "artist".
QByteArray showJson(const RdsStation& station);
