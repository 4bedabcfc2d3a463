#include "platform/messaging/messaginglog.h"

Q_LOGGING_CATEGORY(lcMessaging, "fmradio.messaging")
