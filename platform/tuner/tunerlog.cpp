#include "platform/tuner/tunerlog.h"

Q_LOGGING_CATEGORY(lcTuner, "fmradio.tuner")
