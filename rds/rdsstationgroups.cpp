// SPDX-License-Identifier: GPL-3.0-or-later
#include "rds/rdsstationgroups.h"

namespace {

quint16 word(const QByteArray& text, int at)
{
    return quint16((quint8(text.at(at)) << 8) | quint8(text.at(at + 1)));
}

} // namespace

RdsStationGroups::RdsStationGroups(quint16 pi, const QByteArray& ps, const QByteArray& rt, int pty) : m_pi(pi)
{
    const QByteArray name = ps.leftJustified(8, ' ', true);
    QByteArray text = rt.left(64);
    if (!text.isEmpty() && text.size() < 64)
        text += '\r';
    while (text.size() % 4)
        text += ' ';
    const quint16 ptyBits = quint16((pty & 0x1f) << 5);
    const int textSegments = int(text.size() / 4);
    int next = 0;
    do {
        // Group 0A: music, no alternative frequencies.
        for (int seg = 0; seg < 4; ++seg)
            group(quint16(ptyBits | 0x0008 | seg), 0xe0cd, word(name, seg * 2));
        for (int n = 0; n < 2 && next < textSegments; ++n, ++next)
            group(quint16((2 << 12) | ptyBits | next), word(text, next * 4), word(text, next * 4 + 2));
    } while (next < textSegments);
}

void RdsStationGroups::group(quint16 b, quint16 c, quint16 d)
{
    m_blocks.append({m_pi, 0, false, false});
    m_blocks.append({b, 1, false, false});
    m_blocks.append({c, 2, false, false});
    m_blocks.append({d, 4, false, false});
}
