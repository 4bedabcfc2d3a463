// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

// What the sound server asks of the radio as a whole, from whichever output
// heard it: its signals are emitted on the sound threads and reach receivers
// on theirs (queued to the GUI thread).
class SoundRequests : public QObject
{
    Q_OBJECT
public:
    static SoundRequests& instance();

signals:
    // The server's role policy asks the radio to pause (a call is starting)
    // or to go on (it has ended).
    void pauseRequested(bool pause);
    // The server switched the radio's sink to another port by itself
    // (headphones plugged in or pulled): the path it plays on now.
    void pathFollowed(bool loudspeaker);

private:
    SoundRequests() = default;
};
