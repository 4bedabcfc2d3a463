// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Turns a station's PI, programme service name and radio text into the RDS
// bit stream: groups 0A (four PS segments) and 2A (radio text segments) in
// turn, each block with its checkword and offset word.
class RdsEncoder
{
public:
    RdsEncoder(uint16_t pi, const std::string& ps, const std::string& rt, int pty = 0);

    // The next bit to send, 0 or 1, most significant first within a block.
    int nextBit();

    // The 16-bit information words of every group in one cycle, four per
    // group (blocks A, B, C, D).
    const std::vector<uint16_t>& cycle() const { return m_words; }

    // The 10-bit checkword of `data` for the block with offset `offset`
    // (0 A, 1 B, 2 C, 3 C', 4 D).
    static uint16_t checkword(uint16_t data, int offset);

private:
    std::vector<uint16_t> m_words;
    size_t m_word = 0;
    int m_bit = 0;
    uint32_t m_block = 0;
};
