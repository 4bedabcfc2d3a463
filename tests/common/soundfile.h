// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVector>

// A sound file decoded whole with libsndfile, for checking recordings.
struct SoundFile
{
    bool ok = false;
    QString error;
    int format = 0; // libsndfile's major format | subtype
    int sampleRate = 0;
    int channels = 0;
    QVector<float> left; // the first channel
    QString title;
    QString comment;
    QString date;

    static SoundFile read(const QString& path);

    double seconds() const { return sampleRate > 0 ? double(left.size()) / sampleRate : 0.0; }
    // Root mean square of the first channel.
    double rms() const;
    // Amplitude of the `hz` component of the first channel, over whole
    // blocks of 100 ms from `skipSeconds` on (a steady sine of amplitude A
    // gives about A).
    double toneAmplitude(double hz, double skipSeconds = 0.2) const;
};
