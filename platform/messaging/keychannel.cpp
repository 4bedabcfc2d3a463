#include "platform/messaging/keychannel.h"

QString UTIL_GetKeyEventChannel()
{
    return QStringLiteral("VESK/Framework/Key");
}
