// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

// The text of an INI file: groups in file order, each with its entries in
// file order. Values are kept as written, so entries this program does not
// know are written back unchanged. Reading never fails: lines that are not
// a group header or a key=value pair are skipped.
class IniFile
{
public:
    void parse(const QByteArray& text);
    QByteArray serialize() const;

    // The value as written (surrounding quotes kept), or a null string when
    // the entry is missing.
    QString value(const QString& group, const QString& key) const;
    void setValue(const QString& group, const QString& key, const QString& value);

    // The value as one plain item: surrounding double quotes removed; null
    // for a missing entry or a comma list, which is not a single value.
    static QString singleValue(const QString& raw);
    // true/false/1/0 in any case; false for anything else.
    static bool toBool(const QString& raw, bool& value);

private:
    struct Group
    {
        QString name;
        std::vector<std::pair<QString, QString>> entries;
    };
    std::vector<Group> m_groups;
};
