#include "platform/power/powerlog.h"

Q_LOGGING_CATEGORY(lcPower, "fmradio.power", QtInfoMsg)
