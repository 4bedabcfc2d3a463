// SPDX-License-Identifier: GPL-3.0-or-later
#include "rds/rdsrtplus.h"

namespace {

constexpr quint16 RtPlusAid = 0x4bd7;
constexpr int ItemTitle = 1;
constexpr int ItemArtist = 4;

struct Tag
{
    int type;
    int start;
    int length; // characters after the first
};

// The tags packed as received: B's low five bits, then C, then D.
Tag tag(quint64 packed, int index)
{
    const quint32 bits = quint32(packed & 0xffffffffu);
    if (index == 0)
        return {int((packed >> 32) & 0x7) << 3 | int(bits >> 29), int(bits >> 23) & 0x3f,
                int(bits >> 17) & 0x3f};
    return {int(bits >> 11) & 0x3f, int(bits >> 5) & 0x3f, int(bits & 0x1f)};
}

// The text a tag marks. Some encoders count the length one too long: the
// part then ends in a blank or a separator, which goes.
QString part(const QString& text, const Tag& t)
{
    if (t.start >= text.size())
        return QString();
    QString out = text.mid(t.start, t.length + 1).trimmed();
    while (!out.isEmpty() && QStringLiteral("-/:;,|").contains(out.back()))
        out = out.chopped(1).trimmed();
    return out;
}

} // namespace

void RdsRtPlus::announce(quint16 b, quint16 d)
{
    if (d == RtPlusAid)
        m_groupCode = b & 0x1f;
}

void RdsRtPlus::clear()
{
    m_groupCode = -1;
    m_haveCandidate = false;
    m_haveTags = false;
    m_title.clear();
    m_artist.clear();
}

bool RdsRtPlus::receive(quint16 b, quint16 c, quint16 d, const QString& radioText)
{
    const quint64 packed = (quint64(b & 0x1f) << 32) | (quint64(c) << 16) | d;
    const bool confirmed = m_haveCandidate && packed == m_candidate;
    m_candidate = packed;
    m_haveCandidate = true;
    if (!confirmed)
        return false;
    // A new item (the toggle bit) brings its own tags: what is cut comes
    // from them alone.
    m_tags = packed;
    m_haveTags = true;
    return cut(radioText);
}

bool RdsRtPlus::textChanged(const QString& radioText)
{
    m_haveTags = false;
    m_haveCandidate = false;
    return cut(radioText);
}

bool RdsRtPlus::cut(const QString& radioText)
{
    QString title;
    QString artist;
    const bool running = m_haveTags && ((m_tags >> 35) & 1);
    if (running && !radioText.isEmpty()) {
        for (int i = 0; i < 2; ++i) {
            const Tag t = tag(m_tags, i);
            if (t.type == ItemTitle)
                title = part(radioText, t);
            else if (t.type == ItemArtist)
                artist = part(radioText, t);
        }
    }
    if (title == m_title && artist == m_artist)
        return false;
    m_title = title;
    m_artist = artist;
    return true;
}
