#include "platform/tuner/sdr/sdrlog.h"

Q_LOGGING_CATEGORY(lcSdr, "fmradio.sdr")
