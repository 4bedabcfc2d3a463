#include "ui/player/playerlog.h"

Q_LOGGING_CATEGORY(lcPlayer, "fmradio.player")
