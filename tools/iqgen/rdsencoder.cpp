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

int RdsEncoder::afCode(int kHz)
{
    if (kHz < 87600 || kHz > 107900 || kHz % 100 != 0)
        return 0;
    return (kHz - 87500) / 100;
}

RdsEncoder::RdsEncoder(uint16_t pi, const std::string& ps, const std::string& rt, int pty,
                       const std::vector<int>& afKHz)
{
    // Method A: the count (224 + n) and the first frequency, then the others
    // two at a time, the last pair filled (205) where it is one short. No
    // list: 224 and a filler.
    constexpr int NoAf = 224;
    constexpr int Filler = 205;
    constexpr size_t MostAf = 25;
    std::vector<int> codes;
    for (int kHz : afKHz) {
        if (codes.size() < MostAf && afCode(kHz) > 0)
            codes.push_back(afCode(kHz));
    }
    std::vector<int> afCodes{NoAf + int(codes.size())};
    afCodes.insert(afCodes.end(), codes.begin(), codes.end());
    if (afCodes.size() % 2)
        afCodes.push_back(Filler);
    std::vector<uint16_t> afWords;
    for (size_t i = 0; i < afCodes.size(); i += 2)
        afWords.push_back(uint16_t(afCodes[i] << 8 | afCodes[i + 1]));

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
    // text has been sent whole and the list has ended at a round's end.
    size_t rtNext = 0;
    size_t afNext = 0;
    do {
        for (int seg = 0; seg < 4; ++seg) {
            // Group 0A: music, decoder flags off.
            const uint16_t b = uint16_t(0x0000 | ptyBits | 0x0008 | seg);
            group(b, afWords[afNext], uint16_t(ch(name[2 * seg]) << 8 | ch(name[2 * seg + 1])));
            afNext = (afNext + 1) % afWords.size();
        }
        for (int n = 0; n < 2 && rtNext < rtSegments; ++n, ++rtNext) {
            const uint16_t b = uint16_t(0x2000 | ptyBits | rtNext);
            const char* s = text.data() + 4 * rtNext;
            group(b, uint16_t(ch(s[0]) << 8 | ch(s[1])), uint16_t(ch(s[2]) << 8 | ch(s[3])));
        }
        if (rtNext == rtSegments && afNext != 0)
            rtNext = 0; // the text once more while the list goes on
    } while (rtNext < rtSegments || afNext != 0);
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
