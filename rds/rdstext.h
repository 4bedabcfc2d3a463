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
    void restart(bool anchored);
    int end() const;
    bool runComplete(int end) const;
    QByteArray runCodes(int end) const;
    void noteOrder(int segment);

    int m_segments;
    int m_segmentLength;
    bool m_terminated;

    QVector<QByteArray> m_value; // per segment: the characters in this run
    QVector<int> m_count;        // per segment: receptions alike in this run
    QVector<bool> m_trusted;     // per segment: one of them was trusted
    bool m_anchored = false;     // the run began where the text changed
    int m_previous = -1;         // segment last received
    int m_inOrder = 0;           // receptions in sending order, ending now
    int m_highest = -1;          // highest segment received in this run
    int m_wrapAt = -1;           // a length seen where the station started again
    int m_wraps = 0;             // how often in a row it started again there
    QByteArray m_whole;
};
