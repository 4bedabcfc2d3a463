// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tuner/sdr/iqfilesource.h"

#include "platform/tuner/tunertext.h"

#include <QThread>
#include <QtEndian>

#include <cmath>
#include <cstring>

namespace {
// Ceiling on the fmt chunk size that is read into memory; 1024 bytes is well above the 16 to 40
// that real layouts use.
constexpr quint32 MaxFormatChunk = 1024;
} // namespace

IqFileSource::IqFileSource(const QString& path, SdrChoice::Format format, double rate, qint64 centreHz)
    : m_path(path), m_format(format), m_rate(rate), m_centre(centreHz)
{}

int IqFileSource::bytesPerFrame() const
{
    switch (m_sample) {
    case Sample::U8:
        return 2;
    case Sample::S16:
        return 4;
    case Sample::F32:
        return 8;
    }
    return 2;
}

bool IqFileSource::readWavHeader(QString* error)
{
    // RIFF, then chunks: "fmt " with the layout, "data" with the samples.
    const QByteArray riff = m_file.read(12);
    // The 12-byte RIFF header is "RIFF", a 4-byte size that is not used, then "WAVE".
    if (riff.size() < 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE") {
        *error = tunerText("FMT_RID_TUNER_1_IS_NOT_A_WAV_FILE", "%1 is not a WAV file").arg(m_path);
        return false;
    }
    bool haveFormat = false;
    while (true) {
        const QByteArray head = m_file.read(8);
        if (head.size() < 8) {
            *error = tunerText("FMT_RID_TUNER_1_HAS_NO_2_CHUNK", "%1 has no %2 chunk")
                         .arg(m_path, haveFormat ? "data" : "fmt");
            return false;
        }
        // Each chunk header is a 4-byte id followed by a little-endian 4-byte size.
        const quint32 size = qFromLittleEndian<quint32>(head.constData() + 4);
        if (head.startsWith("fmt ")) {
            // The layout takes 16 to 40 bytes; a size read from a broken
            // header must not decide how much memory the read takes.
            if (size > MaxFormatChunk) {
                *error = tunerText("FMT_RID_TUNER_1_HAS_A_BROKEN_FMT_CHUNK", "%1 has a broken fmt chunk")
                             .arg(m_path);
                return false;
            }
            // RIFF chunks are padded to an even length, so a size of 17 reads 18 bytes and leaves
            // the file at the next chunk header.
            const QByteArray fmt = m_file.read(size + (size & 1));
            if (fmt.size() < 16) {
                *error = tunerText("FMT_RID_TUNER_1_HAS_A_SHORT_FMT_CHUNK", "%1 has a short fmt chunk")
                             .arg(m_path);
                return false;
            }
            // Fixed layout offsets: format tag at 0, channels at 2, sample rate at 4, bits per
            // sample at 14.
            quint16 tag = qFromLittleEndian<quint16>(fmt.constData());
            const quint16 channels = qFromLittleEndian<quint16>(fmt.constData() + 2);
            const quint32 rate = qFromLittleEndian<quint32>(fmt.constData() + 4);
            const quint16 bits = qFromLittleEndian<quint16>(fmt.constData() + 14);
            // For the extensible tag 0xFFFE the real tag is the first two bytes of the sub-format
            // at offset 24.
            if (tag == 0xFFFE && fmt.size() >= 26) // extensible: the sub-format's tag
                tag = qFromLittleEndian<quint16>(fmt.constData() + 24);
            if (channels != 2) {
                *error = tunerText("FMT_RID_TUNER_1_HAS_2_CHANNELS", "%1 has %2 channels, I/Q needs 2")
                             .arg(m_path)
                             .arg(channels);
                return false;
            }
            // Tag 1 is integer PCM and tag 3 is IEEE float; these three combinations map onto the
            // three sample kinds read() decodes.
            if (tag == 1 && bits == 8)
                m_sample = Sample::U8;
            else if (tag == 1 && bits == 16)
                m_sample = Sample::S16;
            else if (tag == 3 && bits == 32)
                m_sample = Sample::F32;
            else {
                *error = tunerText("FMT_RID_TUNER_1_2_BIT_FORMAT_3_NOT_SUPPORTED",
                                   "%1: %2-bit samples of format %3 are not supported")
                             .arg(m_path)
                             .arg(bits)
                             .arg(tag);
                return false;
            }
            // A rate of 0 or less from the caller takes the header's rate; a positive one must
            // match it to the nearest hertz.
            if (m_rate > 0 && std::lround(m_rate) != long(rate)) {
                *error = tunerText("FMT_RID_TUNER_1_IS_RECORDED_AT_2_HZ",
                                   "%1 is recorded at %2 Hz, not at the rate given")
                             .arg(m_path)
                             .arg(rate);
                return false;
            }
            m_rate = rate;
            haveFormat = true;
        } else if (head.startsWith("data")) {
            if (!haveFormat) {
                *error =
                    tunerText("FMT_RID_TUNER_1_HAS_DATA_BEFORE_FMT", "%1 has its data before its fmt chunk")
                        .arg(m_path);
                return false;
            }
            // The samples start right after the data chunk header. A declared size larger than
            // what the file holds is refused, and so is a size that is not whole frames: 4002
            // bytes of 16-bit samples leave 2 bytes over.
            m_dataStart = m_file.pos();
            const qint64 available = m_file.size() - m_dataStart;
            const qint64 bytes = std::min<qint64>(size, available);
            if (bytes % bytesPerFrame() != 0 || qint64(size) > available) {
                *error = tunerText("FMT_RID_TUNER_1_IS_CUT_SHORT",
                                   "%1 is cut short: its data does not fill its last sample")
                             .arg(m_path);
                return false;
            }
            m_frames = bytes / bytesPerFrame();
            return true;
        } else if (!m_file.seek(m_file.pos() + size + (size & 1))) {
            *error = tunerText("FMT_RID_TUNER_1_HAS_A_BROKEN_CHUNK", "%1 has a broken chunk").arg(m_path);
            return false;
        }
    }
}

bool IqFileSource::open(QString* error)
{
    // Closing first lets open() be called again on the same source and start over.
    close();
    m_file.setFileName(m_path);
    if (!m_file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(m_path, m_file.errorString());
        return false;
    }
    bool ok = true;
    if (m_format == SdrChoice::Format::Wav) {
        ok = readWavHeader(error);
    } else {
        // Raw formats carry no header: the whole file is samples, and the rate and centre come
        // only from the caller.
        m_sample = m_format == SdrChoice::Format::Cu8    ? Sample::U8
                   : m_format == SdrChoice::Format::Cs16 ? Sample::S16
                                                         : Sample::F32;
        m_dataStart = 0;
        // A ragged size is an error, but the frame count is still set; the file is then closed
        // below.
        if (m_file.size() % bytesPerFrame() != 0) {
            *error = tunerText("FMT_RID_TUNER_1_SIZE_2_NOT_WHOLE_3_BYTE_SAMPLES",
                               "%1: its size (%2 bytes) is not a whole number of %3-byte samples")
                         .arg(m_path)
                         .arg(m_file.size())
                         .arg(bytesPerFrame());
            ok = false;
        }
        m_frames = m_file.size() / bytesPerFrame();
    }
    if (ok && m_frames == 0) {
        *error = tunerText("FMT_RID_TUNER_1_HOLDS_NO_SAMPLES", "%1 holds no samples").arg(m_path);
        ok = false;
    }
    // Writing the test as !(m_rate >= MinRate) also rejects a rate that is NaN.
    if (ok && (!(m_rate >= MinRate) || m_rate > MaxRate)) {
        *error =
            tunerText("FMT_RID_TUNER_RATE_1_OUTSIDE_2_TO_3", "a sample rate of %1 Hz is outside %2 to %3 Hz")
                .arg(m_rate, 0, 'f', 0)
                .arg(MinRate, 0, 'f', 0)
                .arg(MaxRate, 0, 'f', 0);
        ok = false;
    }
    if (ok && (m_centre < MinCentre || m_centre > MaxCentre)) {
        *error =
            tunerText("FMT_RID_TUNER_CENTRE_1_OUTSIDE_2_TO_3", "a centre of %1 Hz is outside %2 to %3 Hz")
                .arg(m_centre)
                .arg(MinCentre)
                .arg(MaxCentre);
        ok = false;
    }
    if (!ok) {
        m_file.close();
        return false;
    }
    // Reading starts at the first sample; the invalid clock makes the timing start at the first
    // read(), not at open().
    m_file.seek(m_dataStart);
    m_position = 0;
    m_delivered = 0;
    m_clock.invalidate();
    return true;
}

void IqFileSource::close()
{
    m_file.close();
}

int IqFileSource::read(std::complex<float>* out, int max, QString* error)
{
    if (!m_file.isOpen()) {
        *error = QStringLiteral("%1 is not open").arg(m_path);
        return -1;
    }
    // Replay in real time: wait until these samples are due.
    if (!m_clock.isValid())
        m_clock.start();
    // The next frame is due at delivered * 1000 / rate ms: after 2400000 frames at 2.4 MHz that is
    // 1000 ms after the first read.
    const qint64 dueMs = qint64(double(m_delivered) * 1000.0 / m_rate);
    const qint64 waitMs = dueMs - m_clock.elapsed();
    // The wait is capped at 200 ms; when more than that was left, the call returns 0 frames and
    // the caller has to read again.
    if (waitMs > 0)
        QThread::msleep(quint64(std::min<qint64>(waitMs, 200)));
    if (waitMs > 200)
        return 0;

    const int frameBytes = bytesPerFrame();
    int done = 0;
    while (done < max) {
        // At the end of the data the file starts over from its first sample, so it plays as an
        // endless loop.
        if (m_position == m_frames) {
            m_position = 0;
            m_file.seek(m_dataStart);
        }
        // Each pass reads no further than the end of the data, so a read that spans the wrap takes
        // two passes.
        const int count = int(std::min<qint64>(max - done, m_frames - m_position));
        m_buffer.resize(size_t(count) * size_t(frameBytes));
        if (m_file.read(m_buffer.data(), qint64(m_buffer.size())) != qint64(m_buffer.size())) {
            *error = QStringLiteral("cannot read %1: %2").arg(m_path, m_file.errorString());
            return -1;
        }
        const char* p = m_buffer.data();
        std::complex<float>* o = out + done;
        switch (m_sample) {
        case Sample::U8:
            // Subtracting 127.5 centres unsigned bytes: 0 becomes -1 and 255 becomes +1.
            for (int i = 0; i < count; ++i)
                o[i] = {(float(uchar(p[2 * i])) - 127.5f) / 127.5f,
                        (float(uchar(p[2 * i + 1])) - 127.5f) / 127.5f};
            break;
        case Sample::S16:
            // Dividing by 32768 maps the 16-bit range onto -1 up to just under 1.
            for (int i = 0; i < count; ++i)
                o[i] = {qFromLittleEndian<qint16>(p + 4 * i) / 32768.0f,
                        qFromLittleEndian<qint16>(p + 4 * i + 2) / 32768.0f};
            break;
        case Sample::F32:
            for (int i = 0; i < count; ++i) {
                float v[2];
                std::memcpy(v, p + 8 * i, 8);
                // Garbage in a float file must not reach the filters.
                o[i] = {std::isfinite(v[0]) ? v[0] : 0.0f, std::isfinite(v[1]) ? v[1] : 0.0f};
            }
            break;
        }
        done += count;
        m_position += count;
    }
    // The delivered count grows across wraps and drives only the timing; m_position is the place
    // in the file.
    m_delivered += done;
    return done;
}
