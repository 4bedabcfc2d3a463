// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// What a --tuner= value names for the software receiver:
//   iq:FILE[,rate=R][,centre=F][,format=cu8|cs16|cf32|wav]
//   rtltcp:HOST:PORT[,rate=R][,gain=DB|auto][,ppm=N]
//   rtlsdr[:INDEX][,rate=R][,gain=DB|auto][,ppm=N]
// Rates and frequencies are in Hz and take a k, M or G suffix (2.4M, 98.5M).
struct SdrChoice
{
    enum class Kind
    {
        File,
        RtlTcp,
        RtlSdr
    };
    enum class Format
    {
        Cu8,
        Cs16,
        Cf32,
        Wav
    };

    Kind kind = Kind::File;
    QString path;
    Format format = Format::Cu8;
    double rate = 0; // 0: not given
    qint64 centreHz = 0;
    QString host;
    quint16 port = 0;
    int index = 0;
    // Only what the user gave is set on the dongle; a gain below 0 is
    // automatic gain.
    std::optional<double> gainDb;
    std::optional<int> ppm;

    // True for values this receiver handles (iq:, rtltcp:, rtlsdr).
    static bool names(const QString& value);
    // False with a one-line reason for a malformed value.
    static bool parse(const QString& value, SdrChoice* choice, QString* error);
    // "98.5M" -> 98500000; false for anything but a positive number.
    static bool parseHz(const QString& text, double* hz);

    // The lowest rate at which the receiver still meets its audio, RDS and
    // echo figures (bench/sdr); it costs the least CPU and, over rtl_tcp,
    // the least bandwidth.
    static constexpr double DongleRate = 960000;
};
