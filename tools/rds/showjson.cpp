// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/rds/showjson.h"

namespace {

// Empty text gives null rather than "", so an empty title or artist shows as null.
QByteArray quoted(const QString& text)
{
    if (text.isEmpty())
        return "null";
    QByteArray out = "\"";
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        default:
            if (c.unicode() < 0x20)
                out += QByteArray("\\u00") + QByteArray::number(c.unicode(), 16).rightJustified(2, '0');
            else
                out += QString(c).toUtf8();
            break;
        }
    }
    return out + '"';
}

} // namespace

QByteArray showJson(const RdsStation& s)
{
    QByteArray out = "{\"ps\":" + quoted(s.psValid ? s.ps : QString());
    out += ",\"rt\":" + quoted(s.rtValid ? s.rt : QString());
    // Four uppercase hex digits, zero-padded, e.g. 0x12a gives "012A".
    out += ",\"pi\":" + (s.piValid ? '"' + QByteArray::number(s.pi, 16).toUpper().rightJustified(4, '0') + '"'
                                   : QByteArray("null"));
    out += ",\"pty\":" + (s.ptyValid ? QByteArray::number(s.pty) : QByteArray("null"));
    out += ",\"title\":" + quoted(s.title);
    out += ",\"artist\":" + quoted(s.artist);
    // The alternative frequencies in kHz; method B's regional variants
    // apart. null until a list is confirmed.
    const auto frequencies = [&s](bool regional) -> QByteArray {
        QByteArrayList kHz;
        for (const RdsAltFrequency& f : s.af) {
            if (f.regional == regional)
                kHz << QByteArray::number(f.kHz);
        }
        if (!s.afValid || (regional && kHz.isEmpty()))
            return "null";
        return '[' + kHz.join(',') + ']';
    };
    out += ",\"af\":" + frequencies(false);
    out += ",\"af_regional\":" + frequencies(true);
    return out + '}';
}
