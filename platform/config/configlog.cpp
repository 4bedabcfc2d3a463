#include "platform/config/configlog.h"

Q_LOGGING_CATEGORY(lcConfig, "fmradio.config")
