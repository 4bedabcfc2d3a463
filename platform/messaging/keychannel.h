// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The framework channel on which the phone's hard keys are published.
QString UTIL_GetKeyEventChannel();
