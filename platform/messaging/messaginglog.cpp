// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/messaging/messaginglog.h"

// Messaging warnings, such as dropped short payloads, use this category.
Q_LOGGING_CATEGORY(lcMessaging, "fmradio.messaging")
