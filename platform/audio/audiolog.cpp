#include "platform/audio/audiolog.h"

Q_LOGGING_CATEGORY(lcAudio, "fmradio.audio", QtInfoMsg)
