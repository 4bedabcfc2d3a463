// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/soundrequests.h"

// Built on the first call, exactly once even across threads. It lives until the program exits.
SoundRequests& SoundRequests::instance()
{
    static SoundRequests requests;
    return requests;
}
