// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QMap>
#include <QtGlobal>

// One alternative frequency of the programme.
struct RdsAltFrequency
{
    int kHz = 0;
    // Method B: a regional variant (its PI differs in the area nibble).
    bool regional = false;

    bool operator==(const RdsAltFrequency& o) const { return kHz == o.kHz && regional == o.regional; }
    bool operator!=(const RdsAltFrequency& o) const { return !(*this == o); }
};

// The alternative frequencies a station lists in block C of its groups 0A,
// two codes a group. A list begins with a code telling how many
// frequencies follow (224 + N), then the frequencies in pairs, a filler
// (205) making up an odd one. Codes 1 to 204 are 87.6 to 107.9 MHz; code
// 250 announces an LF/MF frequency, which is skipped with it.
//
// Method A sends one list: every frequency once. Method B sends a list for
// each transmitter of a network: the transmitter's own frequency after the
// count, then pairs each holding it and one alternative, in rising order
// for the same programme and in falling order for a regional variant; N
// counts every code, so it is odd. A list counts once it was received whole
// and every one of its pairs was received twice alike (in that round or in
// earlier ones of the same list, whole or broken by lost groups); until then
// the one confirmed before stays.
class RdsAltFrequencies
{
public:
    // Block C of one group 0A.
    void receive(quint16 c);
    void clear();
    // The frequency the receiver is tuned to, to pick a method B list; 0
    // while unknown.
    void setTunedKHz(int kHz) { m_tunedKHz = kHz; }

    // True once a list was confirmed.
    bool known() const;
    // The confirmed list for the tuned frequency (method B: the list of the
    // transmitter received, else the first confirmed), in the order sent.
    QList<RdsAltFrequency> list() const;

    // kHz of a VHF code 1..204; 0 otherwise.
    static int kHzOf(int code);

private:
    struct Round
    {
        int expected = 0;             // N: codes the list holds
        int codes = 0;                // frequency codes received so far
        int head = 0;                 // the first frequency code, 0 before it
        bool lfmf = false;            // the next code is an LF/MF frequency
        QList<QPair<int, int>> pairs; // the pairs after the head, as sent
    };
    QMap<QPair<int, int>, int>& seen() { return m_seen[{m_round.expected, m_round.head}]; }
    void finish();
    static QList<int> codesOf(const Round& r);
    QList<RdsAltFrequency> methodA(const Round& r) const;

    bool m_open = false;
    Round m_round;
    int m_tunedKHz = 0;
    // Receptions of each pair (the count with the head as pair (0, head)),
    // per list as count and head.
    QMap<QPair<int, int>, QMap<QPair<int, int>, int>> m_seen;
    // The confirmed lists, keyed by the head, the transmitter's own
    // frequency, in method B; 0 for method A.
    QMap<int, QList<RdsAltFrequency>> m_confirmed;
    QList<int> m_order; // list keys in the order confirmed
};
