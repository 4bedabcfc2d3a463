/*
 * Defines the framework logging category, shown from info messages up by default.
 */
#include "platform/toolkit/frameworklog.h"

Q_LOGGING_CATEGORY(lcFramework, "fmradio.framework", QtInfoMsg)
