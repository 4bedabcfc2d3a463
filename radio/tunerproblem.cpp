// SPDX-License-Identifier: GPL-3.0-or-later
#include "radio/tunerproblem.h"

#include "platform/toolkit/text/vxtext.h"

#include <cerrno>

QString TunerProblem::reason(int error)
{
    // Several errno values share one sentence; any other value, 0 included, gets the general one.
    switch (error) {
    case EBUSY:
        return vxTr("TXT_RID_INSTRUCTIONALTXT_THE_RECEIVER_IS_BUSY",
                    "The receiver is busy: another program is using it.");
    // Both permission errors read the same to the user.
    case EACCES:
    case EPERM:
        return vxTr("TXT_RID_INSTRUCTIONALTXT_NO_PERMISSION_FOR_THE_RECEIVER",
                    "There is no permission to use the receiver.");
    case ENOENT:
    case ENODEV:
    case ENXIO:
        return vxTr("TXT_RID_INSTRUCTIONALTXT_THE_RECEIVER_IS_NOT_THERE",
                    "The receiver is not there or has gone.");
    default:
        return vxTr("TXT_RID_INSTRUCTIONALTXT_THE_TUNER_CANNOT_BE_OPENED", "The tuner cannot be opened.");
    }
}

QString TunerProblem::goneText(const QString& device)
{
    // No error is passed in: the reason is always the one for ENODEV, the not-there sentence.
    return vxTr("FMT_RID_INSTRUCTIONALTXT_1_2_THE_RADIO_PLAYS_AGAIN_WHEN_IT_IS_BACK",
                "%1: %2 The radio plays again when it is back.")
        .arg(device, reason(ENODEV));
}

QString TunerProblem::fallbackText(const QString& device, int error)
{
    // %1 takes the device and %2 the reason for `error`, so EBUSY gives the busy sentence after
    // the device name.
    return vxTr("FMT_RID_INSTRUCTIONALTXT_1_2_THE_RADIO_PLAYS_THE_SIMULATED_TUNER",
                "%1: %2 The radio plays the simulated tuner.")
        .arg(device, reason(error));
}
