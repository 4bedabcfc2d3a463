#include "platform/db/dblog.h"

Q_LOGGING_CATEGORY(lcDb, "fmradio.db")
