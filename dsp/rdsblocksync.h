// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dsp/rdsrawblock.h"

#include <cstdint>
#include <functional>

// Finds the RDS blocks in a stream of data bits. Out of sync it looks at every
// bit position for two blocks in a row whose syndromes name offset words in
// group order; in sync it takes each following 26 bits as the next block,
// corrects single wrong bits and pairs of adjacent ones (what one wrong
// symbol becomes after differential decoding) where the bits it would flip
// are among the block's weakest and weak in themselves (a correction elsewhere is
// a guess: a block with more wrong bits can share the syndrome of one
// burst, and is given up instead), follows a bit gained or lost
// by the bit clock, and gives up the sync when too many recent blocks could
// not be corrected. A corrected block, and the first block after a bit
// gained or lost, is held back until the next block: delivered when that one
// comes in clean, else given up (a guess would not be followed by a block in
// place, and a block that needed mending itself confirms nothing). Block C takes offset C' only where block B
// says version B, and C only where it says version A, and a group gets at most one correction. A block that
// checks clean but whose weak bits could hide the difference to another block (three wrong bits or more can
// make one codeword look like another) is given up too.
//
// A station repeats itself: its PI in every block A and C', the same block B
// for each kind of group it sends, the same name and text after it. The sync
// remembers the words it took clean, by their place (A and C' together, B,
// and C or D after the block B of their group), and a damaged block that
// is a few weak bits away from exactly one word remembered for its place is
// taken as that word: the memory stands in for the check bits the errors
// used up. Such a block is neither held back nor refused as a group's
// second correction, but no burst guess stands beside it in its group; and
// a clean block that is a remembered word is never taken for a hidden other
// one.
class RdsBlockSync
{
public:
    using BlockSink = std::function<void(const RdsRawBlock&)>;

    explicit RdsBlockSync(BlockSink sink);

    // `confidence` as RdsDemodulator gives it: about 1 for a clean bit.
    void pushBit(int bit, float confidence = 1.0f);
    void reset();
    bool synced() const { return m_synced; }

    // The 10-bit syndrome of a 26-bit block (data then checkword); a block
    // without errors has the syndrome of its offset word.
    static uint16_t syndrome(uint32_t block);
    static constexpr int MaxBurst = 2;
    // A bit weaker than this may be corrected, where no more than
    // WeakerBits other bits of the block are as weak.
    static constexpr float WeakBit = 0.5f;
    static constexpr int WeakerBits = 6;
    // Bits weaker than this may hide another block's difference.
    static constexpr float HiddenBit = 0.25f;
    // A damaged block is taken as a remembered word where at most
    // KnownErrors bits differ and each of them is weaker than KnownWeakBit.
    static constexpr int KnownErrors = 4;
    static constexpr float KnownWeakBit = 0.6f;
    // Words remembered, the oldest forgotten first.
    static constexpr int KnownWords = 256;

private:
    // `tentative`: delivered only if the next block is usable.
    void emitBlock(uint32_t block, int offset, bool corrected, bool uncorrectable, bool tentative = false);
    // Gives up a held block (the sync was lost or restarted).
    void dropHeld();
    // The offset `block` carries without error at the current place in the
    // group, or -1.
    int cleanOffset(uint32_t block) const;
    // `endBit`: the bit count when the block's last bit came in.
    void takeClean(uint32_t block, int offset, uint64_t endBit, bool slipped = false);
    // The bits below HiddenBit in the block that ended at `endBit`, bit 0 the last.
    uint32_t weakBits(uint64_t endBit) const;
    // `endBit`: the bit count when the block's last bit came in.
    void takeDamaged(uint32_t block, uint64_t endBit);
    // Whether the bits of `burst` in the block that ended at `endBit` are
    // weak enough and the block's weakest, and no other error pattern of the
    // same syndrome lies on weak bits alone.
    bool burstIsWeakest(uint32_t burst, uint64_t endBit) const;
    // Where the words of `offset` are remembered in the current group.
    uint32_t knownPlace(int offset) const;
    bool isKnown(uint16_t data, int offset) const;
    void remember(uint16_t data, int offset);
    // The one remembered word a damaged `block` with `offset` can be, or -1.
    int knownWord(uint32_t block, int offset, uint64_t endBit) const;
    // Delivers a block that a remembered word stood in for.
    void takeKnown(uint16_t data, int offset);

    BlockSink m_sink;
    uint32_t m_register = 0;
    uint32_t m_previous = 0; // the register one bit earlier
    uint64_t m_bits = 0;
    bool m_synced = false;
    // Out of sync: the last block found by its syndrome alone.
    uint64_t m_lastMatchBit = 0;
    int m_lastMatchOffset = -1;
    uint32_t m_lastMatchBlock = 0;
    // In sync: bits into the current block and its place in the group (0..3).
    int m_bitInBlock = 0;
    int m_groupPos = 0;
    // A damaged block waits one bit: it may be a clean one that ends a bit later.
    bool m_pending = false;
    uint32_t m_pendingBlock = 0;
    uint64_t m_pendingEnd = 0;
    // The confidence of the last ConfidenceBits bits, by bit count: two
    // blocks, for the pair that starts the sync.
    static constexpr int ConfidenceBits = 64;
    float m_confidence[ConfidenceBits] = {};
    // The block held until the next one shows whether the sync holds.
    bool m_held = false;
    RdsRawBlock m_heldBlock;
    // Whether a block of the current group was corrected.
    bool m_correctedInGroup = false;
    // Block B's version flag in the current group: -1 unknown, 0 A, 1 B.
    int m_version = -1;
    uint32_t m_recentFailures = 0; // one bit per recent block, set when uncorrectable
    // Block B of the current group, where it was usable.
    bool m_groupBKnown = false;
    uint16_t m_groupB = 0;
    // Remembered words: place << 16 | word, in a ring.
    uint64_t m_known[KnownWords] = {};
    int m_knownCount = 0;
    int m_knownNext = 0;
};
