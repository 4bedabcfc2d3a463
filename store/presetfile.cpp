// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/presetfile.h"

#include "platform/toolkit/text/vxtext.h"
#include "store/fmradio_band.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>

// read() refuses any file whose first record does not join back to exactly this text.
const char* const PresetFile::Header = "band,slot,frequency_khz,name";

namespace {

struct Record
{
    // 1-based physical line where the record begins, used in messages.
    int line = 0; // where the record starts
    QStringList fields;
};

void fail(QString* why, const QString& text)
{
    // `why` may be null; then the text is dropped.
    if (why)
        *why = text;
}

QString quoted(const QString& field)
{
    // Quoted when the field holds a comma, quote, CR or LF, or starts or ends with white space;
    // inner quotes are doubled, so a"b is written as "a""b".
    const bool needs = field.contains(QLatin1Char(',')) || field.contains(QLatin1Char('"')) ||
                       field.contains(QLatin1Char('\n')) || field.contains(QLatin1Char('\r')) ||
                       field != field.trimmed();
    if (!needs)
        return field;
    QString out = field;
    out.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + out + QLatin1Char('"');
}

// The first line of `data` that is not UTF-8, 0 when all of it is.
int firstBadUtf8Line(const QByteArray& data)
{
    // Split on the LF byte: no byte of a multi-byte UTF-8 sequence is 0x0A, so each piece decodes
    // alone, and a fresh decoder per line keeps one error from marking later lines.
    const QList<QByteArray> lines = data.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        QStringDecoder decoder(QStringDecoder::Utf8);
        (void)QString(decoder(lines.at(i)));
        if (decoder.hasError())
            return i + 1;
    }
    return 0;
}

// RFC 4180 records; blank lines are skipped. False with `why` on broken
// quoting.
bool splitRecords(const QString& text, std::vector<Record>& records, QString* why)
{
    // Counts physical lines, including those inside quoted fields, so each record and error names
    // the line a text editor shows.
    int line = 1;
    int i = 0;
    const int n = int(text.size());
    while (i < n) {
        Record record;
        record.line = line;
        QString field;
        bool atFieldStart = true;
        bool endOfRecord = false;
        while (!endOfRecord) {
            // The text may end without a newline; the last field still closes the record.
            if (i >= n) {
                record.fields << field;
                break;
            }
            const QChar c = text.at(i);
            // A quote opens a quoted field only as its first character.
            if (atFieldStart && c == QLatin1Char('"')) {
                const int opened = line;
                ++i;
                for (;;) {
                    if (i >= n) {
                        fail(why, vxTr("FMT_RID_PRESETFILE_LINE_1_QUOTED_FIELD_NOT_CLOSED",
                                       "line %1: quoted field not closed")
                                      .arg(opened));
                        return false;
                    }
                    const QChar q = text.at(i++);
                    if (q == QLatin1Char('"')) {
                        // A doubled quote inside a quoted field is one literal quote.
                        if (i < n && text.at(i) == QLatin1Char('"')) {
                            field += QLatin1Char('"');
                            ++i;
                            continue;
                        }
                        break;
                    }
                    // Line breaks inside quotes are kept in the field and counted; a quote left
                    // open is reported at the line where it opened.
                    if (q == QLatin1Char('\n'))
                        ++line;
                    field += q;
                }
                atFieldStart = false;
                // After the closing quote only a comma, an LF, a CRLF or the end of the text may
                // follow.
                if (i < n && text.at(i) != QLatin1Char(',') && text.at(i) != QLatin1Char('\n') &&
                    !(text.at(i) == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))) {
                    fail(why, vxTr("FMT_RID_PRESETFILE_LINE_1_TEXT_AFTER_A_CLOSING_QUOTE",
                                   "line %1: text after a closing quote")
                                  .arg(line));
                    return false;
                }
                // The comma or line end is left for the branches below.
                continue;
            }
            if (c == QLatin1Char(',')) {
                record.fields << field;
                field.clear();
                atFieldStart = true;
                ++i;
            } else if (c == QLatin1Char('\n') ||
                       (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))) {
                record.fields << field;
                i += c == QLatin1Char('\r') ? 2 : 1;
                ++line;
                endOfRecord = true;
            } else if (c == QLatin1Char('"')) {
                fail(why, vxTr("FMT_RID_PRESETFILE_LINE_1_A_QUOTE_INSIDE_AN_UNQUOTED_FIELD",
                               "line %1: a quote inside an unquoted field")
                              .arg(line));
                return false;
            } else {
                field += c;
                atFieldStart = false;
                ++i;
            }
        }
        // An empty line gives one empty field and is skipped; a line "," gives two fields and is
        // kept, so the reader rejects it for its field count.
        const bool blank = record.fields.size() == 1 && record.fields.front().isEmpty();
        if (!blank)
            records.push_back(std::move(record));
    }
    return true;
}

bool hasControl(const QString& s)
{
    // Other_Control covers characters such as tab, CR and LF, so a name that carried a line break
    // through quoting is refused.
    return std::any_of(s.cbegin(), s.cend(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

// A checked band name (never empty) or preset name (may be empty).
bool checkName(const QString& name, bool isBand, int line, QString* why)
{
    // Band names are required because rows are grouped by them; a preset name may be empty.
    if (name.isEmpty() && isBand) {
        fail(why, vxTr("FMT_RID_PRESETFILE_LINE_1_EMPTY_BAND_NAME", "line %1: empty band name").arg(line));
        return false;
    }
    // Length counts UTF-16 code units, so a character outside the BMP counts as two.
    if (name.size() > NameLengthLimit) {
        fail(why, (isBand ? vxTr("FMT_RID_PRESETFILE_LINE_1_BAND_NAME_LONGER_THAN_2_CHARACTERS",
                                 "line %1: band name longer than %2 characters")
                          : vxTr("FMT_RID_PRESETFILE_LINE_1_NAME_LONGER_THAN_2_CHARACTERS",
                                 "line %1: name longer than %2 characters"))
                      .arg(line)
                      .arg(NameLengthLimit));
        return false;
    }
    if (hasControl(name)) {
        fail(why, (isBand ? vxTr("FMT_RID_PRESETFILE_LINE_1_BAND_NAME_HOLDS_A_CONTROL_CHARACTER",
                                 "line %1: band name holds a control character")
                          : vxTr("FMT_RID_PRESETFILE_LINE_1_NAME_HOLDS_A_CONTROL_CHARACTER",
                                 "line %1: name holds a control character"))
                      .arg(line));
        return false;
    }
    return true;
}

// A whole number of digits only, no sign.
bool number(const QString& text, quint32& value)
{
    // At most 9 digits, so toUInt() cannot overflow 32 bits; signs, inner spaces and decimal
    // points are refused, leading zeros are not: "007" is 7.
    if (text.isEmpty() || text.size() > 9 || !std::all_of(text.cbegin(), text.cend(), [](QChar c) {
            return c >= QLatin1Char('0') && c <= QLatin1Char('9');
        }))
        return false;
    value = text.toUInt();
    return true;
}

} // namespace

bool PresetFile::write(const QString& path, const std::vector<BandContent>& bands, QString* why)
{
    // QSaveFile replaces the target only on commit(), so a failed write leaves an existing file as
    // it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        fail(why, QStringLiteral("%1: %2").arg(path, file.errorString()));
        return false;
    }
    // Records end with CRLF.
    QString text = QLatin1String(Header) + QLatin1String("\r\n");
    for (const BandContent& band : bands) {
        // A sorted copy puts each band's rows in slot order; a band without presets writes no row.
        QVector<BandContent::Preset> presets = band.presets;
        std::sort(presets.begin(), presets.end(),
                  [](const BandContent::Preset& a, const BandContent::Preset& b) { return a.slot < b.slot; });
        for (const BandContent::Preset& p : presets)
            text += QStringLiteral("%1,%2,%3,%4\r\n")
                        .arg(quoted(band.name))
                        .arg(p.slot + 1)
                        .arg(p.kHz)
                        .arg(quoted(p.name));
    }
    // UTF-8 without a byte order mark; read() accepts either.
    const QByteArray data = text.toUtf8();
    if (file.write(data) != data.size() || !file.commit()) {
        fail(why, QStringLiteral("%1: %2").arg(path, file.errorString()));
        return false;
    }
    return true;
}

bool PresetFile::read(const QString& path, quint32 lowKHz, quint32 highKHz, std::vector<BandContent>& bands,
                      QString* why)
{
    // Cleared first so any failure leaves `bands` empty.
    bands.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fail(why, QStringLiteral("%1: %2").arg(path, file.errorString()));
        return false;
    }
    QByteArray data = file.readAll();
    // A read error refuses the file rather than parsing what arrived.
    if (file.error() != QFileDevice::NoError) {
        fail(why, QStringLiteral("%1: %2").arg(path, file.errorString()));
        return false;
    }
    // A UTF-8 byte order mark is dropped so it does not end up in the first field.
    if (data.startsWith("\xEF\xBB\xBF"))
        data.remove(0, 3);
    // Checked before decoding, since fromUtf8() would replace bad bytes silently; the message
    // names the first such line.
    if (const int bad = firstBadUtf8Line(data)) {
        fail(why, vxTr("FMT_RID_PRESETFILE_1_LINE_2_NOT_UTF8_TEXT", "%1: line %2: not UTF-8 text")
                      .arg(path)
                      .arg(bad));
        return false;
    }
    std::vector<Record> records;
    QString reason;
    // Parse errors come back in a local text so the path can be put in front.
    if (!splitRecords(QString::fromUtf8(data), records, &reason)) {
        fail(why, path + QLatin1String(": ") + reason);
        return false;
    }
    // Every refusal after parsing clears `bands` too, so the caller never sees part of a file.
    auto refuse = [&](const QString& text) {
        fail(why, path + QLatin1String(": ") + text);
        bands.clear();
        return false;
    };
    // The header must be the first non-blank record; a file of blank lines has no records and is
    // refused here.
    if (records.empty() || records.front().fields.join(QLatin1Char(',')) != QLatin1String(Header))
        return refuse(vxTr("FMT_RID_PRESETFILE_THE_FIRST_LINE_MUST_BE_1", "line 1: the first line must be %1")
                          .arg(QLatin1String(Header)));

    std::vector<BandContent> read;
    for (std::size_t r = 1; r < records.size(); ++r) {
        const Record& rec = records[r];
        const int line = rec.line;
        // A name holding commas stays one field when quoted, so every row has exactly 4.
        if (rec.fields.size() != 4)
            return refuse(vxTrN("FMT_RID_PRESETFILE_LINE_1_2_FIELDS_EXPECTED_4",
                                "line %1: %2 field, expected 4", "line %1: %2 fields, expected 4",
                                int(rec.fields.size()))
                              .arg(line)
                              .arg(rec.fields.size()));
        // Fields are trimmed, so "  Rock " and "Rock" name the same band.
        const QString bandName = rec.fields.at(0).trimmed();
        const QString slotText = rec.fields.at(1).trimmed();
        const QString kHzText = rec.fields.at(2).trimmed();
        const QString name = rec.fields.at(3).trimmed();
        if (!checkName(bandName, true, line, &reason) || !checkName(name, false, line, &reason))
            return refuse(reason);
        quint32 slot = 0;
        if (!number(slotText, slot))
            return refuse(
                vxTr("FMT_RID_PRESETFILE_LINE_1_SLOT_2_IS_NOT_A_NUMBER", "line %1: slot '%2' is not a number")
                    .arg(line)
                    .arg(slotText));
        // Slot 1 to 9 in the file, stored as 0 to 8 below.
        if (slot < 1 || slot > 9)
            return refuse(
                vxTr("FMT_RID_PRESETFILE_LINE_1_SLOT_2_IS_OUTSIDE_1_9", "line %1: slot %2 is outside 1-9")
                    .arg(line)
                    .arg(slot));
        quint32 kHz = 0;
        if (!number(kHzText, kHz))
            return refuse(vxTr("FMT_RID_PRESETFILE_LINE_1_FREQUENCY_2_IS_NOT_A_NUMBER",
                               "line %1: frequency '%2' is not a number of kHz")
                              .arg(line)
                              .arg(kHzText));
        // Both limits are allowed: with 87500-108000, 108000 passes and 108100 is refused.
        if (kHz < lowKHz || kHz > highKHz)
            return refuse(vxTr("FMT_RID_PRESETFILE_LINE_1_FREQUENCY_2_IS_OUTSIDE_THE_BAND_3_4",
                               "line %1: frequency %2 kHz is outside the band (%3-%4 kHz)")
                              .arg(line)
                              .arg(kHz)
                              .arg(lowKHz)
                              .arg(highKHz));
        // Rows are grouped by band name in order of first appearance; rows of one band need not be
        // adjacent.
        auto band =
            std::find_if(read.begin(), read.end(), [&](const BandContent& b) { return b.name == bandName; });
        if (band == read.end()) {
            read.push_back(BandContent{bandName, {}});
            band = read.end() - 1;
        }
        // Slot 9 becomes slot index 8; the same index met twice in one band is refused.
        const int slotIndex = int(slot) - 1;
        if (std::any_of(band->presets.cbegin(), band->presets.cend(),
                        [&](const BandContent::Preset& p) { return p.slot == slotIndex; }))
            return refuse(vxTr("FMT_RID_PRESETFILE_LINE_1_BAND_2_HAS_SLOT_3_TWICE",
                               "line %1: band '%2' has slot %3 twice")
                              .arg(line)
                              .arg(bandName)
                              .arg(slot));
        band->presets.push_back(BandContent::Preset{slotIndex, kHz, name});
    }
    // A file with a header and no rows is refused rather than adding nothing.
    if (read.empty())
        return refuse(
            vxTr("TXT_RID_PRESETFILE_NO_PRESETS_AFTER_THE_FIRST_LINE", "no presets after the first line"));
    bands = std::move(read);
    return true;
}
