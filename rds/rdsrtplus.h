// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

// RadioText Plus, the open data application (AID 0x4bd7) that tags parts
// of the RadioText: which group type carries it (announced in group 3A),
// and the title and artist its tags mark. A tag counts once two groups in
// a row carry it alike; a new item or a new text clears what was cut.
class RdsRtPlus
{
public:
    // Group 3A: an open data application announced. Returns the group type
    // code (type << 1 | version) RT+ uses, -1 while none is known.
    void announce(quint16 b, quint16 d);
    int groupCode() const { return m_groupCode; }

    // One RT+ group's blocks B, C and D. Returns true when the title or
    // artist changed.
    bool receive(quint16 b, quint16 c, quint16 d, const QString& radioText);
    // The RadioText changed: the tags were for the old one.
    bool textChanged(const QString& radioText);
    void clear();

    const QString& title() const { return m_title; }
    const QString& artist() const { return m_artist; }

private:
    bool cut(const QString& radioText);

    int m_groupCode = -1;
    quint64 m_candidate = 0; // the last group's tags, toggle and running bits
    bool m_haveCandidate = false;
    quint64 m_tags = 0;
    bool m_haveTags = false;
    QString m_title;
    QString m_artist;
};
