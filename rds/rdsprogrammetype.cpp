// SPDX-License-Identifier: GPL-3.0-or-later
#include "rds/rdsprogrammetype.h"

namespace {

constexpr int Types = 32;

// The names by table and language; "" where the table assigns none.
constexpr const char* RdsEnglish[Types] = {"",
                                           "News",
                                           "Current affairs",
                                           "Information",
                                           "Sport",
                                           "Education",
                                           "Drama",
                                           "Culture",
                                           "Science",
                                           "Varied",
                                           "Pop music",
                                           "Rock music",
                                           "Easy listening",
                                           "Light classical",
                                           "Serious classical",
                                           "Other music",
                                           "Weather",
                                           "Finance",
                                           "Children's programmes",
                                           "Social affairs",
                                           "Religion",
                                           "Phone-in",
                                           "Travel",
                                           "Leisure",
                                           "Jazz music",
                                           "Country music",
                                           "National music",
                                           "Oldies music",
                                           "Folk music",
                                           "Documentary",
                                           "Alarm test",
                                           "Alarm"};
constexpr const char* RdsGerman[Types] = {"",
                                          "Nachrichten",
                                          "Aktuelles",
                                          "Information",
                                          "Sport",
                                          "Bildung",
                                          "Hörspiel",
                                          "Kultur",
                                          "Wissenschaft",
                                          "Unterhaltung",
                                          "Popmusik",
                                          "Rockmusik",
                                          "Unterhaltungsmusik",
                                          "Leichte Klassik",
                                          "Ernste Klassik",
                                          "Andere Musik",
                                          "Wetter",
                                          "Wirtschaft",
                                          "Kinderprogramm",
                                          "Soziales",
                                          "Religion",
                                          "Anrufsendung",
                                          "Reise",
                                          "Freizeit",
                                          "Jazz",
                                          "Countrymusik",
                                          "Landesmusik",
                                          "Oldies",
                                          "Volksmusik",
                                          "Dokumentation",
                                          "Alarmtest",
                                          "Alarm"};
constexpr const char* RbdsEnglish[Types] = {"",
                                            "News",
                                            "Information",
                                            "Sports",
                                            "Talk",
                                            "Rock",
                                            "Classic rock",
                                            "Adult hits",
                                            "Soft rock",
                                            "Top 40",
                                            "Country",
                                            "Oldies",
                                            "Soft",
                                            "Nostalgia",
                                            "Jazz",
                                            "Classical",
                                            "Rhythm and blues",
                                            "Soft rhythm and blues",
                                            "Foreign language",
                                            "Religious music",
                                            "Religious talk",
                                            "Personality",
                                            "Public",
                                            "College",
                                            "",
                                            "",
                                            "",
                                            "",
                                            "",
                                            "Weather",
                                            "Emergency test",
                                            "Emergency"};
constexpr const char* RbdsGerman[Types] = {"",
                                           "Nachrichten",
                                           "Information",
                                           "Sport",
                                           "Gespräch",
                                           "Rock",
                                           "Classic Rock",
                                           "Adult Hits",
                                           "Soft Rock",
                                           "Top 40",
                                           "Country",
                                           "Oldies",
                                           "Soft",
                                           "Nostalgie",
                                           "Jazz",
                                           "Klassik",
                                           "Rhythm and Blues",
                                           "Soft Rhythm and Blues",
                                           "Fremdsprachig",
                                           "Religiöse Musik",
                                           "Religiöses Wort",
                                           "Persönlichkeit",
                                           "Öffentlich",
                                           "College",
                                           "",
                                           "",
                                           "",
                                           "",
                                           "",
                                           "Wetter",
                                           "Notfalltest",
                                           "Notfall"};

} // namespace

bool RdsProgrammeType::usesRbds(const QLocale& locale)
{
    switch (locale.territory()) {
    case QLocale::UnitedStates:
    case QLocale::Canada:
    case QLocale::Mexico:
        return true;
    default:
        return false;
    }
}

QString RdsProgrammeType::name(int pty, const QLocale& locale)
{
    if (pty < 0 || pty >= Types)
        return QString();
    const bool german = locale.language() == QLocale::German;
    const char* const* table =
        usesRbds(locale) ? (german ? RbdsGerman : RbdsEnglish) : (german ? RdsGerman : RdsEnglish);
    return QString::fromUtf8(table[pty]);
}
