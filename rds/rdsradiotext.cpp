// SPDX-License-Identifier: GPL-3.0-or-later
#include "rds/rdsradiotext.h"

#include "rds/rdscharset.h"

namespace {
constexpr int Segments = 16;
constexpr int CharsA = 4;
constexpr int CharsB = 2;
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
    take(first.segment, first.chars, first.trusted);
    take(segment, chars, trusted);
    return m_shown != before;
}

void RdsRadioText::take(int segment, const QByteArray& chars, bool trusted)
{
    if (m_comparing && trusted) {
        // After a toggle: the shown text stays while what comes matches it.
        const int at = segment * chars.size();
        const QByteArray shownPart = m_shownCodes.mid(at, chars.size()).leftJustified(chars.size(), ' ');
        const int cr = chars.indexOf('\r');
        const QByteArray part = cr >= 0 ? chars.left(cr) : chars;
        if (shownPart.left(part.size()) != part || (cr >= 0 && at + cr != m_shownCodes.size())) {
            m_comparing = false;
            m_shownCodes.clear();
            m_shown.clear();
        }
    }
    if (m_text.receive(segment, chars, trusted)) {
        m_comparing = false;
        m_shownCodes = m_text.wholeCodes();
        m_shown = m_text.text();
    }
}

QString RdsRadioText::fullText() const
{
    if (m_shown.isEmpty())
        return QString();
    QString out;
    for (char c : m_shownCodes)
        out.append(RdsCharset::toUnicode(quint8(c)));
    return out;
}
