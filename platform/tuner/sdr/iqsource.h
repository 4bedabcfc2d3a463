// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <complex>

// A source of complex baseband samples for the software receiver. Opened,
// read and closed on the receiver's worker thread (open also once on the
// GUI thread to check it at start).
class IqSource
{
public:
    virtual ~IqSource() = default;

    // False with a one-line reason when the source cannot be used.
    virtual bool open(QString* error) = 0;
    virtual void close() = 0;

    virtual double sampleRate() const = 0;
    virtual qint64 centreHz() const = 0;
    // Sources with a fixed centre (recordings) refuse.
    virtual bool retunable() const { return false; }
    virtual bool setCentre(qint64 hz, QString* error)
    {
        Q_UNUSED(hz);
        *error = QStringLiteral("the centre frequency is fixed");
        return false;
    }

    // Up to `max` samples; waits at most a few hundred milliseconds for them.
    // 0 when none came in that time, -1 on a failure (reason in `error`).
    virtual int read(std::complex<float>* out, int max, QString* error) = 0;
    // Any thread: a read that waits returns at once (with what it has, or 0).
    virtual void interrupt() {}
    // Samples lost before they reached us (a reader that fell behind).
    virtual qint64 droppedSamples() const { return 0; }
};
