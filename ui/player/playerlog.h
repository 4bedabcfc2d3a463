// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>

// Warnings of the player screen.
Q_DECLARE_LOGGING_CATEGORY(lcPlayer)
