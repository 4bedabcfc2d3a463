// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dsp/rdsrawblock.h"

#include <cstdint>
#include <vector>

// Counts whole groups (A, B, C or C', D, none uncorrectable) and those among
// them that are not among the groups the generator sent: what the receiver
// made up.
class WrongGroups
{
public:
    explicit WrongGroups(std::vector<uint16_t> sent) : m_sent(std::move(sent)) {}

    void push(const RdsRawBlock& b);

    int groups = 0;
    int wrong = 0;

private:
    std::vector<uint16_t> m_sent;
    std::vector<uint16_t> m_current;
};
