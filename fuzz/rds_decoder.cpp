// SPDX-License-Identifier: GPL-3.0-or-later
// The RDS group decoder: the input is a run of received blocks, three bytes
// each: the 16 data bits (high byte first), then a byte of flags whose low
// three bits are the offset (A, B, C, C', D and three that are none), bit 3
// "corrected", bit 4 "uncorrectable" and bit 7 "the tuner moved": the
// decoder is reset before the block.
#include "fuzz/fuzzsupport.h"
#include "rds/rdsdecoder.h"

#include <memory>

namespace {

void checkShown(const QString& text, int maxLength, const char* tooLong)
{
    if (text.size() > maxLength)
        fuzzsupport::fail(tooLong);
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control || c == QChar(0x7f))
            fuzzsupport::fail("no control character is ever shown");
    }
    if (text != text.trimmed())
        fuzzsupport::fail("shown texts carry no blanks at their ends");
}

void checkStation(const RdsStation& s)
{
    checkShown(s.ps, 8, "a programme service name is at most 8 characters");
    checkShown(s.rt, 64, "a RadioText is at most 64 characters");
    checkShown(s.title, 64, "a RadioText Plus title is part of a RadioText");
    checkShown(s.artist, 64, "a RadioText Plus artist is part of a RadioText");
    if ((!s.title.isEmpty() || !s.artist.isEmpty()) && !s.rtValid)
        fuzzsupport::fail("RadioText Plus is shown only with its RadioText");
    if ((!s.psValid && !s.ps.isEmpty()) || (!s.rtValid && !s.rt.isEmpty()))
        fuzzsupport::fail("a text is shown only once it is whole");
    if (s.pty < 0 || s.pty > 31 || (!s.ptyValid && s.pty != 0))
        fuzzsupport::fail("a programme type is 0 to 31");
    if (!s.piValid && s.pi != 0)
        fuzzsupport::fail("no PI is kept before one is confirmed");
    if (s.clockValid &&
        (!s.clock.isValid() || s.clock.offsetFromUtc() < -14 * 3600 || s.clock.offsetFromUtc() > 14 * 3600))
        fuzzsupport::fail("a clock time is a valid time with an offset of at most 14 hours");
    if (!s.clockValid && s.clock.isValid())
        fuzzsupport::fail("no clock time is kept before one is received");
}

// A decoder that counts its change signals.
struct Watched
{
    RdsDecoder decoder;
    int changes = 0;
    Watched()
    {
        QObject::connect(&decoder, &RdsDecoder::changed, [this] { ++changes; });
    }
    // Pushes one block and checks that the signal comes exactly when the
    // station record changes.
    void push(const RdsBlock& block)
    {
        const RdsStation before = decoder.station();
        const int seen = changes;
        decoder.pushBlock(block);
        if ((changes != seen) != (decoder.station() != before))
            fuzzsupport::fail("the change signal comes exactly when the station record changes");
        checkStation(decoder.station());
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::setUp();
    Watched decoder;
    // Started at the last reset: a reset decoder must decode what follows
    // exactly as a new one does, so nothing from before may linger.
    std::unique_ptr<Watched> fresh;
    for (size_t at = 0; at + 3 <= size; at += 3) {
        const quint8 flags = data[at + 2];
        if (flags & 0x80) {
            const bool hadData = decoder.decoder.station() != RdsStation();
            const int seen = decoder.changes;
            decoder.decoder.reset();
            if (decoder.decoder.station() != RdsStation())
                fuzzsupport::fail("a reset clears the station record");
            if ((decoder.changes != seen) != hadData)
                fuzzsupport::fail("a reset signals a change exactly when something was known");
            fresh = std::make_unique<Watched>();
        }
        RdsBlock block;
        block.data = quint16((data[at] << 8) | data[at + 1]);
        block.offset = flags & 0x7;
        block.corrected = (flags & 0x08) != 0;
        block.uncorrectable = (flags & 0x10) != 0;
        decoder.push(block);
        if (fresh) {
            fresh->push(block);
            if (fresh->decoder.station() != decoder.decoder.station())
                fuzzsupport::fail("after a reset the decoder decodes as a new one does");
        }
    }
    return 0;
}
