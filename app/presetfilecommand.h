// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// --export-presets=FILE and --import-presets=FILE with no radio running:
// done on the station store under its lock, with no window and no tuner.
// Returns the exit status: 0 done; 1 with one line on standard error when a
// radio runs (it holds the bus name or the store lock), the store cannot be
// opened, or the file cannot be written or is refused.
int runPresetFileCommand(int& argc, char** argv, bool import, const QString& path);
