// SPDX-License-Identifier: GPL-3.0-or-later
#include "rds/rdsaltfrequencies.h"

namespace {
// N runs from 0 at 224 to 25 at 249.
constexpr int CountBase = 224; // 224 + N: N frequencies follow
constexpr int CountLast = 249;
constexpr int Filler = 205;
constexpr int LfMfFollows = 250;
constexpr int LastVhfCode = 204;

bool isFrequency(int code)
{
    return code >= 1 && code <= LastVhfCode;
}

} // namespace

int RdsAltFrequencies::kHzOf(int code)
{
    // Code 1 is 87600 kHz, 105 is 98000 and 204 is 107900; anything else gives 0.
    return isFrequency(code) ? 87500 + code * 100 : 0;
}

// The reception counts go too: after a clear, each pair must again arrive twice.
void RdsAltFrequencies::clear()
{
    m_open = false;
    m_round = Round();
    m_seen.clear();
    m_confirmed.clear();
    m_order.clear();
}

void RdsAltFrequencies::receive(quint16 c)
{
    const int a = c >> 8;
    const int b = c & 0xff;
    if (a >= CountBase && a <= CountLast) {
        // A new round of a list: a round still open was broken by a lost group.
        m_round = Round();
        m_round.expected = a - CountBase;
        m_open = true;
        if (m_round.expected == 0) {
            // No alternative frequencies.
            ++seen()[{0, 0}];
            finish();
            return;
        }
        if (isFrequency(b)) {
            m_round.head = b;
            m_round.codes = 1;
        } else if (b == LfMfFollows) {
            m_round.lfmf = true;
        } else if (b != Filler) {
            m_open = false;
            return;
        }
        ++seen()[{0, m_round.head}];
        if (m_round.codes >= m_round.expected)
            finish();
        return;
    }
    if (!m_open)
        return;
    int first = a;
    // After a 250 the next code is an LF/MF frequency: it is counted but never listed. A 250 as
    // the first code makes the pair one code, which is not stored.
    if (m_round.lfmf || a == LfMfFollows) {
        // An LF/MF frequency: counted, not listed.
        ++m_round.codes;
        if (!m_round.lfmf) {
            if (m_round.codes >= m_round.expected)
                finish();
            return;
        }
        m_round.lfmf = false;
        first = Filler;
    }
    for (const int x : {first, b}) {
        if (isFrequency(x)) {
            ++m_round.codes;
        } else if (x == LfMfFollows) {
            m_round.lfmf = true;
        } else if (x != Filler) {
            m_open = false; // no AF code: a broken group or another use of block C
            return;
        }
    }
    // A 250 in second place is stored as a filler; lfmf carries it into the next pair.
    const QPair<int, int> pair{first, m_round.lfmf ? Filler : b};
    m_round.pairs.append(pair);
    ++seen()[pair];
    if (m_round.codes >= m_round.expected)
        finish();
}

QList<int> RdsAltFrequencies::codesOf(const Round& r)
{
    QList<int> out;
    if (r.head)
        out << r.head;
    for (const auto& [x, y] : r.pairs) {
        for (const int code : {x, y}) {
            if (isFrequency(code))
                out << code;
        }
    }
    return out;
}

QList<RdsAltFrequency> RdsAltFrequencies::methodA(const Round& r) const
{
    QList<RdsAltFrequency> out;
    for (const int code : codesOf(r)) {
        const RdsAltFrequency f{kHzOf(code), false};
        if (!out.contains(f))
            out.append(f);
    }
    return out;
}

void RdsAltFrequencies::finish()
{
    m_open = false;
    const Round& r = m_round;
    // A round that overshot N is dropped, for example when a pair takes 4 codes to 6 of 5.
    if (r.codes != r.expected)
        return;
    // Method B needs a head, an odd N of at least 3 and (N - 1) / 2 pairs, each holding the head
    // exactly once beside another VHF code.
    bool methodB = r.head && r.expected >= 3 && r.expected % 2 == 1 && r.pairs.size() == (r.expected - 1) / 2;
    for (const auto& [x, y] : r.pairs)
        methodB = methodB && (x == r.head) != (y == r.head) && isFrequency(x) && isFrequency(y);
    int key = 0;
    QList<RdsAltFrequency> entries;
    if (methodB) {
        key = r.head;
        for (const auto& [x, y] : r.pairs) {
            // Falling order marks a regional variant: with head 10, (30, 10) gives 90500 kHz
            // regional and (10, 20) gives 89500 kHz not regional.
            const RdsAltFrequency f{kHzOf(x == r.head ? y : x), x > y};
            if (!entries.contains(f))
                entries.append(f);
        }
    } else {
        entries = methodA(r);
    }
    const QMap<QPair<int, int>, int>& counts = seen();
    // The list is kept only when its head and every pair have been received at least twice for
    // this count and head.
    if (counts.value({0, r.head}) < 2)
        return;
    for (const auto& pair : r.pairs) {
        if (counts.value(pair) < 2)
            return;
    }
    if (!m_confirmed.contains(key))
        m_order.append(key);
    m_confirmed[key] = entries;
}

bool RdsAltFrequencies::known() const
{
    return !m_confirmed.isEmpty();
}

QList<RdsAltFrequency> RdsAltFrequencies::list() const
{
    if (m_confirmed.isEmpty())
        return {};
    // This is the nearest code to the tuned frequency: 98040 kHz gives (10540 + 50) / 100 = 105,
    // the key of a method B list headed by 98000.
    const int tuned = m_tunedKHz > 87500 ? (m_tunedKHz - 87500 + 50) / 100 : 0;
    if (m_confirmed.contains(tuned))
        return m_confirmed.value(tuned);
    if (m_confirmed.contains(0))
        return m_confirmed.value(0);
    return m_confirmed.value(m_order.first());
}
