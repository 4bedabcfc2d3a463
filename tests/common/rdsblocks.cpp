#include "tests/common/rdsblocks.h"

#include "radio/rds/rdsreception.h"

namespace {

quint16 word(const QByteArray& text, int at)
{
    return quint16((quint8(text.at(at)) << 8) | quint8(text.at(at + 1)));
}

void group(QList<RdsBlock>& out, quint16 pi, quint16 b, quint16 c, quint16 d)
{
    out.append({pi, 0, false, false});
    out.append({b, 1, false, false});
    out.append({c, 2, false, false});
    out.append({d, 4, false, false});
}

} // namespace

QList<RdsBlock> rdsblocks::station(const QByteArray& ps, const QByteArray& rt, int cycles, quint16 pi)
{
    const QByteArray name = ps.leftJustified(8, ' ', true);
    QByteArray text = rt.left(64);
    if (!text.isEmpty() && text.size() < 64)
        text += '\r';
    while (text.size() % 4)
        text += ' ';
    QList<RdsBlock> out;
    for (int n = 0; n < cycles; ++n) {
        for (int seg = 0; seg < 4; ++seg)
            group(out, pi, quint16(seg), 0xe0cd, word(name, seg * 2));
        for (int seg = 0; seg * 4 < text.size(); ++seg)
            group(out, pi, quint16((2 << 12) | seg), word(text, seg * 4), word(text, seg * 4 + 2));
    }
    return out;
}

void rdsblocks::hear(const QList<RdsBlock>& blocks)
{
    for (const RdsBlock& b : blocks)
        RdsReception::instance().push(b);
}
