#include "radio/radiolog.h"

Q_LOGGING_CATEGORY(lcRadio, "fmradio.radio")
