// SPDX-License-Identifier: GPL-3.0-or-later
#include "rds/rdstext.h"

#include "rds/rdscharset.h"

namespace {
constexpr char CarriageReturn = 0x0d;
// A length learned from the repeat counts once the station has started
// again at the same place this often.
constexpr int WrapsToLearn = 2;
} // namespace

RdsText::RdsText(int segments, int segmentLength, bool terminated)
    : m_segments(segments), m_segmentLength(segmentLength), m_terminated(terminated), m_value(segments),
      m_count(segments), m_trusted(segments)
{}

void RdsText::clear()
{
    restart(false);
    m_wrapAt = -1;
    m_wraps = 0;
    m_whole.clear();
}

void RdsText::restart(bool anchored)
{
    m_value.fill(QByteArray());
    m_count.fill(0);
    m_trusted.fill(false);
    m_anchored = anchored;
    m_previous = -1;
    m_inOrder = 0;
    m_highest = -1;
}

void RdsText::noteOrder(int segment)
{
    if (m_terminated && segment == 0 && m_previous >= 0 && m_previous + 1 < m_segments &&
        m_previous == m_highest) {
        // The station started again before the last segment: the text may
        // be that long (sent without an end mark).
        const int length = m_previous + 1;
        m_wraps = length == m_wrapAt ? m_wraps + 1 : 1;
        m_wrapAt = length;
    }
    const int period = m_terminated && m_wraps >= WrapsToLearn ? m_wrapAt : m_segments;
    if (segment == m_previous)
        return; // the same segment again: the order neither grows nor breaks
    if (m_previous >= 0 && segment == (m_previous + 1) % period)
        ++m_inOrder;
    else
        m_inOrder = 1;
}

bool RdsText::receive(int segment, const QByteArray& codes, bool trusted)
{
    if (segment < 0 || segment >= m_segments || codes.size() != m_segmentLength)
        return false;
    if (!m_value[segment].isEmpty() && m_value[segment] != codes) {
        // The text changed here. Only a trusted block says so for sure.
        restart(trusted);
    }
    noteOrder(segment);
    m_previous = segment;
    m_highest = qMax(m_highest, segment);
    m_value[segment] = codes;
    ++m_count[segment];
    m_trusted[segment] = m_trusted[segment] || trusted;

    const int n = end();
    if (n <= 0 || !runComplete(n))
        return false;
    const QByteArray whole = runCodes(n);
    if (whole == m_whole)
        return false;
    m_whole = whole;
    return true;
}

int RdsText::end() const
{
    if (!m_terminated)
        return m_segments;
    for (int i = 0; i < m_segments; ++i) {
        if (m_value[i].contains(CarriageReturn))
            return i + 1;
    }
    if (m_wraps >= WrapsToLearn && m_highest < m_wrapAt)
        return m_wrapAt;
    return m_segments;
}

bool RdsText::runComplete(int end) const
{
    bool allTwice = true;
    for (int i = 0; i < end; ++i) {
        if (m_value[i].isEmpty())
            return false;
        // A segment only ever received from corrected blocks needs a second
        // reception alike.
        if (!m_trusted[i] && m_count[i] < 2)
            return false;
        allTwice = allTwice && m_count[i] >= 2;
    }
    return allTwice || m_inOrder > end;
}

QByteArray RdsText::runCodes(int end) const
{
    QByteArray out;
    for (int i = 0; i < end; ++i)
        out += m_value[i];
    if (m_terminated) {
        const int cr = out.indexOf(CarriageReturn);
        if (cr >= 0)
            out.truncate(cr);
    }
    return out;
}

QString RdsText::text() const
{
    QString out;
    out.reserve(m_whole.size());
    for (char c : m_whole)
        out.append(RdsCharset::toUnicode(quint8(c)));
    return out.trimmed();
}
