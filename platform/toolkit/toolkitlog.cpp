#include "platform/toolkit/toolkitlog.h"

Q_LOGGING_CATEGORY(lcToolkit, "fmradio.toolkit")
