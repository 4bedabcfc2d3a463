#include "platform/audio/soundrequests.h"

SoundRequests& SoundRequests::instance()
{
    static SoundRequests requests;
    return requests;
}
