// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What the user is told when the tuner cannot be used: the reason, from
// the errno the tuner reported, as one translated sentence.
class TunerProblem
{
public:
    // "The receiver is busy: ...", "There is no permission ...", "The
    // receiver is not there ...", or "The tuner cannot be opened." where the
    // reason is not known.
    static QString reason(int error);
    // The notice text when "auto" passed over `device` for the simulated tuner.
    static QString fallbackText(const QString& device, int error);
    // The notice text when the receiver at `device` has gone while in use.
    static QString goneText(const QString& device);
};
