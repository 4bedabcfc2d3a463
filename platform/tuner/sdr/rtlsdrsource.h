// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/tuner/sdr/iqsource.h"

#include <vector>

struct rtlsdr_dev;

// An RTL-SDR dongle on this machine, through librtlsdr: automatic gain
// unless a gain is given, the crystal's error corrected by `ppm`.
class RtlSdrSource : public IqSource
{
public:
    RtlSdrSource(int index, double rate, double gainDb, int ppm);
    ~RtlSdrSource() override;

    bool open(QString* error) override;
    void close() override;
    double sampleRate() const override { return m_rate; }
    qint64 centreHz() const override { return m_centre; }
    bool retunable() const override { return true; }
    bool setCentre(qint64 hz, QString* error) override;
    int read(std::complex<float>* out, int max, QString* error) override;

    // One line per dongle found: "INDEX: NAME".
    static QStringList list();
    // How many dongles there are, without asking each for its name.
    static int count();

private:
    int m_index;
    double m_rate;
    double m_gainDb;
    int m_ppm;
    qint64 m_centre = 100000000;
    rtlsdr_dev* m_device = nullptr;
    std::vector<unsigned char> m_buffer;
};
