// SPDX-License-Identifier: GPL-3.0-or-later
#include "rds/rdsprogrammetype.h"

namespace {

// PTY values 0 to 31 index both tables directly, so each table needs all 32 entries, unassigned
// ones included.
constexpr int Types = 32;

// The texts by table: the id of each name in the translations and its English
// wording; no id where the table assigns none.
constexpr RdsProgrammeType::Text Rds[Types] = {
    {nullptr, ""},
    {"TXT_RID_PTY_RDS_NEWS", "News"},
    {"TXT_RID_PTY_RDS_CURRENT_AFFAIRS", "Current affairs"},
    {"TXT_RID_PTY_RDS_INFORMATION", "Information"},
    {"TXT_RID_PTY_RDS_SPORT", "Sport"},
    {"TXT_RID_PTY_RDS_EDUCATION", "Education"},
    {"TXT_RID_PTY_RDS_DRAMA", "Drama"},
    {"TXT_RID_PTY_RDS_CULTURE", "Culture"},
    {"TXT_RID_PTY_RDS_SCIENCE", "Science"},
    {"TXT_RID_PTY_RDS_VARIED", "Varied"},
    {"TXT_RID_PTY_RDS_POP_MUSIC", "Pop music"},
    {"TXT_RID_PTY_RDS_ROCK_MUSIC", "Rock music"},
    {"TXT_RID_PTY_RDS_EASY_LISTENING", "Easy listening"},
    {"TXT_RID_PTY_RDS_LIGHT_CLASSICAL", "Light classical"},
    {"TXT_RID_PTY_RDS_SERIOUS_CLASSICAL", "Serious classical"},
    {"TXT_RID_PTY_RDS_OTHER_MUSIC", "Other music"},
    {"TXT_RID_PTY_RDS_WEATHER", "Weather"},
    {"TXT_RID_PTY_RDS_FINANCE", "Finance"},
    {"TXT_RID_PTY_RDS_CHILDRENS_PROGRAMMES", "Children's programmes"},
    {"TXT_RID_PTY_RDS_SOCIAL_AFFAIRS", "Social affairs"},
    {"TXT_RID_PTY_RDS_RELIGION", "Religion"},
    {"TXT_RID_PTY_RDS_PHONE_IN", "Phone-in"},
    {"TXT_RID_PTY_RDS_TRAVEL", "Travel"},
    {"TXT_RID_PTY_RDS_LEISURE", "Leisure"},
    {"TXT_RID_PTY_RDS_JAZZ_MUSIC", "Jazz music"},
    {"TXT_RID_PTY_RDS_COUNTRY_MUSIC", "Country music"},
    {"TXT_RID_PTY_RDS_NATIONAL_MUSIC", "National music"},
    {"TXT_RID_PTY_RDS_OLDIES_MUSIC", "Oldies music"},
    {"TXT_RID_PTY_RDS_FOLK_MUSIC", "Folk music"},
    {"TXT_RID_PTY_RDS_DOCUMENTARY", "Documentary"},
    {"TXT_RID_PTY_RDS_ALARM_TEST", "Alarm test"},
    {"TXT_RID_PTY_RDS_ALARM", "Alarm"},
};

// The index is the same but the names differ: in RBDS, 24 to 28 have no id and an empty English
// name, like 0.
constexpr RdsProgrammeType::Text Rbds[Types] = {
    {nullptr, ""},
    {"TXT_RID_PTY_RBDS_NEWS", "News"},
    {"TXT_RID_PTY_RBDS_INFORMATION", "Information"},
    {"TXT_RID_PTY_RBDS_SPORTS", "Sports"},
    {"TXT_RID_PTY_RBDS_TALK", "Talk"},
    {"TXT_RID_PTY_RBDS_ROCK", "Rock"},
    {"TXT_RID_PTY_RBDS_CLASSIC_ROCK", "Classic rock"},
    {"TXT_RID_PTY_RBDS_ADULT_HITS", "Adult hits"},
    {"TXT_RID_PTY_RBDS_SOFT_ROCK", "Soft rock"},
    {"TXT_RID_PTY_RBDS_TOP_40", "Top 40"},
    {"TXT_RID_PTY_RBDS_COUNTRY", "Country"},
    {"TXT_RID_PTY_RBDS_OLDIES", "Oldies"},
    {"TXT_RID_PTY_RBDS_SOFT", "Soft"},
    {"TXT_RID_PTY_RBDS_NOSTALGIA", "Nostalgia"},
    {"TXT_RID_PTY_RBDS_JAZZ", "Jazz"},
    {"TXT_RID_PTY_RBDS_CLASSICAL", "Classical"},
    {"TXT_RID_PTY_RBDS_RHYTHM_AND_BLUES", "Rhythm and blues"},
    {"TXT_RID_PTY_RBDS_SOFT_RHYTHM_AND_BLUES", "Soft rhythm and blues"},
    {"TXT_RID_PTY_RBDS_FOREIGN_LANGUAGE", "Foreign language"},
    {"TXT_RID_PTY_RBDS_RELIGIOUS_MUSIC", "Religious music"},
    {"TXT_RID_PTY_RBDS_RELIGIOUS_TALK", "Religious talk"},
    {"TXT_RID_PTY_RBDS_PERSONALITY", "Personality"},
    {"TXT_RID_PTY_RBDS_PUBLIC", "Public"},
    {"TXT_RID_PTY_RBDS_COLLEGE", "College"},
    {nullptr, ""},
    {nullptr, ""},
    {nullptr, ""},
    {nullptr, ""},
    {nullptr, ""},
    {"TXT_RID_PTY_RBDS_WEATHER", "Weather"},
    {"TXT_RID_PTY_RBDS_EMERGENCY_TEST", "Emergency test"},
    {"TXT_RID_PTY_RBDS_EMERGENCY", "Emergency"},
};

} // namespace

// Only the territory counts, not the language: a Spanish locale for Mexico uses RBDS, and one for
// Spain uses RDS.
bool RdsProgrammeType::usesRbds(const QLocale& locale)
{
    // Any other territory, an unknown one included, falls to the European table.
    switch (locale.territory()) {
    case QLocale::UnitedStates:
    case QLocale::Canada:
    case QLocale::Mexico:
        return true;
    default:
        return false;
    }
}

// The same pty has different names by table: 4 is Sport in RDS and Talk in RBDS, and 29 is
// Documentary and Weather.
RdsProgrammeType::Text RdsProgrammeType::text(int pty, bool rbds)
{
    // Out-of-range values such as -1 or 32 get the empty text instead of an index past either
    // table.
    if (pty < 0 || pty >= Types)
        return {nullptr, ""};
    // Both fields point to string literals, so the returned pointers stay valid for the whole run.
    return rbds ? Rbds[pty] : Rds[pty];
}

// Only the English wording is used here; the id is dropped, so no translation happens in this
// function.
QString RdsProgrammeType::name(int pty, const QLocale& locale)
{
    // An empty English text yields an empty QString, as for pty 0 or RBDS 25.
    return QString::fromUtf8(text(pty, usesRbds(locale)).english);
}
