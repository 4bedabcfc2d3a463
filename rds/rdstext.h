// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

// A text sent in numbered segments (the programme service name, RadioText).
//
// Segments are collected in a run: every segment received since the text
// last changed. A segment that comes with other characters than the run
// holds for it means the station moved on (or a block was wrong): the run
// starts again from that segment, so a whole text is only ever put together
// from segments of one text, never from an old and a new one. A run that
// began at such a change is whole once every segment has arrived after it;
// a run that began blind (at the start, or after a doubtful block) also
// needs proof that no change fell inside it: every segment received twice
// alike, or the segments in their sending order with one repeated.
//
// A station seen starting its new names at segment 0, and never seen
// changing one mid-cycle, is taken at its habit: one ordered cycle makes a
// whole name, and once a new name has been seen to keep the first segments
// of the cycle where it began, a change found at a later segment keeps the
// segments of the same cycle before it (they were the new name's already).
// A name sent for a single cycle, such as a clock ticking in the name, is
// shown then. A station that shows it changes inside a cycle (the first
// segments of a new name differ from those sent in the cycle where it began,
// or one name's tail comes again after a change before it) loses the habit.
//
// Receptions count as in order only while too few groups were lost between
// them to hide a round (the owner says when one was lost), so a cycle read across lost groups never
// makes a name of two. A round received whole in order, with the segment
// it began with received alike after it, is a whole text even where a
// change was found inside it, unless the station was seen changing
// mid-cycle. After the owner marks a new text (a toggled A/B flag), one
// pass of every segment in order makes it whole. A segment received once
// with a character outside plain ASCII waits for a second reception alike:
// such a character is what a block that passed its check wrongly brings.
//
// The last whole text stays until another whole one replaces it or the
// owner clears it, so a name changing every few seconds is followed without
// blanking in between.
class RdsText
{
public:
    // `segments` segments of `segmentLength` characters each. A terminated
    // text (RadioText) ends early at a carriage return (0x0d), or where the
    // station starts again at segment 0 (the length learned from the
    // repeat); an unterminated one always spans every segment.
    RdsText(int segments, int segmentLength, bool terminated);

    // Receives the raw character codes of one segment (segmentLength
    // bytes); `trusted` when its blocks came without corrected errors.
    // Returns true when the whole text changed.
    bool receive(int segment, const QByteArray& codes, bool trusted);
    // Forgets the run and the whole text.
    void clear();
    // A group went by unread: the order of receptions is broken.
    void lost();
    // A new text begins now (the station toggled its A/B flag).
    void beginText();
    // Forgets the whole text only.
    void clearWhole() { m_whole.clear(); }

    int segmentLength() const { return m_segmentLength; }
    // True while a whole text is known.
    bool complete() const { return !m_whole.isEmpty(); }
    // The whole text's raw codes, up to its end.
    const QByteArray& wholeCodes() const { return m_whole; }
    // The whole text mapped to Unicode, blanks at both ends removed; empty
    // while there is none.
    QString text() const;

private:
    void restart();
    void changeAt(int segment, bool trusted);
    bool cycleHabit() const;
    int end() const;
    bool runComplete(int end) const;
    QByteArray runCodes(int end) const;
    QByteArray tailCodes(int from) const;
    void noteOrder(int segment);
    bool plain(int segment) const;
    bool roundRepeated();

    struct Reception
    {
        int segment;
        QByteArray codes;
        bool trusted;
        bool afterLoss; // a group was lost just before it
    };

    int m_segments;
    int m_segmentLength;
    bool m_terminated;

    QVector<QByteArray> m_value; // per segment: the characters in this run
    QVector<int> m_count;        // per segment: receptions alike in this run
    QVector<bool> m_trusted;     // per segment: one of them was trusted
    QVector<bool> m_old;         // per segment: received before beginText()
    bool m_cycleRun = false;     // this run may be completed by one ordered cycle
    int m_previous = -1;         // segment last received
    int m_inOrder = 0;           // receptions in sending order, ending now
    int m_highest = -1;          // highest segment received in this run
    int m_wrapAt = -1;           // a length seen where the station started again
    int m_wraps = 0;             // how often in a row it started again there
    int m_cycleStarts = 0;       // changes found at segment 0 after the last one
    bool m_midCycle = false;     // a change was proven to fall inside a cycle
    int m_prefixKept = 0;        // changes after which the cycle's first segments stayed
    int m_changedAt = -1;        // a change found after an ordered 0..n-1 ...
    QByteArray m_before;         // ... and those n segments, to check later
    int m_lastChangeAt = -1;     // segment where the last change was found
    int m_sinceChange = 0;       // receptions since then
    int m_tailFrom = -1;         // a tail to watch for after a second change ...
    QByteArray m_tail;           // ... and its characters
    bool m_fresh = false;        // all received in order since beginText()
    bool m_lostBefore = false;   // groups were lost since the last reception
    int m_lostRun = 0;           // groups lost since the last reception
    QVector<Reception> m_recent; // the last receptions, newest last
    QByteArray m_whole;
};
