#include "ui/presets/presetslog.h"

Q_LOGGING_CATEGORY(lcPresets, "fmradio.presets")
