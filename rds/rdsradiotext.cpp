// SPDX-License-Identifier: GPL-3.0-or-later
#include "rds/rdsradiotext.h"

#include "rds/rdscharset.h"

#include <utility>

namespace {
constexpr int Segments = 16;
constexpr int CharsA = 4;
constexpr int CharsB = 2;

QString toText(const QByteArray& codes)
{
    QString out;
    for (char c : codes)
        out.append(RdsCharset::toUnicode(quint8(c)));
    return out;
}

// True when segment `at` of a text holds `chars` (up to its end mark).
bool holds(const QByteArray& text, int at, const QByteArray& chars)
{
    const QByteArray part = text.mid(at, chars.size()).leftJustified(chars.size(), ' ');
    const int cr = chars.indexOf('\r');
    const QByteArray sent = cr >= 0 ? chars.left(cr) : chars;
    return part.left(sent.size()) == sent && (cr < 0 || at + cr == text.size());
}
} // namespace

RdsRadioText::RdsRadioText() : m_text(Segments, CharsA, true)
{}

void RdsRadioText::clear()
{
    m_versionB = false;
    m_flag = -1;
    m_pending = Pending();
    m_text = RdsText(Segments, CharsA, true);
    m_shownCodes.clear();
    m_otherCodes.clear();
    m_comparing = false;
    m_shown.clear();
}

bool RdsRadioText::receive(bool versionB, int flag, int segment, const QByteArray& chars, bool trusted)
{
    const QString before = m_shown;
    if (m_flag < 0 || (versionB == m_versionB && flag == m_flag)) {
        if (versionB != m_versionB)
            m_text = RdsText(Segments, versionB ? CharsB : CharsA, true);
        m_versionB = versionB;
        m_flag = flag;
        m_pending = Pending();
        take(segment, chars, trusted);
        return m_shown != before;
    }
    if (m_pending.flag != flag || m_pending.versionB != versionB) {
        // One group says the text moved on: wait for the next to agree.
        m_pending = {versionB, flag, segment, chars, trusted};
        return false;
    }
    // Two groups in a row agree: a new text begins, or the same one again.
    const Pending first = m_pending;
    m_pending = Pending();
    // A toggled flag keeps the segments collected: stations toggle it with
    // every round of the same text, and a text that really changed
    // restarts the collection at its first new segment anyway.
    if (versionB != m_versionB)
        m_text = RdsText(Segments, versionB ? CharsB : CharsA, true);
    m_versionB = versionB;
    m_flag = flag;
    m_comparing = !m_shownCodes.isEmpty();
    m_text.beginText();
    take(first.segment, first.chars, first.trusted);
    take(segment, chars, trusted);
    return m_shown != before;
}

void RdsRadioText::take(int segment, const QByteArray& chars, bool trusted)
{
    if (m_comparing && trusted) {
        // After a toggle: the shown text stays while what comes matches it;
        // the text shown before it comes back when it matches that one.
        const int at = segment * chars.size();
        if (!holds(m_shownCodes, at, chars)) {
            if (!m_otherCodes.isEmpty() && holds(m_otherCodes, at, chars)) {
                std::swap(m_shownCodes, m_otherCodes);
                m_shown = toText(m_shownCodes).trimmed();
            } else {
                m_comparing = false;
                m_otherCodes = m_shownCodes;
                m_shownCodes.clear();
                m_shown.clear();
            }
        }
    }
    if (m_text.receive(segment, chars, trusted)) {
        m_comparing = false;
        if (!m_shownCodes.isEmpty() && m_shownCodes != m_text.wholeCodes())
            m_otherCodes = m_shownCodes;
        m_shownCodes = m_text.wholeCodes();
        m_shown = m_text.text();
    }
}

QString RdsRadioText::fullText() const
{
    if (m_shown.isEmpty())
        return QString();
    return toText(m_shownCodes);
}
