// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/rds/rdsfixture.h"

#include "rds/rdslogline.h"

namespace rdsfixture {

// Builds one group as four blocks: the PI at offset 0, b at offset 1, c at offset 2 (or 3 when
// cPrime), d at offset 4, with both flags false.
Blocks group(quint16 b, quint16 c, quint16 d, quint16 pi, bool cPrime)
{
    return {{pi, 0, false, false},
            {b, 1, false, false},
            {c, quint8(cPrime ? 3 : 2), false, false},
            {d, 4, false, false}};
}

// Packs two bytes into a word, the byte at `at` in the high half: "RA" gives 0x5241. The text must
// reach at + 1.
quint16 word(const QByteArray& text, int at)
{
    return quint16((quint8(text.at(at)) << 8) | quint8(text.at(at + 1)));
}

Blocks psCycles(const QByteArray& name, int cycles, quint16 pi, QVector<int> order)
{
    Blocks out;
    for (int n = 0; n < cycles; ++n) {
        // Segment seg carries bytes seg * 2 and seg * 2 + 1, so every index in `order` must stay
        // within 0 to 3 for an 8-byte name.
        for (int seg : order)
            out += group(quint16((Pty << 5) | seg), 0xe0cd, word(name, seg * 2), pi);
    }
    return out;
}

Blocks rtCycles(const QByteArray& text, int cycles, bool flagB, bool versionB)
{
    // Version A puts 4 characters a segment in C and D, version B 2 in D with the PI in C'.
    // Padding with blanks to a multiple of that turns "Hi\r" in 2B into 4 bytes, two segments.
    const int per = versionB ? 2 : 4;
    QByteArray padded = text;
    while (padded.size() % per)
        padded += ' ';
    Blocks out;
    for (int n = 0; n < cycles; ++n) {
        for (int seg = 0; seg * per < padded.size(); ++seg) {
            // Group type 2 sits in the top four bits, 0x0800 sets version B, and 0x10 the text
            // flag. The segment takes the low bits, so it stays below 16.
            const quint16 b =
                quint16((2 << 12) | (versionB ? 0x0800 : 0) | (Pty << 5) | (flagB ? 0x10 : 0) | seg);
            if (versionB)
                out += group(b, Pi, word(padded, seg * 2), Pi, true);
            else
                out += group(b, word(padded, seg * 4), word(padded, seg * 4 + 2));
        }
    }
    return out;
}

Blocks clockGroup(int mjd, int hour, int minute, int offsetHalfHours)
{
    // The day is split: its top two bits go in B, its low 15 in C above the hour's top bit. D
    // holds the hour's low four bits, the minute, 0x20 for a negative offset and the offset's size
    // in five bits, so -10 gives 0x20 | 10.
    const quint16 b = quint16((4 << 12) | (Pty << 5) | ((mjd >> 15) & 0x3));
    const quint16 c = quint16(((mjd & 0x7fff) << 1) | ((hour >> 4) & 1));
    const quint16 d = quint16(((hour & 0xf) << 12) | (minute << 6) | (offsetHalfHours < 0 ? 0x20 : 0) |
                              (qAbs(offsetHalfHours) & 0x1f));
    // Sent twice, since a single clock group does not make the decoder's clock valid.
    return group(b, c, d) + group(b, c, d);
}

Blocks damaged(Blocks blocks, int index, bool flagged)
{
    // Index counts blocks, four to a group, so 4 * g + 3 is block D of group g. When unflagged,
    // the data is wrong yet the block claims it was corrected.
    blocks[index].data ^= 0x5a5a;
    blocks[index].uncorrectable = flagged;
    blocks[index].corrected = !flagged;
    return blocks;
}

Blocks withoutOffset(const Blocks& blocks, int offset)
{
    Blocks out;
    for (const RdsBlock& b : blocks) {
        if (b.offset != offset)
            out += b;
    }
    return out;
}

History feed(RdsDecoder& decoder, const Blocks& blocks)
{
    History h;
    QObject watch; // ends the connection with this call
    // A value is added only when it differs from the last one added, so History holds changes and
    // not every signal. An invalid PS or RT counts as empty, so a clear shows up as "", except at
    // the start.
    QObject::connect(&decoder, &RdsDecoder::changed, &watch, [&] {
        const RdsStation& s = decoder.station();
        const QString ps = s.psValid ? s.ps : QString();
        const QString rt = s.rtValid ? s.rt : QString();
        if (ps != (h.ps.isEmpty() ? QString() : h.ps.last()))
            h.ps += ps;
        if (rt != (h.rt.isEmpty() ? QString() : h.rt.last()))
            h.rt += rt;
        if (s.ptyValid && (h.pty.isEmpty() || h.pty.last() != s.pty))
            h.pty += s.pty;
        const QString title = s.artist + " / " + s.title;
        // Titles start out compared to " / ", the value with no artist and no title, so an
        // untagged start adds nothing.
        if (title != (h.titles.isEmpty() ? QString(" / ") : h.titles.last()))
            h.titles += title;
    });
    for (const RdsBlock& b : blocks)
        decoder.pushBlock(b);
    return h;
}

Blocks logLines(const QByteArray& lines)
{
    Blocks out;
    Blocks groupBlocks;
    for (const QByteArray& line : lines.split('\n')) {
        // Lines that parse rejects, such as headers and junk, add no blocks.
        if (RdsLogLine::parse(line, &groupBlocks))
            out += groupBlocks;
    }
    return out;
}

} // namespace rdsfixture
