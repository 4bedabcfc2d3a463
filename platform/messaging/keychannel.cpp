// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/messaging/keychannel.h"

QString UTIL_GetKeyEventChannel()
{
    // Senders and listeners of key messages must use this exact string.
    return QStringLiteral("VESK/Framework/Key");
}
