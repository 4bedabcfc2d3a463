// SPDX-License-Identifier: GPL-3.0-or-later
#include "rds/rdstext.h"

#include "rds/rdscharset.h"

namespace {
constexpr char CarriageReturn = 0x0d;
}

RdsText::RdsText(int segments, int segmentLength, bool terminated)
    : m_segments(segments), m_segmentLength(segmentLength), m_terminated(terminated)
{}

void RdsText::clear()
{
    for (Segment& s : m_segments)
        s = Segment();
}

void RdsText::receive(int segment, const QByteArray& codes)
{
    if (segment < 0 || segment >= m_segments.size() || codes.size() != m_segmentLength)
        return;
    Segment& s = m_segments[segment];
    if (codes != s.last) {
        // Not yet confirmed; a segment that differs from its confirmed
        // value no longer counts.
        s.last = codes;
        if (codes != s.value)
            s.confirmed = false;
        return;
    }
    if (s.confirmed)
        return;
    const bool changed = !s.value.isEmpty() && s.value != codes;
    s.value = codes;
    s.confirmed = true;
    if (!changed)
        return;
    for (int i = 0; i < m_segments.size(); ++i) {
        if (i != segment)
            m_segments[i].confirmed = false;
    }
}

int RdsText::span() const
{
    for (int i = 0; i < m_segments.size(); ++i) {
        const Segment& s = m_segments[i];
        if (!s.confirmed)
            return -1;
        if (m_terminated && s.value.contains(CarriageReturn))
            return i + 1;
    }
    return m_segments.size();
}

bool RdsText::complete() const
{
    return span() > 0;
}

QString RdsText::text() const
{
    const int n = span();
    if (n <= 0)
        return QString();
    QString out;
    out.reserve(n * m_segmentLength);
    for (int i = 0; i < n; ++i) {
        for (char c : m_segments[i].value) {
            if (m_terminated && c == CarriageReturn)
                return out.trimmed();
            out.append(RdsCharset::toUnicode(quint8(c)));
        }
    }
    return out.trimmed();
}
