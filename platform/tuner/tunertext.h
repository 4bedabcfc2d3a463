// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The tuner's texts meant for people (what --tuner=list prints, why a named
// receiver cannot be used) by id, in the user's language. The program gives
// the lookup at its start; without one they read in English.
using TunerTextLookup = QString (*)(const char* id, const char* english);

void setTunerTextLookup(TunerTextLookup lookup);

QString tunerText(const char* id, const char* english);
