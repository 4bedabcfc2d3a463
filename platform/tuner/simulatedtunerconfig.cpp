/*
 * Loads the simulated tuner's start state from an INI file through QSettings, keeping the struct's
 * defaults for anything absent. load() returns the defaults when the file is missing or QSettings
 * reports an error. Otherwise it reads each setting with its current default as the fallback, so a
 * bad value logs one warning and leaves the default. The station list is parsed entry by entry,
 * and finally any keys it does not know are counted and reported as a total.
 */
#include "platform/tuner/simulatedtunerconfig.h"

#include "platform/tuner/tunerlog.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

namespace {

constexpr int LowestKHz = 76000;
constexpr int HighestKHz = 108000;
constexpr int MaxLevel = 100;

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

// One "kHz:level" entry; false for anything else.
bool parseStation(const QString& entry, QPair<int, int>* station)
{
    const QStringList parts = entry.split(QLatin1Char(':'));
    // Exactly two fields are required, so "96700:85:CITY FM" is rejected as malformed.
    if (parts.size() != 2)
        return false;
    bool freqOk = false;
    bool levelOk = false;
    const int kHz = parts[0].trimmed().toInt(&freqOk, 10);
    const int level = parts[1].trimmed().toInt(&levelOk, 10);
    // For example, "75000:50" fails the lowest bound and "96700:101" exceeds the highest level.
    if (!freqOk || !levelOk || kHz < LowestKHz || kHz > HighestKHz || level < 0 || level > MaxLevel)
        return false;
    *station = qMakePair(kHz, level);
    return true;
}

// The fallback is used only when the key is absent. A present key replaces the table entirely:
// "88100:62, bad" gives one station, and a list of only malformed entries gives none.
QList<QPair<int, int>> readStations(const QSettings& settings, const QList<QPair<int, int>>& fallback)
{
    const QVariant value = settings.value(QStringLiteral("Stations/List"));
    if (!value.isValid())
        return fallback;
    // An unquoted comma list reads as a string list, a single entry as a string.
    const QStringList entries = value.toStringList();
    QList<QPair<int, int>> stations;
    for (const QString& raw : entries) {
        const QString entry = raw.trimmed();
        if (entry.isEmpty())
            continue; // a trailing comma
        QPair<int, int> station;
        if (parseStation(entry, &station))
            stations.append(station);
        else
            qCWarning(lcTuner).noquote() << "simulated-tuner.cfg: skipping malformed station" << entry;
    }
    return stations;
}

} // namespace

QList<QPair<int, int>> SimulatedTunerConfig::builtInStations()
{
    return {{88100, 62}, {89700, 45},  {91500, 78},  {94300, 30}, {96700, 85},
            {98800, 55}, {101300, 70}, {104500, 40}, {106900, 25}};
}

QString SimulatedTunerConfig::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/vesk/simulated-tuner.cfg");
}

SimulatedTunerConfig SimulatedTunerConfig::load(const QString& path)
{
    SimulatedTunerConfig config;
    if (!QFileInfo::exists(path))
        return config;
    QSettings settings(path, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError) {
        qCWarning(lcTuner).noquote() << "cannot read" << path << "- the simulated tuner starts with defaults";
        return config;
    }
    config.headset = readBool(settings, QStringLiteral("Tuner/Headset"), config.headset);
    config.audioHeld = readBool(settings, QStringLiteral("Tuner/AudioHeld"), config.audioHeld);
    config.initFailures = readCount(settings, QStringLiteral("Tuner/InitFailures"), config.initFailures);
    config.stations = readStations(settings, config.stations);

    const QStringList known{QStringLiteral("Tuner/Headset"), QStringLiteral("Tuner/AudioHeld"),
                            QStringLiteral("Tuner/InitFailures"), QStringLiteral("Stations/List")};
    int unknown = 0;
    // Counts every key outside the four read above, such as one in an unexpected group.
    for (const QString& key : settings.allKeys())
        unknown += known.contains(key) ? 0 : 1;
    if (unknown > 0)
        qCWarning(lcTuner).noquote() << "simulated-tuner.cfg: ignoring" << unknown << "unknown entries";
    return config;
}
