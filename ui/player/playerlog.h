#pragma once

#include <QLoggingCategory>

// Warnings of the player screen.
Q_DECLARE_LOGGING_CATEGORY(lcPlayer)
