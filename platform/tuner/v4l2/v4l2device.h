// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/tuner/v4l2/v4l2band.h"

#include <QString>
#include <QVector>

#include <atomic>

struct RdsBlock;

// One open V4L2 radio receiver (/dev/radioN): the ioctls the tuner back-end
// needs, with frequencies in kHz. Every call reports success as bool; after
// a failure error() holds the errno and gone() tells whether the device has
// vanished (ENODEV). Not thread-safe: each thread opens its own.
class V4l2Device
{
public:
    struct Control
    {
        bool present = false;
        int minimum = 0;
        int maximum = 0;
    };

    V4l2Device() = default;
    ~V4l2Device();
    V4l2Device(const V4l2Device&) = delete;
    V4l2Device& operator=(const V4l2Device&) = delete;

    // The user's band limits, which choose among the device's FM bands;
    // before open(), or re-read at once on an open device.
    void setWantedRange(int lowKHz, int highKHz);
    // Once `*flag` is set, a call interrupted by a signal fails with EINTR
    // instead of being made again (nullptr: always made again).
    void setCancelFlag(const std::atomic<bool>* flag) { m_cancel = flag; }
    // Opens and checks `path`: a radio with a tuner and an FM range. On
    // failure `why` says, in a few words, what the device lacks.
    bool open(const QString& path, bool nonBlocking, QString* why);
    void close();
    // Forgets the descriptor without closing it: it is someone else's now.
    void release() { m_fd = -1; }
    bool isOpen() const { return m_fd >= 0; }
    int fd() const { return m_fd; }
    int error() const { return m_errno; }
    bool gone() const;

    QString path() const { return m_path; }
    QString cardName() const { return m_card; }
    int lowKHz() const { return m_lowKHz; }
    int highKHz() const { return m_highKHz; }
    bool inRange(int kHz) const { return kHz >= m_lowKHz && kHz <= m_highKHz; }
    bool hasRds() const { return m_rds; }
    bool hasHardwareSeek() const { return m_hwSeek; }
    bool hardwareSeekWraps() const { return m_seekWraps; }

    // Tunes the frequency nearest to `kHz` the device can take (a 50 kHz
    // channel on a device in 62.5 kHz units: the nearest 62.5 kHz step);
    // frequency() reads back what it took.
    bool setFrequency(int kHz);
    bool frequency(int* kHz);
    // The signal strength on the 0 to 100 scale of the tuner levels.
    bool signal(int* level);
    // The signal strength as above and whether the station comes in stereo.
    bool reception(int* level, bool* stereo);
    bool setStereo();

    Control control(unsigned id);
    bool setControl(unsigned id, int value);

    // A hardware seek from the current frequency; false with error()
    // ENODATA when no station was found up to the band's edge.
    bool hardwareSeek(bool up, int spacingKHz);

    // The RDS blocks waiting, read without blocking; false on an error
    // other than none waiting.
    bool readRds(QVector<RdsBlock>* blocks);

private:
    bool ioctlOk(unsigned long request, void* arg);
    unsigned toUnits(int kHz) const;
    int toKHz(unsigned units) const;
    bool readRange();

    int m_fd = -1;
    int m_errno = 0;
    const std::atomic<bool>* m_cancel = nullptr;
    QString m_path;
    QString m_card;
    V4l2Band::Unit m_unit = V4l2Band::Unit::High; // of the frequency ioctls
    V4l2Band m_band;
    int m_wantLowKHz = 0;
    int m_wantHighKHz = 0;
    int m_lowKHz = 0;
    int m_highKHz = 0;
    bool m_rds = false;
    bool m_hwSeek = false;
    bool m_seekWraps = false;
    bool m_seekLimits = false; // the hardware seek takes a range
};
