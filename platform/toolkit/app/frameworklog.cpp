#include "platform/toolkit/app/frameworklog.h"

Q_LOGGING_CATEGORY(lcFramework, "fmradio.framework", QtInfoMsg)
