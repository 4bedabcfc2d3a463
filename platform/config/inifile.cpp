// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/config/inifile.h"

#include <QList>

void IniFile::parse(const QByteArray& text)
{
    // Parsing replaces everything held before. It does not merge with it.
    m_groups.clear();
    QString group;
    const QList<QByteArray> lines = text.split('\n');
    for (const QByteArray& rawLine : lines) {
        // Trimming also strips the \r of CRLF line ends.
        const QString line = QString::fromUtf8(rawLine).trimmed();
        // Only whole comment lines are skipped. A ';' after a value stays part of that value.
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            // "[ Main ]" gives group "Main". A header that repeats an earlier one adds to that
            // same group, because setValue finds it by name.
            group = line.mid(1, line.size() - 2).trimmed();
            continue;
        }
        const int eq = line.indexOf(QLatin1Char('='));
        // -1 (no '=') and 0 (empty key) are both skipped.
        if (eq <= 0)
            continue;
        // A key that appears twice keeps its first position and takes its last value.
        setValue(group, line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
    }
}

QByteArray IniFile::serialize() const
{
    QByteArray out;
    for (const Group& g : m_groups) {
        // Groups left without entries are not written.
        if (g.entries.empty())
            continue;
        if (!out.isEmpty())
            out += '\n';
        // The unnamed group gets no header. Being first, it stays before every header.
        if (!g.name.isEmpty())
            out += '[' + g.name.toUtf8() + "]\n";
        for (const auto& [key, value] : g.entries)
            out += key.toUtf8() + '=' + value.toUtf8() + '\n';
    }
    return out;
}

QString IniFile::value(const QString& group, const QString& key) const
{
    for (const Group& g : m_groups) {
        if (g.name != group)
            continue;
        for (auto it = g.entries.rbegin(); it != g.entries.rend(); ++it) {
            if (it->first == key)
                return it->second.isNull() ? QStringLiteral("") : it->second;
        }
    }
    return QString();
}

void IniFile::setValue(const QString& group, const QString& key, const QString& value)
{
    Group* target = nullptr;
    for (Group& g : m_groups) {
        if (g.name == group)
            target = &g;
    }
    if (!target) {
        // Entries before the first header belong to the unnamed group, which
        // is written first.
        if (group.isEmpty())
            target = &*m_groups.insert(m_groups.begin(), Group{group, {}});
        else
            target = &m_groups.emplace_back(Group{group, {}});
    }
    for (auto& entry : target->entries) {
        // An existing key is changed in place, so the file's order is kept.
        if (entry.first == key) {
            entry.second = value;
            return;
        }
    }
    target->entries.emplace_back(key, value);
}

QString IniFile::singleValue(const QString& raw)
{
    if (raw.isNull())
        return QString();
    // Only the outer quotes go, with no unescaping: "\"a,b\"" gives a,b.
    if (raw.size() >= 2 && raw.startsWith(QLatin1Char('"')) && raw.endsWith(QLatin1Char('"')))
        return raw.mid(1, raw.size() - 2);
    // An unquoted comma is read as a list, so "1,2" counts as no single value.
    if (raw.contains(QLatin1Char(',')))
        return QString();
    return raw;
}

bool IniFile::toBool(const QString& raw, bool& value)
{
    // " TRUE " matches. "yes" returns false and leaves `value` as it was.
    const QString text = singleValue(raw).trimmed().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("1")) {
        value = true;
        return true;
    }
    if (text == QLatin1String("false") || text == QLatin1String("0")) {
        value = false;
        return true;
    }
    return false;
}
