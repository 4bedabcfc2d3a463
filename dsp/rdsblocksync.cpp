// SPDX-License-Identifier: GPL-3.0-or-later
#include "dsp/rdsblocksync.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <vector>

namespace {

// Generator polynomial x^10 + x^8 + x^7 + x^5 + x^4 + x^3 + 1.
constexpr uint32_t Polynomial = 0x5B9;
// Offset words A, B, C, C', D; a clean block's syndrome is its offset word.
constexpr uint16_t OffsetWords[5] = {0x0FC, 0x198, 0x168, 0x350, 0x1B4};
// Place of each offset in the group: A 0, B 1, C and C' 2, D 3.
constexpr int GroupPos[5] = {0, 1, 2, 2, 3};
constexpr int BlockBits = 26;
// Sync is given up when this many of the last RecentBlocks blocks failed.
constexpr int RecentBlocks = 25;
constexpr int FailuresToLoseSync = 12;

// Syndrome -> the burst of at most MaxBurst bits that makes it; 0 for none
// and for a syndrome that two bursts share.
const std::array<uint32_t, 1024>& burstTable()
{
    static const std::array<uint32_t, 1024> table = [] {
        std::array<uint32_t, 1024> t{};
        std::array<bool, 1024> ambiguous{};
        for (int length = 1; length <= RdsBlockSync::MaxBurst; ++length) {
            // Bursts start and end with a wrong bit; the bits between vary.
            const uint32_t inner = length > 2 ? 1u << (length - 2) : 1u;
            for (uint32_t middle = 0; middle < inner; ++middle) {
                uint32_t pattern = length == 1 ? 1u : (1u | (middle << 1) | (1u << (length - 1)));
                for (int shift = 0; shift + length <= BlockBits; ++shift) {
                    const uint32_t e = pattern << shift;
                    const uint16_t s = RdsBlockSync::syndrome(e);
                    if (t[s] && t[s] != e)
                        ambiguous[s] = true;
                    t[s] = e;
                }
            }
        }
        for (size_t s = 0; s < t.size(); ++s) {
            if (ambiguous[s])
                t[s] = 0;
        }
        return t;
    }();
    return table;
}

// Error patterns that turn one block into another (codewords) of at most
// five bits: the ones a few weak bits can hide.
const std::vector<uint32_t>& lightCodewords()
{
    static const std::vector<uint32_t> words = [] {
        std::vector<uint32_t> w;
        for (uint32_t data = 1; data < (1u << 16); ++data) {
            uint32_t block = data << 10;
            block |= RdsBlockSync::syndrome(block);
            if (std::bitset<32>(block).count() <= 5)
                w.push_back(block);
        }
        return w;
    }();
    return words;
}

} // namespace

RdsBlockSync::RdsBlockSync(BlockSink sink) : m_sink(std::move(sink))
{
    burstTable();
    lightCodewords();
}

uint16_t RdsBlockSync::syndrome(uint32_t block)
{
    uint32_t reg = block & ((1u << BlockBits) - 1);
    for (int bit = BlockBits - 1; bit >= 10; --bit) {
        if (reg & (1u << bit))
            reg ^= Polynomial << (bit - 10);
    }
    return uint16_t(reg);
}

void RdsBlockSync::reset()
{
    m_register = 0;
    m_bits = 0;
    m_previous = 0;
    m_synced = false;
    m_pending = false;
    m_lastMatchOffset = -1;
    m_bitInBlock = 0;
    m_recentFailures = 0;
    m_held = false;
    m_version = -1;
    m_correctedInGroup = false;
    m_groupBKnown = false;
    m_knownCount = 0;
    m_knownNext = 0;
}

void RdsBlockSync::dropHeld()
{
    if (!m_held)
        return;
    m_held = false;
    m_heldBlock.corrected = false;
    m_heldBlock.uncorrectable = true;
    if (m_sink)
        m_sink(m_heldBlock);
}

void RdsBlockSync::emitBlock(uint32_t block, int offset, bool corrected, bool uncorrectable, bool tentative)
{
    const RdsRawBlock b{uint16_t(block >> 10), uint8_t(offset), corrected, uncorrectable};
    if (GroupPos[offset] == 3)
        m_correctedInGroup = false;
    if (GroupPos[offset] == 1) {
        m_version = uncorrectable ? -1 : (b.data >> 11 & 1);
        m_groupBKnown = !uncorrectable;
        m_groupB = b.data;
    }
    if (m_held) {
        // Only a clean block found in place, where the held one left off,
        // shows the sync held and the correction was no guess: not one found
        // a bit off, nor one that needed mending itself.
        if (uncorrectable || tentative || corrected) {
            dropHeld();
        } else {
            m_held = false;
            if (m_sink)
                m_sink(m_heldBlock);
        }
    }
    if (tentative && !uncorrectable) {
        m_held = true;
        m_heldBlock = b;
        return;
    }
    if (m_sink)
        m_sink(b);
}

void RdsBlockSync::pushBit(int bit, float confidence)
{
    m_previous = m_register;
    m_register = ((m_register << 1) | uint32_t(bit & 1)) & ((1u << BlockBits) - 1);
    m_confidence[m_bits % ConfidenceBits] = confidence;
    ++m_bits;
    if (m_synced) {
        if (m_pending) {
            // A bit was lost if the block is clean one bit later.
            m_pending = false;
            const int offset = cleanOffset(m_register);
            if (offset >= 0) {
                takeClean(m_register, offset, m_bits, true);
                m_bitInBlock = 0;
            } else {
                takeDamaged(m_pendingBlock, m_pendingEnd);
                m_bitInBlock = 1;
            }
            return;
        }
        if (++m_bitInBlock < BlockBits)
            return;
        m_bitInBlock = 0;
        int offset = cleanOffset(m_register);
        if (offset >= 0) {
            takeClean(m_register, offset, m_bits);
        } else if ((offset = cleanOffset(m_previous)) >= 0) {
            // A bit too many: the block ended one bit earlier.
            takeClean(m_previous, offset, m_bits - 1, true);
            m_bitInBlock = 1;
        } else {
            m_pending = true;
            m_pendingBlock = m_register;
            m_pendingEnd = m_bits;
        }
        return;
    }
    if (m_bits < BlockBits)
        return;
    const uint16_t s = syndrome(m_register);
    for (int offset = 0; offset < 5; ++offset) {
        if (s != OffsetWords[offset])
            continue;
        const bool follows = m_lastMatchOffset >= 0 && m_bits - m_lastMatchBit == BlockBits &&
                             (GroupPos[m_lastMatchOffset] + 1) % 4 == GroupPos[offset];
        if (follows) {
            dropHeld();
            m_version = -1;
            m_correctedInGroup = false;
            m_synced = true;
            m_pending = false;
            m_bitInBlock = 0;
            m_recentFailures = 0;
            m_groupPos = GroupPos[m_lastMatchOffset];
            takeClean(m_lastMatchBlock, m_lastMatchOffset, m_lastMatchBit);
            takeClean(m_register, offset, m_bits);
        } else {
            m_lastMatchBit = m_bits;
            m_lastMatchOffset = offset;
            m_lastMatchBlock = m_register;
        }
        return;
    }
}

int RdsBlockSync::cleanOffset(uint32_t block) const
{
    const uint16_t s = syndrome(block);
    const int expected = m_groupPos == 3 ? 4 : m_groupPos;
    if (s == OffsetWords[expected] && (m_groupPos != 2 || m_version != 1))
        return expected;
    // Block C of a group carries offset C' in a version B group.
    if (m_groupPos == 2 && s == OffsetWords[3] && m_version != 0)
        return 3;
    return -1;
}

void RdsBlockSync::takeClean(uint32_t block, int offset, uint64_t endBit, bool slipped)
{
    m_groupPos = (m_groupPos + 1) % 4;
    m_recentFailures = (m_recentFailures << 1) & ((1u << RecentBlocks) - 1);
    // Three or more wrong bits can make another codeword: where the weak bits
    // of a clean block cover one, the block may as well be that one.
    const uint32_t weak = weakBits(endBit);
    const uint16_t data = uint16_t(block >> 10);
    const bool known = isKnown(data, offset);
    bool ambiguous = false;
    if (!known && std::bitset<32>(weak).count() >= 3) {
        for (uint32_t codeword : lightCodewords())
            ambiguous = ambiguous || (codeword & ~weak) == 0;
    }
    if (!ambiguous && !known)
        remember(data, offset);
    emitBlock(block, offset, false, ambiguous, slipped);
}

uint32_t RdsBlockSync::knownPlace(int offset) const
{
    // Blocks A and C' carry the PI; C and D belong to their group's block B.
    if (offset == 0 || offset == 3)
        return 0;
    if (offset == 1)
        return 1;
    return m_groupBKnown ? uint32_t(offset) << 16 | m_groupB : UINT32_MAX;
}

bool RdsBlockSync::isKnown(uint16_t data, int offset) const
{
    const uint32_t place = knownPlace(offset);
    if (place == UINT32_MAX)
        return false;
    const uint64_t entry = uint64_t(place) << 16 | data;
    return std::find(m_known, m_known + m_knownCount, entry) != m_known + m_knownCount;
}

void RdsBlockSync::remember(uint16_t data, int offset)
{
    const uint32_t place = knownPlace(offset);
    if (place == UINT32_MAX)
        return;
    m_known[m_knownNext] = uint64_t(place) << 16 | data;
    m_knownNext = (m_knownNext + 1) % KnownWords;
    m_knownCount = std::min(m_knownCount + 1, KnownWords);
}

int RdsBlockSync::knownWord(uint32_t block, int offset, uint64_t endBit) const
{
    const uint32_t place = knownPlace(offset);
    if (place == UINT32_MAX)
        return -1;
    int found = -1;
    for (int k = 0; k < m_knownCount; ++k) {
        if (m_known[k] >> 16 != place)
            continue;
        const uint32_t data = uint32_t(m_known[k] & 0xFFFF);
        const uint32_t codeword = data << 10 | (syndrome(data << 10) ^ OffsetWords[offset]);
        const uint32_t errors = block ^ codeword;
        if (int(std::bitset<32>(errors).count()) > KnownErrors)
            continue;
        bool weak = true;
        for (int p = 0; p < BlockBits && weak; ++p)
            weak = !(errors & (1u << p)) ||
                   m_confidence[(endBit - 1 - uint64_t(p)) % ConfidenceBits] < KnownWeakBit;
        if (!weak)
            continue;
        // Two remembered words within reach: either could be the one sent.
        if (found >= 0)
            return -1;
        found = int(data);
    }
    return found;
}

void RdsBlockSync::takeKnown(uint16_t data, int offset)
{
    m_recentFailures = (m_recentFailures << 1) & ((1u << RecentBlocks) - 1);
    // A group that needed this is a noisy one: no guess beside it.
    m_correctedInGroup = true;
    emitBlock(uint32_t(data) << 10, offset, true, false);
}

uint32_t RdsBlockSync::weakBits(uint64_t endBit) const
{
    uint32_t weak = 0;
    for (int p = 0; p < BlockBits; ++p) {
        if (m_confidence[(endBit - 1 - uint64_t(p)) % ConfidenceBits] < HiddenBit)
            weak |= 1u << p;
    }
    return weak;
}

bool RdsBlockSync::burstIsWeakest(uint32_t burst, uint64_t endBit) const
{
    // Bit p of a block (0 the last) came in as bit endBit - 1 - p.
    auto confidence = [&](int p) { return m_confidence[(endBit - 1 - uint64_t(p)) % ConfidenceBits]; };
    float strongestFlipped = 0;
    for (int p = 0; p < BlockBits; ++p) {
        if (burst & (1u << p))
            strongestFlipped = std::max(strongestFlipped, confidence(p));
    }
    if (strongestFlipped >= WeakBit)
        return false;
    // Few other bits may be as weak as the ones flipped.
    int weaker = 0;
    for (int p = 0; p < BlockBits; ++p) {
        if (!(burst & (1u << p)) && confidence(p) <= strongestFlipped)
            ++weaker;
    }
    if (weaker > WeakerBits)
        return false;
    // Nor may the weak bits hide another pattern with the same syndrome (the
    // burst and a codeword together) that could be the one that happened.
    const uint32_t weak = weakBits(endBit) | burst;
    for (uint32_t codeword : lightCodewords()) {
        if (((burst ^ codeword) & ~weak) == 0)
            return false;
    }
    return true;
}

void RdsBlockSync::takeDamaged(uint32_t block, uint64_t endBit)
{
    const int pos = m_groupPos;
    m_groupPos = (m_groupPos + 1) % 4;
    const uint16_t s = syndrome(block);
    const int candidates[2] = {pos == 3 ? 4 : (pos == 2 && m_version == 1 ? -1 : pos),
                               pos == 2 && m_version != 0 ? 3 : -1};
    for (int c : candidates) {
        const int word = c >= 0 ? knownWord(block, c, endBit) : -1;
        if (word >= 0) {
            takeKnown(uint16_t(word), c);
            return;
        }
    }
    int offset = pos == 3 ? 4 : (pos == 2 && m_version == 1 ? 3 : pos);
    uint32_t burst = 0;
    for (int c : candidates) {
        const uint32_t b = c >= 0 ? burstTable()[s ^ OffsetWords[c]] : 0;
        if (b && burstIsWeakest(b, endBit)) {
            burst = b;
            offset = c;
            break;
        }
    }
    // One correction per group: a second one in the same group is given up.
    if (m_correctedInGroup)
        burst = 0;
    const bool failed = burst == 0;
    m_correctedInGroup = m_correctedInGroup || !failed;
    m_recentFailures = ((m_recentFailures << 1) | (failed ? 1u : 0u)) & ((1u << RecentBlocks) - 1);
    emitBlock(block ^ burst, offset, !failed, failed, true);
    if (int(std::bitset<32>(m_recentFailures).count()) >= FailuresToLoseSync) {
        dropHeld();
        m_synced = false;
        m_lastMatchOffset = -1;
    }
}
