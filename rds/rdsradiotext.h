// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rds/rdstext.h"

#include <QByteArray>
#include <QString>

// RadioText as stations really send it: in groups 2A (64 characters, four a
// segment) or 2B (32, two a segment), ended by a carriage return, padded
// with blanks, or of a length learned from the repeat. The text A/B flag and
// the group version count only once two groups in a row agree on them, so a
// single stray or miscorrected block B neither blanks nor switches the
// text; and a flag that toggles while the same text is sent again keeps it:
// the shown text goes only when a segment really differs from it. A station
// sending two texts in turn, toggling the flag between them, has each shown
// once it came whole in one pass after its toggle, and the one before comes
// back at once when its segments follow the next toggle.
class RdsRadioText
{
public:
    RdsRadioText();

    // One RadioText segment: `chars` holds 4 (2A) or 2 (2B) codes.
    // Returns true when the shown text changed.
    bool receive(bool versionB, int flag, int segment, const QByteArray& chars, bool trusted);
    void clear();
    // A group went by unread.
    void lost() { m_text.lost(); }

    // The text shown, blanks at both ends removed; empty while none.
    const QString& text() const { return m_shown; }
    // The same with its blanks, as the station counts its characters.
    QString fullText() const;

private:
    struct Pending
    {
        bool versionB = false;
        int flag = -1;
        int segment = 0;
        QByteArray chars;
        bool trusted = false;
    };
    void take(int segment, const QByteArray& chars, bool trusted);

    bool m_versionB = false;
    int m_flag = -1; // -1 until the first group
    // The first group with another flag or version, until the next agrees.
    Pending m_pending;
    RdsText m_text;
    // The codes of the shown text, to tell a text sent again after a flag
    // toggle from a new one.
    QByteArray m_shownCodes;
    // The text shown before it, for a station that alternates two.
    QByteArray m_otherCodes;
    bool m_comparing = false;
    QString m_shown;
};
