// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/tuner/sdr/iqsource.h"
#include "platform/tuner/sdr/sdrchoice.h"

#include <QElapsedTimer>
#include <QFile>

#include <vector>

// An I/Q recording replayed in real time and looped at its end: unsigned
// 8-bit pairs (rtl_sdr), signed 16-bit or 32-bit float pairs, or a
// two-channel WAV file (8-bit, 16-bit or float). Opening checks that the
// size fits the format and that the rate and centre are sensible.
class IqFileSource : public IqSource
{
public:
    IqFileSource(const QString& path, SdrChoice::Format format, double rate, qint64 centreHz);

    bool open(QString* error) override;
    void close() override;
    double sampleRate() const override { return m_rate; }
    qint64 centreHz() const override { return m_centre; }
    int read(std::complex<float>* out, int max, QString* error) override;

    qint64 frames() const { return m_frames; }

    static constexpr double MinRate = 200000;
    static constexpr double MaxRate = 20000000;
    static constexpr qint64 MinCentre = 24000000;
    static constexpr qint64 MaxCentre = 1800000000;

private:
    enum class Sample
    {
        U8,
        S16,
        F32
    };
    bool readWavHeader(QString* error);
    int bytesPerFrame() const;

    QString m_path;
    SdrChoice::Format m_format;
    double m_rate;
    qint64 m_centre;
    QFile m_file;
    Sample m_sample = Sample::U8;
    qint64 m_dataStart = 0;
    qint64 m_frames = 0;
    qint64 m_position = 0; // frame
    std::vector<char> m_buffer;
    QElapsedTimer m_clock;
    qint64 m_delivered = 0;
};
