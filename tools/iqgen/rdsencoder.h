// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Turns a station's PI, programme service name, radio text and alternative
// frequencies into the RDS bit stream: groups 0A (four PS segments, the
// frequency list in their blocks C by method A) and 2A (radio text
// segments) in turn, each block with its checkword and offset word.
class RdsEncoder
{
public:
    // `afKHz`: the frequencies of the list, 87.6 to 107.9 MHz on the 100 kHz
    // raster (at most 25; others are left out).
    RdsEncoder(uint16_t pi, const std::string& ps, const std::string& rt, int pty = 0,
               const std::vector<int>& afKHz = {});

    // The method A code of `kHz` (1 for 87.6 MHz to 204 for 107.9 MHz), 0
    // where it has none.
    static int afCode(int kHz);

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
