// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tuner/sdr/sdrchoice.h"

#include "platform/tuner/tunertext.h"

#include <QStringList>

#include <cmath>

namespace {

// Maps a sample format name, in any case, to a Format, with u8, s16, f32 and cfile as aliases. An
// unknown name leaves *format untouched and returns false; parse() relies on this to fall back to
// Cu8 for an unrecognised file suffix.
bool parseFormat(const QString& name, SdrChoice::Format* format)
{
    const QString n = name.toLower();
    if (n == QLatin1String("cu8") || n == QLatin1String("u8"))
        *format = SdrChoice::Format::Cu8;
    else if (n == QLatin1String("cs16") || n == QLatin1String("s16"))
        *format = SdrChoice::Format::Cs16;
    else if (n == QLatin1String("cf32") || n == QLatin1String("f32") || n == QLatin1String("cfile"))
        *format = SdrChoice::Format::Cf32;
    else if (n == QLatin1String("wav"))
        *format = SdrChoice::Format::Wav;
    else
        return false;
    return true;
}

// The options after the first comma: key=value pairs.
bool parseOptions(const QStringList& items, SdrChoice* choice, QString* error)
{
    for (const QString& item : items) {
        const int eq = item.indexOf(QLatin1Char('='));
        const QString key = item.left(eq).trimmed().toLower();
        const QString value = eq < 0 ? QString() : item.mid(eq + 1).trimmed();
        // eq > 0 needs both an '=' and a non-empty key, so "rate", "=2.4M" and "rate=" are all
        // rejected as bad options.
        bool ok = eq > 0 && !value.isEmpty();
        double hz = 0;
        if (ok && key == QLatin1String("rate")) {
            ok = SdrChoice::parseHz(value, &hz);
            choice->rate = hz;
        } else if (ok && (key == QLatin1String("centre") || key == QLatin1String("center"))) {
            ok = SdrChoice::parseHz(value, &hz);
            // Kept as whole hertz: centre=98.5M gives 98500000.
            choice->centreHz = qint64(std::llround(hz));
        } else if (ok && key == QLatin1String("format") && choice->kind == SdrChoice::Kind::File) {
            ok = parseFormat(value, &choice->format);
        } else if (ok && key == QLatin1String("gain") && choice->kind != SdrChoice::Kind::File) {
            // "auto" and any negative number both end up as -1, automatic gain: gain=-3 is stored
            // as -1, gain=61 is rejected.
            const double db = value.toLower() == QLatin1String("auto") ? -1 : value.toDouble(&ok);
            ok = ok && db <= 60;
            choice->gainDb = db < 0 ? -1 : db;
        } else if (ok && key == QLatin1String("ppm") && choice->kind != SdrChoice::Kind::File) {
            const int ppm = value.toInt(&ok);
            ok = ok && std::abs(ppm) <= 500;
            choice->ppm = ppm;
        } else {
            ok = false;
        }
        // The first bad item stops parsing, and the items before it are already written into
        // choice. A repeated key is written again, so the last one wins.
        if (!ok) {
            *error = tunerText("FMT_RID_TUNER_BAD_OPTION_1", "bad option \"%1\"").arg(item);
            return false;
        }
    }
    return true;
}

} // namespace

// Only a prefix test. "rtlsdr" must stand alone or be followed by ':' or ',', so a value such as
// "rtlsdr2" is not claimed here.
bool SdrChoice::names(const QString& value)
{
    return value.startsWith(QLatin1String("iq:")) || value.startsWith(QLatin1String("rtltcp:")) ||
           value == QLatin1String("rtlsdr") || value.startsWith(QLatin1String("rtlsdr:")) ||
           value.startsWith(QLatin1String("rtlsdr,"));
}

bool SdrChoice::parseHz(const QString& text, double* hz)
{
    QString t = text.trimmed();
    double scale = 1;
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

bool SdrChoice::parse(const QString& value, SdrChoice* choice, QString* error)
{
    *choice = SdrChoice();
    if (value.startsWith(QLatin1String("iq:"))) {
        choice->kind = Kind::File;
        // The file name runs to the first comma.
        QStringList parts = value.mid(3).split(QLatin1Char(','));
        // split always yields at least one item, so takeFirst is valid even for a bare "iq:". The
        // path cannot contain a comma.
        choice->path = parts.takeFirst();
        if (choice->path.isEmpty()) {
            *error = tunerText("TXT_RID_TUNER_NO_FILE_NAMED", "no file named");
            return false;
        }
        // "rec.cs16" gives Cs16. Options are parsed afterwards, so a format= option overrides the
        // suffix.
        const QString suffix = choice->path.section(QLatin1Char('.'), -1);
        if (!parseFormat(suffix, &choice->format))
            choice->format = Format::Cu8;
        if (!parseOptions(parts, choice, error))
            return false;
        // Only a WAV file may leave out rate=, but every file needs a centre.
        if (choice->format != Format::Wav && choice->rate <= 0) {
            *error = tunerText("TXT_RID_TUNER_NO_SAMPLE_RATE", "no sample rate (rate=...)");
            return false;
        }
        if (choice->centreHz <= 0) {
            *error = tunerText("TXT_RID_TUNER_NO_CENTRE", "no centre frequency (centre=...)");
            return false;
        }
        return true;
    }
    if (value.startsWith(QLatin1String("rtltcp:"))) {
        choice->kind = Kind::RtlTcp;
        QStringList parts = value.mid(7).split(QLatin1Char(','));
        const QString address = parts.takeFirst();
        // The host is everything before the last colon. For example, "localhost:1234" gives host
        // localhost and port 1234, and colon > 0 rejects an empty host.
        const int colon = address.lastIndexOf(QLatin1Char(':'));
        bool ok = colon > 0;
        const int port = ok ? address.mid(colon + 1).toInt(&ok) : 0;
        if (!ok || port <= 0 || port > 65535) {
            *error = tunerText("FMT_RID_TUNER_1_IS_NOT_HOST_PORT", "\"%1\" is not HOST:PORT").arg(address);
            return false;
        }
        choice->host = address.left(colon);
        choice->port = quint16(port);
        // Set before the options are read, so a rate= option overrides it.
        choice->rate = DongleRate;
        return parseOptions(parts, choice, error);
    }
    if (value.startsWith(QLatin1String("rtlsdr"))) {
        choice->kind = Kind::RtlSdr;
        QStringList parts = value.mid(6).split(QLatin1Char(','));
        QString first = parts.takeFirst();
        // After "rtlsdr" comes either nothing or ":N" with N >= 0, then the options. For example,
        // "rtlsdr:1,gain=30" gives index 1 and a gain of 30 dB.
        if (first.startsWith(QLatin1Char(':'))) {
            bool ok = false;
            choice->index = first.mid(1).toInt(&ok);
            if (!ok || choice->index < 0) {
                *error = tunerText("FMT_RID_TUNER_1_IS_NOT_A_DONGLE_NUMBER", "\"%1\" is not a dongle number")
                             .arg(first.mid(1));
                return false;
            }
        } else if (!first.isEmpty()) {
            *error =
                tunerText("FMT_RID_TUNER_1_IS_NOT_A_SOFTWARE_RECEIVER", "\"%1\" is not a software receiver")
                    .arg(value);
            return false;
        }
        choice->rate = DongleRate;
        return parseOptions(parts, choice, error);
    }
    *error = tunerText("FMT_RID_TUNER_1_IS_NOT_A_SOFTWARE_RECEIVER", "\"%1\" is not a software receiver")
                 .arg(value);
    return false;
}
