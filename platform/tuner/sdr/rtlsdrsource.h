// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/tuner/sdr/iqsource.h"
#include "platform/tuner/sdr/overloadguard.h"

#include <atomic>
#include <memory>
#include <optional>

struct rtlsdr_dev;

// An RTL-SDR dongle on this machine, through librtlsdr's asynchronous
// reads: a thread of its own takes the dongle's transfers into a bounded
// queue, read() waits for them at most ReadTimeoutMs, and close() cancels
// the transfers and waits for them at most CloseTimeoutMs, so a stalled or
// pulled dongle never holds the caller for long. When
// the reader falls behind, the oldest transfers are dropped and counted.
// Automatic gain unless a gain is given, lowered when the ADC clips (see
// OverloadGuard); the crystal's error is corrected only where `ppm` is given.
class RtlSdrSource : public IqSource
{
public:
    RtlSdrSource(int index, double rate, double gainDb, std::optional<int> ppm);
    ~RtlSdrSource() override;

    bool open(QString* error) override;
    void close() override;
    double sampleRate() const override { return m_rate; }
    qint64 centreHz() const override { return m_centre; }
    bool retunable() const override { return true; }
    bool setCentre(qint64 hz, QString* error) override;
    int read(std::complex<float>* out, int max, QString* error) override;
    void interrupt() override;
    qint64 droppedSamples() const override { return m_dropped; }

    // One line per dongle found: "INDEX: NAME".
    static QStringList list();
    // How many dongles there are, without asking each for its name.
    static int count();

    static constexpr int ReadTimeoutMs = 500;
    static constexpr int CloseTimeoutMs = 1000;

private:
    struct Stream; // what the transfer thread shares, outliving us if the dongle hangs

    int m_index;
    double m_rate;
    double m_gainDb;
    std::optional<int> m_ppm;
    qint64 m_centre = 100000000;
    rtlsdr_dev* m_device = nullptr;
    std::shared_ptr<Stream> m_stream;
    OverloadGuard m_guard;
    std::atomic<qint64> m_dropped{0};
};
