// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/common/soundfile.h"

#include <QFile>

#include <cmath>
#include <sndfile.h>

// Opens the file with libsndfile, copies the format, rate, channel count and the title, comment
// and date strings, then reads frames 4096 at a time and keeps only the first channel. When the
// open fails, `ok` stays false and `error` holds libsndfile's message.
SoundFile SoundFile::read(const QString& path)
{
    SoundFile file;
    SF_INFO info{};
    SNDFILE* sf = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!sf) {
        // There is no handle yet, so the message comes from sf_strerror(nullptr), which reports
        // the error of the failed open.
        file.error = QString::fromUtf8(sf_strerror(nullptr));
        return file;
    }
    file.format = info.format;
    file.sampleRate = info.samplerate;
    file.channels = info.channels;
    const auto text = [sf](int kind) { return QString::fromUtf8(sf_get_string(sf, kind)); };
    file.title = text(SF_STR_TITLE);
    file.comment = text(SF_STR_COMMENT);
    file.date = text(SF_STR_DATE);
    // Holds 4096 interleaved frames. The max with 1 keeps the buffer from being empty when the
    // reported channel count is 0.
    QVector<float> block(4096 * std::max(info.channels, 1));
    for (;;) {
        const sf_count_t got = sf_readf_float(sf, block.data(), 4096);
        if (got <= 0)
            break;
        for (sf_count_t i = 0; i < got; ++i)
            file.left.append(block[int(i) * info.channels]);
    }
    // Needs no read error and at least one channel. A file with no frames at all still counts as
    // ok.
    file.ok = sf_error(sf) == SF_ERR_NO_ERROR && info.channels > 0;
    if (!file.ok)
        file.error = QString::fromUtf8(sf_strerror(sf));
    sf_close(sf);
    return file;
}

double SoundFile::rms() const
{
    double sum = 0.0;
    for (const float s : left)
        sum += double(s) * s;
    // An empty recording gives 0 instead of dividing by zero.
    return left.isEmpty() ? 0.0 : std::sqrt(sum / left.size());
}

double SoundFile::toneAmplitude(double hz, double skipSeconds) const
{
    // A block is 100 ms of samples, for example 4800 at 48 kHz. Below 10 Hz the block is 0 and the
    // loop never runs.
    const int block = sampleRate / 10;
    int start = int(skipSeconds * sampleRate);
    double sum = 0.0;
    int blocks = 0;
    for (; block > 0 && start + block <= left.size(); start += block, ++blocks) {
        double re = 0.0;
        double im = 0.0;
        for (int i = 0; i < block; ++i) {
            const double phase = 2.0 * M_PI * hz * i / sampleRate;
            re += left[start + i] * std::cos(phase);
            im += left[start + i] * std::sin(phase);
        }
        // Scales the correlation's magnitude to an amplitude. A sine of amplitude A over whole
        // cycles gives a magnitude of A*N/2, so 4800 samples at A = 0.5 give hypot 1200 and
        // 2*1200/4800 = 0.5.
        sum += 2.0 * std::hypot(re, im) / block;
    }
    // Averages over the blocks. It is 0 when the recording is shorter than skipSeconds plus one
    // block.
    return blocks > 0 ? sum / blocks : 0.0;
}
