// SPDX-License-Identifier: GPL-3.0-or-later
#include "rdsencoder.h"

namespace {

// Generator polynomial x^10 + x^8 + x^7 + x^5 + x^4 + x^3 + 1.
constexpr uint32_t Polynomial = 0x5B9;
constexpr uint16_t OffsetWords[5] = {0x0FC, 0x198, 0x168, 0x350, 0x1B4};

std::string padded(const std::string& text, size_t length, char fill)
{
    std::string out = text.substr(0, length);
    while (out.size() < length)
        out.push_back(fill);
    return out;
}

} // namespace

uint16_t RdsEncoder::checkword(uint16_t data, int offset)
{
    // Remainder of data * x^10 divided by the generator, bit by bit.
    uint32_t reg = uint32_t(data) << 10;
    for (int bit = 25; bit >= 10; --bit) {
        if (reg & (1u << bit))
            reg ^= Polynomial << (bit - 10);
    }
    return uint16_t((reg & 0x3FF) ^ OffsetWords[offset]);
}

RdsEncoder::RdsEncoder(uint16_t pi, const std::string& ps, const std::string& rt, int pty)
{
    const std::string name = padded(ps, 8, ' ');
    // A text shorter than 64 characters ends with a carriage return.
    std::string text = rt.substr(0, 64);
    if (text.size() < 64)
        text.push_back('\r');
    text = padded(text, (text.size() + 3) / 4 * 4, ' ');
    const uint16_t ptyBits = uint16_t((pty & 0x1F) << 5);

    auto group = [this, pi](uint16_t b, uint16_t c, uint16_t d) {
        m_words.insert(m_words.end(), {pi, b, c, d});
    };
    auto ch = [](char c) { return uint16_t(uint8_t(c)); };
    const size_t rtSegments = text.size() / 4;
    // Every PS segment once and two radio text segments per round, until the
    // text has been sent whole.
    size_t rtNext = 0;
    do {
        for (int seg = 0; seg < 4; ++seg) {
            // Group 0A: music, decoder flags off, no alternative frequencies.
            const uint16_t b = uint16_t(0x0000 | ptyBits | 0x0008 | seg);
            group(b, 0xE0CD, uint16_t(ch(name[2 * seg]) << 8 | ch(name[2 * seg + 1])));
        }
        for (int n = 0; n < 2 && rtNext < rtSegments; ++n, ++rtNext) {
            const uint16_t b = uint16_t(0x2000 | ptyBits | rtNext);
            const char* s = text.data() + 4 * rtNext;
            group(b, uint16_t(ch(s[0]) << 8 | ch(s[1])), uint16_t(ch(s[2]) << 8 | ch(s[3])));
        }
    } while (rtNext < rtSegments);
}

int RdsEncoder::nextBit()
{
    if (m_bit == 0) {
        const int offset = int(m_word % 4);
        const uint16_t data = m_words[m_word];
        m_block = uint32_t(data) << 10 | checkword(data, offset == 3 ? 4 : offset);
    }
    const int bit = int(m_block >> (25 - m_bit)) & 1;
    if (++m_bit == 26) {
        m_bit = 0;
        m_word = (m_word + 1) % m_words.size();
    }
    return bit;
}
