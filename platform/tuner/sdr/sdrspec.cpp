/*
 * Turns a --tuner= value for the software receiver into an SdrSpec. parse() resets the spec, picks
 * the kind from the prefix (iq:, rtltcp: or rtlsdr), reads the part before the first comma itself
 * and hands the remaining comma-separated key=value items to parseOptions. parseOptions fills
 * rate, centre, format, gain and ppm, using parseHz for frequencies and parseFormat for sample
 * formats, and stops at the first item it does not accept. On false, *error holds a one-line
 * English reason and the spec may already be partly filled. names() is only a prefix test for
 * whether a value belongs to this receiver.
 */
#include "platform/tuner/sdr/sdrspec.h"

#include <QStringList>

#include <cmath>

namespace {

// Case-insensitive format name to Format, with u8, s16, f32 and cfile as aliases. It returns false
// without touching *format for anything else.
bool parseFormat(const QString& name, SdrSpec::Format* format)
{
    const QString n = name.toLower();
    if (n == QLatin1String("cu8") || n == QLatin1String("u8"))
        *format = SdrSpec::Format::Cu8;
    else if (n == QLatin1String("cs16") || n == QLatin1String("s16"))
        *format = SdrSpec::Format::Cs16;
    else if (n == QLatin1String("cf32") || n == QLatin1String("f32") || n == QLatin1String("cfile"))
        *format = SdrSpec::Format::Cf32;
    else if (n == QLatin1String("wav"))
        *format = SdrSpec::Format::Wav;
    else
        return false;
    return true;
}

// The options after the first comma: key=value pairs.
bool parseOptions(const QStringList& items, SdrSpec* spec, QString* error)
{
    for (const QString& item : items) {
        const int eq = item.indexOf(QLatin1Char('='));
        const QString key = item.left(eq).trimmed().toLower();
        const QString value = eq < 0 ? QString() : item.mid(eq + 1).trimmed();
        // Requires an '=' after a non-empty key and a non-empty value, so "rate", "=5" and "ppm="
        // fail.
        bool ok = eq > 0 && !value.isEmpty();
        double hz = 0;
        if (ok && key == QLatin1String("rate")) {
            ok = SdrSpec::parseHz(value, &hz);
            spec->rate = hz;
        } else if (ok && (key == QLatin1String("centre") || key == QLatin1String("center"))) {
            ok = SdrSpec::parseHz(value, &hz);
            spec->centreHz = qint64(std::llround(hz));
        } else if (ok && key == QLatin1String("format") && spec->kind == SdrSpec::Kind::File) {
            ok = parseFormat(value, &spec->format);
        } else if (ok && key == QLatin1String("gain") && spec->kind != SdrSpec::Kind::File) {
            // "auto" is stored as -1, the value that stands for automatic gain.
            if (value.toLower() == QLatin1String("auto"))
                spec->gainDb = -1;
            else
                spec->gainDb = value.toDouble(&ok);
            ok = ok && (spec->gainDb < 0 || spec->gainDb <= 60);
        } else if (ok && key == QLatin1String("ppm") && spec->kind != SdrSpec::Kind::File) {
            spec->ppm = value.toInt(&ok);
            ok = ok && std::abs(spec->ppm) <= 500;
        } else {
            ok = false;
        }
        // Parsing stops at the first bad item. Earlier items remain set, and a repeated key keeps
        // its last value.
        if (!ok) {
            *error = QStringLiteral("bad option \"%1\"").arg(item);
            return false;
        }
    }
    return true;
}

} // namespace

bool SdrSpec::names(const QString& value)
{
    return value.startsWith(QLatin1String("iq:")) || value.startsWith(QLatin1String("rtltcp:")) ||
           value == QLatin1String("rtlsdr") || value.startsWith(QLatin1String("rtlsdr:")) ||
           value.startsWith(QLatin1String("rtlsdr,"));
}

bool SdrSpec::parseHz(const QString& text, double* hz)
{
    QString t = text.trimmed();
    double scale = 1;
    // The k and G suffixes work in either case, M only in upper case. For example, "98.5M" gives
    // 98500000.
    if (t.endsWith(QLatin1Char('k'), Qt::CaseInsensitive))
        scale = 1e3;
    else if (t.endsWith(QLatin1Char('M')))
        scale = 1e6;
    else if (t.endsWith(QLatin1Char('G'), Qt::CaseInsensitive))
        scale = 1e9;
    if (scale != 1)
        t.chop(1);
    bool ok = false;
    const double v = t.toDouble(&ok) * scale;
    if (!ok || !std::isfinite(v) || v <= 0)
        return false;
    *hz = v;
    return true;
}

bool SdrSpec::parse(const QString& value, SdrSpec* spec, QString* error)
{
    *spec = SdrSpec();
    if (value.startsWith(QLatin1String("iq:"))) {
        spec->kind = Kind::File;
        // The file name runs to the first comma.
        QStringList parts = value.mid(3).split(QLatin1Char(','));
        spec->path = parts.takeFirst();
        if (spec->path.isEmpty()) {
            *error = QStringLiteral("no file named");
            return false;
        }
        // "rec.wav" gives Wav. An unknown suffix falls back to Cu8, and a later format= option
        // overrides either.
        const QString suffix = spec->path.section(QLatin1Char('.'), -1);
        if (!parseFormat(suffix, &spec->format))
            spec->format = Format::Cu8;
        if (!parseOptions(parts, spec, error))
            return false;
        // Only WAV files may omit rate=, but every file needs centre=.
        if (spec->format != Format::Wav && spec->rate <= 0) {
            *error = QStringLiteral("no sample rate (rate=...)");
            return false;
        }
        if (spec->centreHz <= 0) {
            *error = QStringLiteral("no centre frequency (centre=...)");
            return false;
        }
        return true;
    }
    if (value.startsWith(QLatin1String("rtltcp:"))) {
        spec->kind = Kind::RtlTcp;
        QStringList parts = value.mid(7).split(QLatin1Char(','));
        const QString address = parts.takeFirst();
        // The host is everything before the last colon, and the port must lie between 1 and 65535.
        const int colon = address.lastIndexOf(QLatin1Char(':'));
        bool ok = colon > 0;
        const int port = ok ? address.mid(colon + 1).toInt(&ok) : 0;
        if (!ok || port <= 0 || port > 65535) {
            *error = QStringLiteral("\"%1\" is not HOST:PORT").arg(address);
            return false;
        }
        spec->host = address.left(colon);
        spec->port = quint16(port);
        // This default comes before the options, so rate= can replace it.
        spec->rate = DongleRate;
        return parseOptions(parts, spec, error);
    }
    if (value.startsWith(QLatin1String("rtlsdr"))) {
        spec->kind = Kind::RtlSdr;
        QStringList parts = value.mid(6).split(QLatin1Char(','));
        QString first = parts.takeFirst();
        // ":N" picks dongle N (N >= 0). Any other text directly after "rtlsdr" is rejected.
        if (first.startsWith(QLatin1Char(':'))) {
            bool ok = false;
            spec->index = first.mid(1).toInt(&ok);
            if (!ok || spec->index < 0) {
                *error = QStringLiteral("\"%1\" is not a dongle number").arg(first.mid(1));
                return false;
            }
        } else if (!first.isEmpty()) {
            *error = QStringLiteral("\"%1\" is not a software receiver").arg(value);
            return false;
        }
        spec->rate = DongleRate;
        return parseOptions(parts, spec, error);
    }
    *error = QStringLiteral("\"%1\" is not a software receiver").arg(value);
    return false;
}
