// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tuner/simulated/simulatedtunerconfig.h"

#include "platform/tuner/tunerlog.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

namespace {

// Bounds for a station entry's frequency, in kHz. Drive points do not check their frequencies
// against these.
constexpr int LowestKHz = 76000;
constexpr int HighestKHz = 108000;
constexpr int MaxLevel = 100;

// Accepts only "true", "false", "1" or "0", after trimming and lowercasing, so " TRUE " reads as
// true. "yes" or "on" logs a warning and keeps the fallback.
bool readBool(const QSettings& settings, const QString& key, bool fallback)
{
    const QVariant value = settings.value(key);
    if (!value.isValid())
        return fallback;
    const QString text = value.toString().trimmed().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("1"))
        return true;
    if (text == QLatin1String("false") || text == QLatin1String("0"))
        return false;
    qCWarning(lcTuner).noquote() << "simulated-tuner.cfg:" << key << "is not a boolean:" << value.toString();
    return fallback;
}

// Reads a base-10 integer of zero or more. "-1" or "3x" logs a warning and keeps the fallback.
int readCount(const QSettings& settings, const QString& key, int fallback)
{
    const QVariant value = settings.value(key);
    if (!value.isValid())
        return fallback;
    bool ok = false;
    const int n = value.toString().trimmed().toInt(&ok, 10);
    if (ok && n >= 0)
        return n;
    qCWarning(lcTuner).noquote() << "simulated-tuner.cfg:" << key << "is not a count:" << value.toString();
    return fallback;
}

// A station name for RDS: 1 to 8 printable ASCII characters.
bool validName(const QString& name)
{
    if (name.isEmpty() || name.size() > 8)
        return false;
    for (QChar c : name) {
        // 0x20 to 0x7e runs from space to tilde, so "CITY FM" with its inner space passes. Any
        // control or non-ASCII character fails.
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return false;
    }
    return true;
}

// One "kHz:level", "kHz:level:NAME" or "kHz:level:NAME:PI" entry; false
// for anything else.
bool parseStation(const QString& entry, QPair<int, int>* station, QByteArray* name, quint16* pi)
{
    const QStringList parts = entry.split(QLatin1Char(':'));
    // Takes two to four colon-separated fields, so a name containing ':' adds a field and may push
    // the entry past four and reject it.
    if (parts.size() < 2 || parts.size() > 4)
        return false;
    bool freqOk = false;
    bool levelOk = false;
    const int kHz = parts[0].trimmed().toInt(&freqOk, 10);
    const int level = parts[1].trimmed().toInt(&levelOk, 10);
    if (!freqOk || !levelOk || kHz < LowestKHz || kHz > HighestKHz || level < 0 || level > MaxLevel)
        return false;
    // The name field is not trimmed: in "96700:85: CITY" the leading space stays part of the name
    // and counts toward its 8 characters.
    if (parts.size() >= 3 && !validName(parts[2]))
        return false;
    *pi = 0;
    if (parts.size() == 4) {
        bool piOk = false;
        // Read as hexadecimal: "1A2B" gives 0x1A2B. An explicit 0 is rejected because 0 already
        // means "own PI".
        const uint value = parts[3].trimmed().toUInt(&piOk, 16);
        if (!piOk || value == 0 || value > 0xffff)
            return false;
        *pi = quint16(value);
    }
    *station = qMakePair(kHz, level);
    *name = parts.size() >= 3 ? parts[2].toLatin1() : QByteArray();
    return true;
}

// One "SECONDS kHz:level kHz:level ..." point of a drive; false for
// anything else.
bool parseDrivePoint(const QString& entry, SimulatedDrivePoint* point)
{
    // simplified() collapses runs of whitespace, so "30  96700:5 99100:80" splits cleanly. It
    // gives ms 30000 with levels {96700: 5, 99100: 80}.
    const QStringList parts = entry.simplified().split(QLatin1Char(' '));
    bool ok = false;
    const double seconds = parts.value(0).toDouble(&ok);
    // At least one kHz:level pair must follow the time; a bare time is rejected.
    if (!ok || seconds < 0 || parts.size() < 2)
        return false;
    // Fractional seconds are allowed: 1.25 becomes 1250 ms.
    point->ms = qRound64(seconds * 1000);
    point->levels.clear();
    for (int i = 1; i < parts.size(); ++i) {
        const QStringList pair = parts[i].split(QLatin1Char(':'));
        bool freqOk = false;
        bool levelOk = false;
        const int kHz = pair.value(0).toInt(&freqOk, 10);
        const int level = pair.value(1).toInt(&levelOk, 10);
        // If a frequency repeats within one point, QMap::insert keeps its last level.
        if (pair.size() != 2 || !freqOk || !levelOk || level < 0 || level > MaxLevel)
            return false;
        point->levels.insert(kHz, level);
    }
    return true;
}

// Appends each well-formed point. A point whose time is earlier than the last accepted point is
// skipped; an equal time is kept.
void readDrive(const QSettings& settings, SimulatedTunerConfig* config)
{
    const QVariant value = settings.value(QStringLiteral("Drive/Points"));
    if (!value.isValid())
        return;
    // QSettings splits an unquoted value at commas, which is why drive points are separated by
    // commas and pairs within a point by spaces.
    for (const QString& raw : value.toStringList()) {
        if (raw.trimmed().isEmpty())
            continue;
        SimulatedDrivePoint point;
        if (!parseDrivePoint(raw, &point) ||
            (!config->drive.isEmpty() && point.ms < config->drive.last().ms)) {
            qCWarning(lcTuner).noquote()
                << "simulated-tuner.cfg: skipping malformed drive point" << raw.trimmed();
            continue;
        }
        config->drive.append(point);
    }
}

void readStations(const QSettings& settings, SimulatedTunerConfig* config)
{
    const QVariant value = settings.value(QStringLiteral("Stations/List"));
    if (!value.isValid())
        return;
    // An unquoted comma list reads as a string list, a single entry as a string.
    const QStringList entries = value.toStringList();
    // Once the key exists, both built-in tables are dropped, even if every entry turns out
    // malformed. In that case there are no stations and no RDS at all.
    config->stations.clear();
    config->rds.clear();
    for (const QString& raw : entries) {
        const QString entry = raw.trimmed();
        if (entry.isEmpty())
            continue; // a trailing comma
        QPair<int, int> station;
        QByteArray name;
        quint16 pi = 0;
        if (!parseStation(entry, &station, &name, &pi)) {
            qCWarning(lcTuner).noquote() << "simulated-tuner.cfg: skipping malformed station" << entry;
            continue;
        }
        config->stations.append(station);
        if (!name.isEmpty())
            config->rds.insert(station.first, SimulatedRds{name, QByteArray(), pi, {}});
    }
}

} // namespace

QList<QPair<int, int>> SimulatedTunerConfig::builtInStations()
{
    return {{88100, 62}, {89700, 45},  {91500, 78},  {94300, 30}, {96700, 85},
            {98800, 55}, {101300, 70}, {104500, 40}, {106900, 25}};
}

QMap<int, SimulatedRds> SimulatedTunerConfig::builtInRds()
{
    // Four of the nine built-in stations send RDS, each with PI 0, so each uses its own PI. Two of
    // them also carry RadioText.
    return {{88100, {"NEWS 88", "News on the hour, traffic and weather every 20 minutes", 0, {}}},
            {91500, {"JAZZ 91", QByteArray(), 0, {}}},
            {96700, {"CITY FM", "City FM - the hits of today, all day long", 0, {}}},
            {101300, {"CLASSIC", QByteArray(), 0, {}}}};
}

QString SimulatedTunerConfig::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/vesk/simulated-tuner.cfg");
}

SimulatedTunerConfig SimulatedTunerConfig::load(const QString& path)
{
    SimulatedTunerConfig config;
    // A missing file silently gives all defaults, with no warning.
    if (!QFileInfo::exists(path))
        return config;
    QSettings settings(path, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError) {
        qCWarning(lcTuner).noquote() << "cannot read" << path << "- the simulated tuner starts with defaults";
        return config;
    }
    // Each read passes the current default as its fallback, so a bad value leaves the default in
    // place.
    config.headset = readBool(settings, QStringLiteral("Tuner/Headset"), config.headset);
    config.audioHeld = readBool(settings, QStringLiteral("Tuner/AudioHeld"), config.audioHeld);
    config.initFailures = readCount(settings, QStringLiteral("Tuner/InitFailures"), config.initFailures);
    readStations(settings, &config);
    readDrive(settings, &config);

    // Any key returned by allKeys() outside these five is counted, and only the total is reported.
    const QStringList known{QStringLiteral("Tuner/Headset"), QStringLiteral("Tuner/AudioHeld"),
                            QStringLiteral("Tuner/InitFailures"), QStringLiteral("Stations/List"),
                            QStringLiteral("Drive/Points")};
    int unknown = 0;
    for (const QString& key : settings.allKeys())
        unknown += known.contains(key) ? 0 : 1;
    if (unknown > 0)
        qCWarning(lcTuner).noquote() << "simulated-tuner.cfg: ignoring" << unknown << "unknown entries";
    return config;
}
