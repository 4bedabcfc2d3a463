// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

// A text sent in numbered segments (the programme service name, RadioText).
// A segment counts only once it has arrived twice with the same characters;
// when a confirmed segment changes, the others must be received again before
// the text is whole, so an old and a new text are never shown mixed.
class RdsText
{
public:
    // `segments` segments of `segmentLength` characters each; a terminated
    // text ends early at a carriage return (0x0d).
    RdsText(int segments, int segmentLength, bool terminated);

    // Receives the raw character codes of one segment (segmentLength bytes).
    void receive(int segment, const QByteArray& codes);
    void clear();

    int segmentLength() const { return m_segmentLength; }
    // True once every segment up to the end of the text is confirmed.
    bool complete() const;
    // The confirmed text mapped to Unicode, blanks at both ends removed;
    // empty while it is not complete.
    QString text() const;

private:
    struct Segment
    {
        QByteArray last;  // as last received
        QByteArray value; // as last confirmed
        bool confirmed = false;
    };
    // The number of segments the text spans, or -1 while that is unknown.
    int span() const;

    QVector<Segment> m_segments;
    int m_segmentLength;
    bool m_terminated;
};
