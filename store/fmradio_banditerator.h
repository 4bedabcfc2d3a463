// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/fmradio_band.h"

#include <memory>
#include <vector>

// Walks the store's bands in index order. Made by
// FMRADIO_DataManager::bandIterator(); the caller deletes it. It must not
// outlive the store.
class FMRADIO_BandIterator
{
public:
    explicit FMRADIO_BandIterator(const std::vector<std::unique_ptr<FMRADIO_Band>>& bands) : m_bands(bands) {}

    bool atEnd() const { return m_pos >= m_bands.size(); }
    // The band at the iterator, or null at the end.
    FMRADIO_Band* current() const { return atEnd() ? nullptr : m_bands[m_pos].get(); }
    // Index of the current band.
    int index() const { return int(m_pos); }
    void next()
    {
        if (!atEnd())
            ++m_pos;
    }

private:
    const std::vector<std::unique_ptr<FMRADIO_Band>>& m_bands;
    std::size_t m_pos = 0;
};
