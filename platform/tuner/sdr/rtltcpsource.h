// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/tuner/sdr/iqsource.h"

#include <QByteArray>

#include <optional>

// A dongle on another machine, through the rtl_tcp protocol: the server
// greets with "RTL0", the tuner type and its gain count (big-endian 32-bit
// words), then streams unsigned 8-bit I/Q pairs; commands are five bytes,
// a command number and a big-endian 32-bit value. Besides the sample rate
// (the receiver must know it) and the frequency, only the settings the user
// gave are sent: a server started with its own gain or correction keeps them.
class RtlTcpSource : public IqSource
{
public:
    enum Command : quint8
    {
        SetFrequency = 0x01,
        SetSampleRate = 0x02,
        SetGainMode = 0x03,            // 0 automatic, 1 manual
        SetGain = 0x04,                // tenths of a dB
        SetFrequencyCorrection = 0x05, // ppm
        SetAgcMode = 0x08,
    };

    // `gainDb` below 0 asks for automatic gain.
    RtlTcpSource(const QString& host, quint16 port, double rate, std::optional<double> gainDb,
                 std::optional<int> ppm);
    ~RtlTcpSource() override;

    bool open(QString* error) override;
    void close() override;
    double sampleRate() const override { return m_rate; }
    qint64 centreHz() const override { return m_centre; }
    bool retunable() const override { return true; }
    bool setCentre(qint64 hz, QString* error) override;
    int read(std::complex<float>* out, int max, QString* error) override;

    static constexpr int ConnectTimeoutMs = 3000;
    static constexpr int ReadTimeoutMs = 500;

    // From the server's greeting: its tuner's name and number of gains.
    QString tunerName() const { return m_tunerName; }
    int gainCount() const { return m_gainCount; }
    // Any thread: a read waiting for samples returns at once.
    void interrupt() override;

private:
    bool send(Command command, quint32 value, QString* error);
    bool receiveExactly(char* data, int size, int timeoutMs, QString* error);

    QString m_host;
    quint16 m_port;
    double m_rate;
    std::optional<double> m_gainDb;
    std::optional<int> m_ppm;
    QString m_tunerName;
    int m_gainCount = 0;
    int m_wake[2] = {-1, -1}; // a pipe whose write end interrupt() writes
    qint64 m_centre = 100000000;
    int m_socket = -1;
    QByteArray m_pending; // a lone byte of a sample pair
};
