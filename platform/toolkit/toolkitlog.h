// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>

// Warnings of the widget toolkit, the skin service and the icon reader.
Q_DECLARE_LOGGING_CATEGORY(lcToolkit)
