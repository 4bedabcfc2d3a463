// SPDX-License-Identifier: GPL-3.0-or-later
#include "rds/rdstext.h"

#include "rds/rdscharset.h"

namespace {
constexpr char CarriageReturn = 0x0d;
// A length learned from the repeat counts once the station has started
// again at the same place this often.
constexpr int WrapsToLearn = 2;
// Changes seen at segment 0 before a station's cycle habit is trusted.
constexpr int CycleStartsToLearn = 3;
// Receptions remembered: a round and its repeat, and a few more to find a
// segment's earlier reception.
constexpr int RecentRounds = 4;

bool plainAscii(const QByteArray& codes)
{
    for (char c : codes) {
        const auto u = quint8(c);
        if (u != 0x0d && (u < 0x20 || u > 0x7e))
            return false;
    }
    return true;
}
} // namespace

RdsText::RdsText(int segments, int segmentLength, bool terminated)
    : m_segments(segments), m_segmentLength(segmentLength), m_terminated(terminated), m_value(segments),
      m_count(segments), m_trusted(segments), m_old(segments)
{}

void RdsText::clear()
{
    restart();
    m_wrapAt = -1;
    m_wraps = 0;
    m_cycleStarts = 0;
    m_midCycle = false;
    m_prefixKept = 0;
    m_changedAt = -1;
    m_lastChangeAt = -1;
    m_tailFrom = -1;
    m_fresh = false;
    m_lostBefore = false;
    m_lostRun = 0;
    m_recent.clear();
    m_whole.clear();
}

void RdsText::lost()
{
    // A few groups lost cannot hide a whole round between two receptions
    // (each segment goes out once a round, other groups between); as many
    // as it has segments can.
    if (++m_lostRun < m_segments - 1)
        return;
    m_inOrder = 0;
    m_fresh = false;
    m_lostBefore = true;
}

void RdsText::beginText()
{
    m_inOrder = 0;
    m_fresh = true;
    for (int i = 0; i < m_segments; ++i)
        m_old[i] = !m_value[i].isEmpty();
}

void RdsText::restart()
{
    m_value.fill(QByteArray());
    m_count.fill(0);
    m_trusted.fill(false);
    m_old.fill(false);
    m_cycleRun = false;
    m_previous = -1;
    m_inOrder = 0;
    m_highest = -1;
}

bool RdsText::cycleHabit() const
{
    return !m_terminated && !m_midCycle && m_cycleStarts >= CycleStartsToLearn;
}

void RdsText::changeAt(int segment, bool trusted)
{
    // Segments 0..segment-1 received in order just before, in this cycle.
    const bool sameCycle = segment > 0 && m_previous == segment - 1 && m_inOrder >= segment;
    if (trusted && segment == 0 && m_previous == m_segments - 1)
        ++m_cycleStarts;
    // A change at a later segment followed within a cycle by one at an
    // earlier segment is what a station changing mid-cycle looks like: if
    // the tail received since the first change comes again after the
    // second, the two were one name arriving in two halves.
    m_tailFrom = -1;
    if (m_lastChangeAt > segment && m_sinceChange <= m_segments) {
        m_tail = tailCodes(m_lastChangeAt);
        if (!m_tail.isEmpty())
            m_tailFrom = m_lastChangeAt;
    }
    m_lastChangeAt = segment;
    m_sinceChange = 0;
    m_changedAt = -1;
    if (trusted && sameCycle) {
        m_changedAt = segment;
        m_before = runCodes(segment);
    }
    if (!cycleHabit() || (segment > 0 && (!sameCycle || m_prefixKept == 0))) {
        restart();
        return;
    }
    // The station changes its names at the start of a cycle: what came
    // before in this cycle already belongs to the new name.
    for (int i = segment; i < m_segments; ++i) {
        m_value[i].clear();
        m_count[i] = 0;
        m_trusted[i] = false;
    }
    if (segment == 0) {
        m_previous = -1;
        m_inOrder = 0;
    }
    m_highest = segment - 1;
    m_cycleRun = true;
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
    if (m_previous >= 0 && (segment == m_previous + 1 || (segment == 0 && m_previous == period - 1))) {
        ++m_inOrder;
    } else {
        m_inOrder = 1;
    }
}

bool RdsText::plain(int segment) const
{
    if (m_count[segment] >= 2 || plainAscii(m_value[segment]))
        return true;
    // Received alike before the run began counts as well.
    int seen = 0;
    for (const Reception& r : m_recent)
        seen += r.segment == segment && r.codes == m_value[segment];
    return seen >= 2;
}

bool RdsText::roundRepeated()
{
    // The last receptions: segments 0, 1, ..., n-1, 0 in order, nothing
    // lost between them, the first and the last alike. A round that began
    // elsewhere could take segments of the name before a change at 0.
    if (m_terminated || m_midCycle || m_recent.size() < m_segments + 1)
        return false;
    const int first = int(m_recent.size()) - m_segments - 1;
    if (m_recent[first].segment != 0)
        return false;
    for (int i = first; i < m_recent.size(); ++i) {
        const Reception& r = m_recent[i];
        if (!r.trusted ||
            (i > first && (r.afterLoss || r.segment != (m_recent[i - 1].segment + 1) % m_segments)))
            return false;
    }
    if (m_recent[first].codes != m_recent.last().codes)
        return false;
    QVector<QByteArray> round(m_segments);
    for (int i = first + 1; i < m_recent.size(); ++i)
        round[m_recent[i].segment] = m_recent[i].codes;
    QByteArray whole;
    for (int i = 0; i < m_segments; ++i) {
        int seen = 0;
        for (const Reception& r : m_recent)
            seen += r.segment == i && r.codes == round[i];
        if (!plainAscii(round[i]) && seen < 2)
            return false;
        whole += round[i];
    }
    if (whole == m_whole)
        return false;
    m_whole = whole;
    return true;
}

bool RdsText::receive(int segment, const QByteArray& codes, bool trusted)
{
    if (segment < 0 || segment >= m_segments || codes.size() != m_segmentLength)
        return false;
    if (!m_value[segment].isEmpty() && m_value[segment] != codes) {
        if (m_old[segment]) {
            // A new text since beginText(): what is left of the one before goes.
            for (int i = 0; i < m_segments; ++i) {
                if (m_old[i]) {
                    m_value[i].clear();
                    m_count[i] = 0;
                    m_trusted[i] = false;
                    m_old[i] = false;
                }
            }
        } else {
            changeAt(segment, trusted); // the text changed here
        }
    }
    m_old[segment] = false;
    noteOrder(segment);
    m_previous = segment;
    m_highest = qMax(m_highest, segment);
    m_value[segment] = codes;
    ++m_count[segment];
    ++m_sinceChange;
    if (m_tailFrom >= 0 && segment >= m_tailFrom) {
        if (codes != m_tail.mid((segment - m_tailFrom) * m_segmentLength, m_segmentLength))
            m_tailFrom = -1; // another tail: a name of its own
        else if (tailCodes(m_tailFrom) == m_tail) {
            m_midCycle = true;
            m_tailFrom = -1;
        }
    }
    m_trusted[segment] = m_trusted[segment] || trusted;
    m_recent.append({segment, codes, trusted, m_lostBefore});
    m_lostBefore = false;
    m_lostRun = 0;
    if (m_recent.size() > RecentRounds * m_segments)
        m_recent.removeFirst();

    const int n = end();
    if (n <= 0 || !runComplete(n))
        return roundRepeated();
    const QByteArray whole = runCodes(n);
    if (m_changedAt > 0) {
        // The new text's first segments differ from those sent in the cycle
        // where the change was found: it fell inside that cycle.
        if (!whole.startsWith(m_before))
            m_midCycle = true;
        else if (!m_cycleRun)
            ++m_prefixKept;
        m_changedAt = -1;
    }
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
        if ((!m_trusted[i] && m_count[i] < 2) || !plain(i))
            return false;
        allTwice = allTwice && m_count[i] >= 2;
    }
    if (m_cycleRun && cycleHabit() && m_previous == end - 1 && m_inOrder >= end)
        return true; // one ordered cycle, at a station that changes at its start
    if (m_fresh && m_previous == end - 1 && m_inOrder >= end)
        return true; // one pass in order since the text began
    return allTwice || m_inOrder > end;
}

QByteArray RdsText::tailCodes(int from) const
{
    QByteArray out;
    for (int i = from; i < m_segments; ++i) {
        if (m_value[i].isEmpty())
            return QByteArray();
        out += m_value[i];
    }
    return out;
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
