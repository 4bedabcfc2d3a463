// SPDX-License-Identifier: GPL-3.0-or-later
// The I/Q recording reader: the input's first line is a --tuner= value
// (iq:FILE,rate=...,centre=...,format=...), the rest is the recording. The
// value is parsed, and the recording is opened with the format, rate and
// centre it names (as a WAV file with neither when the value is refused,
// so that every input reaches the header reader).
#include "fuzz/fuzzsupport.h"
#include "platform/tuner/sdr/iqfilesource.h"
#include "platform/tuner/sdr/sdrchoice.h"

#include <cmath>
#include <complex>
#include <vector>

namespace {

int bytesPerFrame(SdrChoice::Format format)
{
    switch (format) {
    case SdrChoice::Format::Cu8:
        return 2;
    case SdrChoice::Format::Cs16:
        return 4;
    case SdrChoice::Format::Cf32:
        return 8;
    case SdrChoice::Format::Wav:
        break;
    }
    return 2; // the smallest WAV frame
}

void checkChoice(const SdrChoice& choice)
{
    if (choice.kind != SdrChoice::Kind::File)
        return;
    if (choice.path.isEmpty() || choice.path.contains(QLatin1Char(',')))
        fuzzsupport::fail("a file is named, up to the first comma");
    if (choice.centreHz <= 0 || !std::isfinite(choice.rate) || choice.rate < 0 ||
        (choice.format != SdrChoice::Format::Wav && choice.rate <= 0))
        fuzzsupport::fail("an accepted recording has a centre and, unless WAV, a rate");
}

// Opens the recording and, when that works, reads it through its end.
void checkOpen(const QString& path, const SdrChoice& choice, qint64 fileSize)
{
    IqFileSource source(path, choice.format, choice.rate, choice.centreHz);
    QString error;
    const bool opened = source.open(&error);
    if (!opened) {
        if (error.isEmpty())
            fuzzsupport::fail("a refused recording says why");
        return;
    }
    if (source.frames() <= 0 || source.frames() * bytesPerFrame(choice.format) > fileSize)
        fuzzsupport::fail("an opened recording holds samples, and no more than the file has");
    if (!(source.sampleRate() >= IqFileSource::MinRate && source.sampleRate() <= IqFileSource::MaxRate) ||
        source.centreHz() < IqFileSource::MinCentre || source.centreHz() > IqFileSource::MaxCentre)
        fuzzsupport::fail("an opened recording has a sensible rate and centre");
    if (choice.format == SdrChoice::Format::Wav && choice.rate > 0 &&
        std::lround(choice.rate) != std::lround(source.sampleRate()))
        fuzzsupport::fail("a WAV file recorded at another rate than the one given is refused");

    // Past its end the recording starts again; one read, so that the
    // real-time pacing never waits.
    const int count = int(std::min<qint64>(source.frames() + 3, 1024));
    std::vector<std::complex<float>> out(size_t(count), {2.0f, 2.0f});
    if (source.read(out.data(), count, &error) != count)
        fuzzsupport::fail("an opened recording reads whole, and loops");
    const bool floats = choice.format == SdrChoice::Format::Cf32 || choice.format == SdrChoice::Format::Wav;
    for (const std::complex<float>& v : out) {
        if (!std::isfinite(v.real()) || !std::isfinite(v.imag()))
            fuzzsupport::fail("only finite samples reach the filters");
        if (!floats && (std::abs(v.real()) > 1.0f || std::abs(v.imag()) > 1.0f))
            fuzzsupport::fail("integer samples lie within -1 to 1");
    }
    source.close();
    if (source.read(out.data(), 1, &error) != -1)
        fuzzsupport::fail("a closed recording reads nothing");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::setUp();
    static const QString path =
        QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) + QStringLiteral("/recording");
    const QByteArray input = fuzzsupport::bytes(data, size);
    const qsizetype newline = input.indexOf('\n');
    const QString value = QString::fromUtf8(input.left(newline < 0 ? input.size() : newline));
    const QByteArray file = newline < 0 ? QByteArray() : input.mid(newline + 1);

    SdrChoice choice;
    QString error;
    const bool parsed = SdrChoice::parse(value, &choice, &error);
    if (parsed != error.isEmpty())
        fuzzsupport::fail("a value is refused exactly when there is a reason");
    if (parsed && SdrChoice::names(value) != true)
        fuzzsupport::fail("an accepted value is one the software receiver names");
    if (parsed)
        checkChoice(choice);
    if (!parsed || choice.kind != SdrChoice::Kind::File) {
        choice = SdrChoice();
        choice.format = SdrChoice::Format::Wav;
        choice.centreHz = 98500000;
    }

    fuzzsupport::writeFile(path, file);
    checkOpen(path, choice, file.size());
    return 0;
}
